/*
 * Poses animated models for drawing without touching their scene transforms. For each live, active
 * animator, PoseModels finds the body parts among the model's children, describes the current
 * motion in a MotionSample and asks PoseFor for a pose. The resulting matrices for the model and
 * its parts go into the LocalOverrides the caller supplies.
 */
#include "frontend/pose/PosedModels.h"

#include <algorithm>
#include <array>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/loop/World.h"
#include "engine/math/GlmConversions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frontend/draw/WorldMatrices.h"
#include "frontend/pose/SkaterPose.h"

namespace frontend {
namespace {

using Parts = std::array<const engine::Transform*, kBodyPartCount>;

// Looks at direct children only. The first child with a name takes the slot, and a missing part
// stays null.
Parts FindParts(const engine::Transform& model) {
    Parts parts{};
    for (const engine::Transform* child : model.Children()) {
        for (std::size_t i = 0; i < kBodyPartCount; ++i) {
            if (!parts[i] && child->GetGameObject()->Name() == kBodyPartNames[i]) {
                parts[i] = child;
            }
        }
    }
    return parts;
}

float HipHeight(const Parts& parts, float fallback) {
    float total = 0.0f;
    int legs = 0;
    for (const BodyPart leg : {BodyPart::LegL, BodyPart::LegR}) {
        if (const engine::Transform* part = parts[static_cast<std::size_t>(leg)]) {
            total += part->LocalPosition().y;
            ++legs;
        }
    }
    // Averages the legs that exist: heights of 0.8 and 1.0 give 0.9, and a single leg counts
    // alone. With no legs, or a sum that is not positive, the fallback is used.
    return legs > 0 && total > 0.0f ? total / static_cast<float>(legs) : fallback;
}

// The part's authored placement, turned about its own joint.
glm::mat4 Turned(const engine::Transform& part, const glm::quat& turn) {
    const glm::mat4 translate =
        glm::translate(glm::mat4(1.0f), engine::ToGlm(part.LocalPosition()));
    // Multiplied on the right, the turn acts in the part's own axes before the authored rotation;
    // scale is applied to the part first of all.
    const glm::mat4 rotate = glm::mat4_cast(engine::ToGlm(part.LocalRotation()) * turn);
    return glm::scale(translate * rotate, engine::ToGlm(part.LocalScale()));
}

}  // namespace

int PoseModels(engine::World& world, LocalOverrides& overrides) {
    int posed = 0;
    for (const engine::Handle<engine::Animator>& handle :
         world.Service<engine::AnimatorSystem>().Animators()) {
        const engine::Animator* animator = handle.Get();
        if (!animator || !animator->GetGameObject()->ActiveInHierarchy()) {
            continue;
        }
        const engine::Transform& model = *animator->GetTransform();
        const Parts parts = FindParts(model);
        // A model with none of the named parts is not a body this code can pose, so it gets no
        // overrides and is not counted.
        if (std::all_of(parts.begin(), parts.end(), [](auto* part) { return part == nullptr; })) {
            continue;
        }
        MotionSample sample;
        // Without a current state the sample keeps its default motion, name and loop flag, and a
        // pose is still made.
        if (const engine::AnimatorState* state = animator->CurrentState()) {
            sample.motion = state->motion;
            sample.stateName = state->name;
            sample.loop = state->loop;
        }
        sample.normalizedTime = animator->NormalizedTime();
        sample.speed = animator->Speed();
        // The sample's default hip height is read as the fallback before it is overwritten.
        sample.hipHeight = HipHeight(parts, sample.hipHeight);
        const SkaterPose pose = PoseFor(sample);

        // The offset and rotation come after the model's own matrix, so they act in its local
        // space and the offset turns and scales with the model.
        const glm::mat4 root =
            glm::translate(LocalMatrix(model), pose.rootOffset) * glm::mat4_cast(pose.rootRotation);
        overrides.Set(&model, root);
        for (std::size_t i = 0; i < kBodyPartCount; ++i) {
            if (parts[i]) {
                overrides.Set(parts[i], Turned(*parts[i], pose.parts[i]));
            }
        }
        ++posed;
    }
    return posed;
}

}  // namespace frontend
