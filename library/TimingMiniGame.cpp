/*
 * Swings a needle back and forth and reports the multiplier of the zone it is in. Start fixes the
 * half swing, StartGame lets Update run, and StopGame freezes the needle and returns the last
 * multiplier.
 */
#include "library/TimingMiniGame.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace VarnLibrary {

void SectionData::Describe(engine::TypeDescription<SectionData>& type) {
    type.Field("weight", &SectionData::weight).Field("multiplier", &SectionData::multiplier);
}

void TimingMiniGame::Describe(engine::TypeDescription<TimingMiniGame>& type) {
    type.Field("sections", &TimingMiniGame::sections)
        .Field("needle", &TimingMiniGame::needle)
        .Field("rotationAngle", &TimingMiniGame::rotationAngle)
        .Field("moveSpeed", &TimingMiniGame::moveSpeed);
}

float TimingMiniGame::StopGame() {
    run = false;
    return currentMult;
}

void TimingMiniGame::Update() {
    engine::RectTransform* swinging = needle.Get();
    if (!run || !swinging) {
        return;
    }
    // The phase follows the game clock, not the moment of StartGame. At 1.25 s it is 0.75, which
    // with the linear curve and a 90 degree swing puts the needle at 22.5.
    const float phase = engine::Mathf::PingPong(engine::Time::GameTime(), 1.0f);
    const float angle = engine::Mathf::Lerp(-correctAngle, correctAngle, moveSpeed.Evaluate(phase));
    engine::Transform* transform = swinging->GetTransform();
    const engine::Vector3 euler = transform->LocalEulerAngles();
    transform->SetLocalEulerAngles({euler.x, euler.y, angle});

    const auto selected = std::ranges::find_if(sections, [this, angle](const SectionData& zone) {
        // With a half swing of 45, weight 0.2 gives a bound of 36 and weight 0.5 one of 22.5.
        // Narrow zones must therefore precede wider ones, or they are never selected.
        const float bound = correctAngle - zone.weight * correctAngle;
        return angle > bound || angle < -bound;
    });
    if (selected != sections.end() && selected->multiplier != currentMult) {
        currentMult = selected->multiplier;
        onValueChanged.Invoke(currentMult);
    }
}

}  // namespace VarnLibrary
