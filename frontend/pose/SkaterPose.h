#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace frontend {

// The parts a skater model is built from: children of the object carrying its Animator, each
// placed at its joint (hips for the torso and legs, neck, shoulders).
enum class BodyPart : std::size_t { Torso, Head, ArmL, ArmR, LegL, LegR };
inline constexpr std::size_t kBodyPartCount = 6;
inline constexpr std::array<std::string_view, kBodyPartCount> kBodyPartNames{
    "Torso", "Head", "ArmL", "ArmR", "LegL", "LegR"};

// What the animator is playing, as the pose reads it.
struct MotionSample {
    // The state's procedural motion ("skate", "spin", ...); empty or unknown is the rest pose.
    std::string_view motion;
    // Trick variations of one move share a motion; the name picks a variation of it.
    std::string_view stateName;
    // Plays of the state so far (2.25 is a quarter into the third loop).
    float normalizedTime = 0.0f;
    bool loop = false;
    // Playback speed: a fast spin pulls the arms in.
    float speed = 1.0f;
    // Height of the hip joints above the feet, so that grounded poses keep a foot on the ice.
    float hipHeight = 0.9f;
};

// A pose as offsets from the authored model: the whole model moves by rootOffset and turns by
// rootRotation in its own frame, and each part turns about its joint by its rotation.
struct SkaterPose {
    glm::vec3 rootOffset{0.0f};
    glm::quat rootRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::array<glm::quat, kBodyPartCount> parts{};

    SkaterPose() { parts.fill(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }
    const glm::quat& Part(BodyPart part) const { return parts[static_cast<std::size_t>(part)]; }
    glm::quat& Part(BodyPart part) { return parts[static_cast<std::size_t>(part)]; }
};

// The pose of a skater at a moment of its motion: a pure function of the sample, so a held
// animator holds its pose and a replay draws the same frames.
SkaterPose PoseFor(const MotionSample& sample);

}  // namespace frontend
