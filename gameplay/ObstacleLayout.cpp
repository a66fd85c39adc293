/*
 * Places children in a straight line, counting only those without the bypass marker: with the
 * default fields they land at z 250, 280, 310 and so on.
 */
#include "gameplay/ObstacleLayout.h"

#include "engine/assets/TypeDescription.h"
#include "engine/scene/Transform.h"
#include "gameplay/ObstacleLayoutBypass.h"

void ObstacleLayout::Describe(engine::TypeDescription<ObstacleLayout>& type) {
    type.Field("obstacleStart", &ObstacleLayout::obstacleStart)
        .Field("obstacleOffset", &ObstacleLayout::obstacleOffset);
}

void ObstacleLayout::ArrangeObstacles() {
    // Restarting here makes repeated calls give the same layout.
    currentPos = obstacleStart;
    for (engine::Transform* child : GetTransform()->Children()) {
        if (child->GetComponent<ObstacleLayoutBypass>()) {
            // Skipped before the offset is added, so a bypassed child leaves no gap.
            continue;
        }
        child->SetLocalPosition(currentPos);
        currentPos += obstacleOffset;
    }
}
