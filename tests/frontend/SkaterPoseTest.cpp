/*
 * Checks how skaters are posed for drawing, at two levels. PoseFor turns a motion name and a
 * normalised time into part rotations plus a turn and shift of the whole body, and is tested here
 * with hand-made samples. PoseModels takes the motion from the Animators in a world and writes the
 * result into LocalOverrides, which WorldMatrices combines with the engine's transforms. The
 * game's own transforms must stay as they were throughout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frontend/draw/WorldMatrices.h"
#include "frontend/pose/PosedModels.h"
#include "frontend/pose/SkaterPose.h"

namespace frontend {
namespace {

constexpr float kHip = 0.9f;

// Degrees turned, from 0 to 360. A quaternion and its negative are the same rotation, but near the
// identity one reads as 0 and the other as 360.
float Angle(const glm::quat& rotation) {
    return glm::degrees(glm::angle(rotation));
}

// Height of each foot above the ice for a model whose hips are kHip up and whose legs are
// kHip long, as the pose places them.
float LowestFoot(const SkaterPose& pose) {
    float lowest = 1e9f;
    for (const BodyPart leg : {BodyPart::LegL, BodyPart::LegR}) {
        // The leg swings about the hip, so at rest the foot is at 0.9 - 0.9 = 0. Swung out by 60
        // degrees it rises to 0.9 - 0.45 = 0.45, which the root offset has to take back.
        const glm::vec3 foot =
            glm::vec3(0.0f, kHip, 0.0f) + pose.Part(leg) * glm::vec3(0.0f, -kHip, 0.0f);
        // The whole body turns about its origin on the ice first and is shifted afterwards; the
        // other order would turn the shift as well.
        lowest = std::min(lowest, (pose.rootRotation * foot).y + pose.rootOffset.y);
    }
    return lowest;
}

// `time` counts in plays of the motion, so 1 is the end of the first play and larger values lie
// beyond it.
MotionSample Sample(std::string_view motion, float time, bool loop = false) {
    MotionSample sample;
    sample.motion = motion;
    sample.stateName = motion;
    sample.normalizedTime = time;
    sample.loop = loop;
    sample.hipHeight = kHip;
    return sample;
}

// The offset must be exactly zero, while rotations may be off by a hundredth of a degree. A full
// turn has to come back as the identity, not its negative, to count as rest.
bool IsRest(const SkaterPose& pose) {
    bool rest = pose.rootOffset == glm::vec3(0.0f) && Angle(pose.rootRotation) < 0.01f;
    for (const glm::quat& part : pose.parts) {
        rest = rest && Angle(part) < 0.01f;
    }
    return rest;
}

TEST(SkaterPose, NoMotionOrAnUnknownOneIsTheRestPose) {
    EXPECT_TRUE(IsRest(PoseFor(Sample("", 0.3f))));
    EXPECT_TRUE(IsRest(PoseFor(Sample("moonwalk", 0.3f))));
    // Shows that the rest check can fail, so the two lines above mean something.
    EXPECT_FALSE(IsRest(PoseFor(Sample("skate", 0.3f, true))));
}

// On the ice a skater keeps a blade on the ice whatever its legs do; in a jump it leaves it.
TEST(SkaterPose, GroundedMotionsKeepAFootOnTheIce) {
    for (const char* motion :
         {"idle", "skate", "skate_backwards", "spin", "crouch", "couple", "landing"}) {
        // Steps of an eighth are exact in binary, so the loop does reach 1.0, the end of the
        // motion.
        for (float time = 0.0f; time <= 1.0f; time += 0.125f) {
            EXPECT_NEAR(LowestFoot(PoseFor(Sample(motion, time))), 0.0f, 0.01f)
                << motion << " at " << time;
        }
    }
    EXPECT_GT(LowestFoot(PoseFor(Sample("jump", 0.5f))), 0.3f) << "airborne mid-jump";
    EXPECT_NEAR(LowestFoot(PoseFor(Sample("jump", 1.0f))), 0.0f, 0.01f) << "back on the ice";
}

TEST(SkaterPose, StrideAlternatesLegsAndRepeatsEveryLoop) {
    const SkaterPose pushLeft = PoseFor(Sample("skate", 0.25f, true));
    const SkaterPose pushRight = PoseFor(Sample("skate", 0.75f, true));
    // The sideways part of a unit leg's direction, negative to the left: 0.2 is a swing of about
    // 11.5 degrees.
    const auto sideways = [](const glm::quat& leg) { return (leg * glm::vec3(0, -1, 0)).x; };
    EXPECT_LT(sideways(pushLeft.Part(BodyPart::LegL)), -0.2f) << "the left leg pushes out left";
    EXPECT_GT(sideways(pushRight.Part(BodyPart::LegR)), 0.2f) << "then the right leg, right";
    // Two whole loops later than `pushLeft`, so the same phase: 2.25 wraps to 0.25.
    const SkaterPose again = PoseFor(Sample("skate", 2.25f, true));
    // The inverse of one rotation times the other is the turn between them, close to zero when
    // they agree.
    EXPECT_LT(Angle(glm::inverse(again.Part(BodyPart::LegL)) * pushLeft.Part(BodyPart::LegL)),
              0.01f);
}

TEST(SkaterPose, MovesReadClearlyAndSettleBackAtTheirEnd) {
    const SkaterPose crouch = PoseFor(Sample("crouch", 0.5f));
    EXPECT_LT(crouch.rootOffset.y, -0.2f) << "the body goes down";
    EXPECT_GT(Angle(crouch.Part(BodyPart::Torso)), 30.0f) << "and leans forward";

    const SkaterPose halfSpin = PoseFor(Sample("spin", 0.3f));
    EXPECT_GT(Angle(halfSpin.rootRotation), 90.0f) << "mid-spin the skater faces elsewhere";
    for (const char* move : {"spin", "jump", "crouch", "couple", "stumble"}) {
        EXPECT_TRUE(IsRest(PoseFor(Sample(move, 1.0f)))) << move << " ends where it started";
        // These samples do not loop, so a time past the end must stay at the end instead of
        // wrapping round.
        EXPECT_TRUE(IsRest(PoseFor(Sample(move, 3.0f)))) << move << " holds its end";
    }
    // A fall is not in the list above, as it is not asked to return to rest.
    const SkaterPose fallen = PoseFor(Sample("fall", 0.5f));
    EXPECT_GT(Angle(fallen.rootRotation), 60.0f) << "a fall lies the skater down";
}

TEST(SkaterPose, TheFinalJumpSpinsForAsLongAsTheFlight) {
    // Plays past the end of a non-looping state keep turning it: the flight decides the end.
    const SkaterPose early = PoseFor(Sample("final_jump", 1.1f));
    const SkaterPose later = PoseFor(Sample("final_jump", 1.2f));
    // A motion that held its end would give no turn at all between these two times.
    EXPECT_GT(Angle(glm::inverse(early.rootRotation) * later.rootRotation), 30.0f);
}

// A skater built like the game's: parts below the object with the Animator, each a child with
// a mesh offset from its joint.
class PosedModelTest : public ::testing::Test {
  protected:
    PosedModelTest() {
        auto controller = std::make_shared<engine::AnimatorController>();
        // With a duration of 1 s, seconds stepped equal normalised time.
        controller->states = {{.name = "Crouch", .duration = 1.0f, .motion = "crouch"}};
        animator = model->AddComponent<engine::Animator>(controller);
        for (const std::string_view name : kBodyPartNames) {
            engine::GameObject* part = engine::GameObject::Create(std::string(name));
            part->GetTransform()->SetParent(model->GetTransform(), false);
            // The joint's place within the model: hips at 0.9, and 1.4 for the parts that are not
            // legs.
            part->GetTransform()->SetLocalPosition(
                {0.0f, name.starts_with("Leg") ? kHip : 1.4f, 0.0f});
        }
        // Away from the origin, so that a pose written in world instead of local terms would show.
        model->GetTransform()->SetPosition({3.0f, 0.0f, 7.0f});
    }

    // Starts from empty overrides on each call, so the result reflects the Animator's present
    // state and nothing left from an earlier pose.
    glm::mat4 Drawn(const engine::Transform* transform) {
        LocalOverrides overrides;
        PoseModels(world, overrides);
        return WorldMatrices(overrides).Of(transform);
    }

    engine::World world;
    // Declared after `world`, which must exist before objects are created.
    engine::GameObject* model = engine::GameObject::Create("Skater");
    engine::Animator* animator = nullptr;
};

TEST_F(PosedModelTest, PosesTheDrawingNotTheGame) {
    // Thirty frames make half a second, the middle of the crouch, where the body is well down.
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(1.0f / 60.0f);
    }
    engine::Transform* torso = model->GetTransform()->Find("Torso");
    const engine::Vector3 placed = torso->Position();
    const engine::Quaternion turned = torso->Rotation();
    const glm::mat4 drawn = Drawn(torso);
    EXPECT_LT(drawn[3].y, placed.y - 0.2f) << "drawn crouching";
    EXPECT_EQ(torso->Position(), placed) << "the game's transforms are untouched";
    EXPECT_EQ(torso->Rotation(), turned);
}

TEST_F(PosedModelTest, APausedAnimatorHoldsItsPose) {
    // Stops partway into the crouch, so the held pose is not simply the rest pose.
    world.Step(0.2f);
    animator->SetSpeed(0.0f);
    engine::Transform* head = model->GetTransform()->Find("Head");
    const glm::mat4 held = Drawn(head);
    // Ten frames would carry a running crouch from 0.2 to about 0.37.
    for (int frame = 0; frame < 10; ++frame) {
        world.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(Drawn(head), held);
}

TEST_F(PosedModelTest, ModelsWithoutBodyPartsAreDrawnAsAuthored) {
    engine::GameObject* prop = engine::GameObject::Create("Barrier");
    // The same controller as the skater's, so the motion is the same and just the missing body
    // parts set this model apart.
    prop->AddComponent<engine::Animator>(animator->Controller());
    engine::GameObject* beam = engine::GameObject::Create("Beam");
    beam->GetTransform()->SetParent(prop->GetTransform(), false);
    world.Step(0.5f);
    LocalOverrides overrides;
    EXPECT_EQ(PoseModels(world, overrides), 1) << "only the skater";
    EXPECT_EQ(overrides.Find(prop->GetTransform()), nullptr);
    EXPECT_EQ(overrides.Find(beam->GetTransform()), nullptr);
}

}  // namespace
}  // namespace frontend
