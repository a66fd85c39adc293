#include "frontend/pose/SkaterPose.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>

namespace frontend {
namespace {

constexpr float kTau = glm::two_pi<float>();

// Rotation from Euler degrees in the engine's order: Z, then X, then Y.
glm::quat Euler(float x, float y, float z) {
    const glm::quat qx = glm::angleAxis(glm::radians(x), glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat qy = glm::angleAxis(glm::radians(y), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat qz = glm::angleAxis(glm::radians(z), glm::vec3(0.0f, 0.0f, 1.0f));
    return qy * qx * qz;
}

float Smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Rises at the start of a move, holds, and settles back at its end.
float Envelope(float p, float rise = 0.15f, float fall = 0.8f) {
    return Smoothstep(0.0f, rise, p) * (1.0f - Smoothstep(fall, 1.0f, p));
}

// A small stable number from the state name, so each trick variation keeps its own look.
std::uint32_t Variation(std::string_view stateName, std::uint32_t count) {
    std::uint32_t hash = 2166136261u;
    for (const char c : stateName) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash % count;
}

// Arms: a positive X swings a hanging arm back, negative forward; a left arm rises sideways
// with negative Z and a right arm with positive Z. Legs swing the same way about X.
class PoseBuilder {
  public:
    explicit PoseBuilder(const MotionSample& sample) : sample_(sample) {}

    PoseBuilder& Part(BodyPart part, float x, float y = 0.0f, float z = 0.0f) {
        pose_.Part(part) = Euler(x, y, z);
        return *this;
    }
    // Both arms out to the sides by `degrees` (mirrored), swung by `swing` about X.
    PoseBuilder& Arms(float degrees, float swingL = 0.0f, float swingR = 0.0f) {
        Part(BodyPart::ArmL, swingL, 0.0f, -degrees);
        return Part(BodyPart::ArmR, swingR, 0.0f, degrees);
    }
    PoseBuilder& Yaw(float degrees) {
        yaw_ = degrees;
        return *this;
    }
    PoseBuilder& Pitch(float degrees) {
        pitch_ = degrees;
        return *this;
    }
    PoseBuilder& Roll(float degrees) {
        roll_ = degrees;
        return *this;
    }
    PoseBuilder& Lift(float height) {
        lift_ = height;
        return *this;
    }
    // Blends every part and the root tilt towards the rest pose (weight 0 is rest).
    PoseBuilder& Weight(float weight) {
        for (glm::quat& part : pose_.parts) {
            part = glm::slerp(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), part, weight);
        }
        pitch_ *= weight;
        roll_ *= weight;
        lift_ *= weight;
        return *this;
    }

    // Lowers the model until its lower foot touches the ice, then adds the lift.
    SkaterPose Grounded() {
        float lowestFoot = 1.0f;
        for (const BodyPart leg : {BodyPart::LegL, BodyPart::LegR}) {
            lowestFoot = std::min(lowestFoot, (pose_.Part(leg) * glm::vec3(0, -1, 0)).y);
        }
        const float drop = sample_.hipHeight * (1.0f + lowestFoot);
        return Finish(lift_ - drop);
    }
    // Airborne or lying poses keep the model's height plus the lift.
    SkaterPose Free() { return Finish(lift_); }

  private:
    SkaterPose Finish(float height) {
        pose_.rootRotation = Euler(pitch_, yaw_, roll_);
        pose_.rootOffset = {0.0f, height, 0.0f};
        return pose_;
    }

    const MotionSample& sample_;
    SkaterPose pose_;
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    float roll_ = 0.0f;
    float lift_ = 0.0f;
};

// p: progress through the current play (0..1); t: plays so far, unclamped.
struct Progress {
    float p;
    float t;
};

SkaterPose Idle(const MotionSample& sample, Progress at) {
    const float breath = std::sin(kTau * at.p);
    return PoseBuilder(sample)
        .Part(BodyPart::Torso, 3.0f + 1.5f * breath)
        .Part(BodyPart::Head, -1.5f * breath)
        .Arms(10.0f)
        .Grounded();
}

SkaterPose Skate(const MotionSample& sample, Progress at, bool backwards) {
    // One play is one stride: a push with each leg in turn.
    const float s = std::sin(kTau * at.p);
    const float swing = backwards ? -1.0f : 1.0f;
    PoseBuilder pose(sample);
    pose.Part(BodyPart::Torso, backwards ? 6.0f : 18.0f, 8.0f * s, -4.0f * s)
        .Part(BodyPart::Head, backwards ? -10.0f : -12.0f, backwards ? 40.0f : -6.0f * s)
        .Part(BodyPart::LegL, 14.0f * s * swing, 0.0f, -(3.0f + 16.0f * std::max(0.0f, s)))
        .Part(BodyPart::LegR, -14.0f * s * swing, 0.0f, 3.0f + 16.0f * std::max(0.0f, -s))
        .Arms(14.0f, -24.0f * s * swing, 24.0f * s * swing);
    return pose.Grounded();
}

SkaterPose Spin(const MotionSample& sample, Progress at) {
    const float turns = sample.loop ? 2.0f * at.t : 2.0f * Smoothstep(0.05f, 0.95f, at.p);
    const bool fast = sample.speed > 1.5f;
    PoseBuilder pose(sample);
    switch (fast ? 1u : Variation(sample.stateName, 3)) {
        case 0:  // arms over the head
            pose.Arms(168.0f);
            break;
        case 1:  // arms pulled in across the chest
            pose.Part(BodyPart::ArmL, -80.0f, 0.0f, 35.0f)
                .Part(BodyPart::ArmR, -80.0f, 0.0f, -35.0f);
            break;
        default:  // arms spread wide
            pose.Arms(85.0f);
            break;
    }
    pose.Part(BodyPart::LegR, -30.0f, 0.0f, 8.0f).Part(BodyPart::Head, -8.0f);
    if (!sample.loop) {
        pose.Weight(Envelope(at.p));
    }
    return pose.Yaw(360.0f * turns).Grounded();
}

SkaterPose Jump(const MotionSample& sample, Progress at) {
    const float p = at.p;
    const float air = std::sin(glm::pi<float>() * p);
    PoseBuilder pose(sample);
    switch (Variation(sample.stateName, 3)) {
        case 0:  // pike
            pose.Part(BodyPart::LegL, -35.0f).Part(BodyPart::LegR, -35.0f);
            break;
        case 1:  // split
            pose.Part(BodyPart::LegL, -50.0f).Part(BodyPart::LegR, 50.0f);
            break;
        default:  // tuck
            pose.Part(BodyPart::LegL, -65.0f, 0.0f, -6.0f).Part(BodyPart::LegR, -65.0f, 0.0f, 6.0f);
            break;
    }
    pose.Arms(150.0f).Part(BodyPart::Torso, 10.0f).Weight(air);
    return pose.Yaw(360.0f * Smoothstep(0.1f, 0.9f, p))
        .Lift(0.6f * 4.0f * p * (1.0f - p))
        .Grounded();
}

SkaterPose Crouch(const MotionSample& sample, Progress at) {
    // A deep lunge under the bar: one-piece legs lower the body by spreading.
    return PoseBuilder(sample)
        .Part(BodyPart::LegL, -60.0f)
        .Part(BodyPart::LegR, 50.0f)
        .Part(BodyPart::Torso, 40.0f)
        .Part(BodyPart::Head, -28.0f)
        .Arms(15.0f, -75.0f, -75.0f)
        .Weight(Envelope(at.p, 0.2f, 0.75f))
        .Grounded();
}

SkaterPose Fall(const MotionSample& sample, Progress at) {
    const float p = at.p;
    const float down = Smoothstep(0.0f, 0.3f, p) * (1.0f - Smoothstep(0.7f, 1.0f, p));
    const float flail = std::sin(10.0f * glm::pi<float>() * p) * (1.0f - p);
    return PoseBuilder(sample)
        .Arms(45.0f + 50.0f * down + 15.0f * flail, -20.0f * down, -20.0f * down)
        .Part(BodyPart::LegL, -35.0f * down, 0.0f, -15.0f * down)
        .Part(BodyPart::LegR, -10.0f * down, 0.0f, 15.0f * down)
        .Part(BodyPart::Head, -25.0f * down)
        .Pitch(-80.0f * down)
        .Lift(0.18f * down)
        .Free();
}

SkaterPose Stumble(const MotionSample& sample, Progress at) {
    const float wobble = std::sin(6.0f * glm::pi<float>() * at.p);
    return PoseBuilder(sample)
        .Part(BodyPart::Torso, 20.0f, 0.0f, 15.0f * wobble)
        .Arms(65.0f + 25.0f * wobble)
        .Part(BodyPart::LegR, -25.0f)
        .Roll(6.0f * wobble)
        .Weight(std::sin(glm::pi<float>() * at.p))
        .Grounded();
}

SkaterPose Couple(const MotionSample& sample, Progress at) {
    // Spinning hand in hand: the right arm reaches for the partner, the free leg lifts behind.
    const float turns = sample.loop ? at.t : Smoothstep(0.05f, 0.95f, at.p);
    PoseBuilder pose(sample);
    pose.Part(BodyPart::ArmR, 0.0f, 0.0f, 90.0f)
        .Part(BodyPart::ArmL, 0.0f, 0.0f, -150.0f)
        .Part(BodyPart::LegL, 50.0f)
        .Part(BodyPart::Torso, 25.0f)
        .Part(BodyPart::Head, -15.0f);
    if (!sample.loop) {
        pose.Weight(Envelope(at.p));
    }
    return pose.Yaw(360.0f * turns).Grounded();
}

SkaterPose FinalJump(const MotionSample& sample, Progress at) {
    // Spins for as long as the flight lasts; taps speed the animator up, the arms pull in.
    const float tuck = sample.speed > 1.5f ? 95.0f : 80.0f;
    return PoseBuilder(sample)
        .Part(BodyPart::ArmL, -tuck, 0.0f, 35.0f)
        .Part(BodyPart::ArmR, -tuck, 0.0f, -35.0f)
        .Part(BodyPart::LegL, 0.0f, 0.0f, 6.0f)
        .Part(BodyPart::LegR, 0.0f, 0.0f, -6.0f)
        .Yaw(720.0f * at.t)
        .Free();
}

SkaterPose Landing(const MotionSample& sample, Progress at) {
    // Touches down with the free leg stretched back and the arms wide, then settles.
    const float settle = 1.0f - 0.4f * at.p;
    return PoseBuilder(sample)
        .Part(BodyPart::LegR, 55.0f * settle)
        .Part(BodyPart::Torso, 20.0f + 10.0f * std::sin(glm::pi<float>() * at.p))
        .Part(BodyPart::Head, -15.0f)
        .Arms(80.0f)
        .Grounded();
}

SkaterPose SkateForwards(const MotionSample& sample, Progress at) {
    return Skate(sample, at, false);
}

SkaterPose SkateBackwards(const MotionSample& sample, Progress at) {
    return Skate(sample, at, true);
}

struct Motion {
    std::string_view name;
    SkaterPose (*pose)(const MotionSample&, Progress);
};

constexpr std::array<Motion, 11> kMotions{{
    {"idle", Idle},
    {"skate", SkateForwards},
    {"skate_backwards", SkateBackwards},
    {"spin", Spin},
    {"jump", Jump},
    {"crouch", Crouch},
    {"fall", Fall},
    {"stumble", Stumble},
    {"couple", Couple},
    {"final_jump", FinalJump},
    {"landing", Landing},
}};

}  // namespace

SkaterPose PoseFor(const MotionSample& sample) {
    const auto found = std::find_if(kMotions.begin(), kMotions.end(), [&](const Motion& motion) {
        return motion.name == sample.motion;
    });
    if (found == kMotions.end()) {
        return SkaterPose();
    }
    const float t = std::max(sample.normalizedTime, 0.0f);
    const float p = sample.loop ? t - std::floor(t) : std::min(t, 1.0f);
    return found->pose(sample, {p, t});
}

}  // namespace frontend
