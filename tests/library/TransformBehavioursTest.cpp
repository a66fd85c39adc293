/*
 * Runs small transform components in a real engine world and checks the position, rotation, scale
 * or anchors they leave behind. The tests build objects, set the components' fields, step the
 * world so that the components act, and then read the transforms. Stepping comes before the
 * assertions because the components do their work inside the frame; the two direct calls are
 * GetPosition, which draws a point, and ApplySafeArea, which reapplies anchors. The fixture owns
 * the world and a log capture, so messages can be checked as well as geometry.
 */
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "library/FaceCamera.h"
#include "library/FixedTransform.h"
#include "library/MeshSwitcher.h"
#include "library/RandomPositionRange.h"
#include "library/Rotator.h"
#include "library/SafeArea.h"
#include "tests/engine/math/MathAssertions.h"

namespace VarnLibrary {
namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::test::SameRotation;
using engine::test::VectorNear;

// Sixty of these steps make one second, which turns a speed in degrees per second into a plain
// angle.
constexpr float kFrame = 1.0f / 60.0f;

class TransformBehaviours : public ::testing::Test {
  protected:
    engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform(), false);
        return child;
    }

    // Declared before the log capture, so the world is built first and destroyed last; messages
    // from its own construction are not in the capture.
    engine::World world;
    engine::ScopedLogCapture log;
};

// Uses a different phase for each value, and a parent that is scaled, turned and moved, so that a
// value written in local instead of world space would show.
TEST_F(TransformBehaviours, FixedTransformPinsEachValueInItsPhase) {
    engine::GameObject* parent = engine::GameObject::Create("Float");
    parent->GetTransform()->SetLocalScale({2.0f, 4.0f, 5.0f});
    parent->GetTransform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    FixedTransform* fixed = Child("Shadow", parent)->AddComponent<FixedTransform>();
    fixed->fixedPosition = {UpdateType::LateUpdate, {1.0f, 0.0f, 3.0f}};
    fixed->fixedRotation = {UpdateType::FixedUpdate, {0.0f, 45.0f, 0.0f}};
    fixed->fixedScale = {UpdateType::Update, {1.0f, 1.0f, 1.0f}};
    engine::Transform* pinned = fixed->GetTransform();

    world.Step(0.02f);
    // Carries the pinned child from (1, 0, 3) to (11, 2, 3) until the next LateUpdate. Without
    // this move, pinning only once would pass too.
    parent->GetTransform()->SetPosition({10.0f, 2.0f, 0.0f});
    world.Step(0.02f);
    EXPECT_TRUE(VectorNear(pinned->Position(), {1.0f, 0.0f, 3.0f}));
    EXPECT_TRUE(SameRotation(pinned->Rotation(), Quaternion::Euler({0.0f, 45.0f, 0.0f})));
    // The local scale has to cancel the parent's (2, 4, 5): 1/2, 1/4 and 1/5 give a world scale of
    // one.
    EXPECT_TRUE(VectorNear(pinned->LocalScale(), {0.5f, 0.25f, 0.2f}));
    EXPECT_TRUE(VectorNear(pinned->LossyScale(), Vector3::One()));

    fixed->fixedPosition.updateType = UpdateType::None;
    // The parent moves 10 along x, so the released child goes from x = 1 to x = 11 and keeps its y
    // and z.
    parent->GetTransform()->SetPosition({20.0f, 2.0f, 0.0f});
    world.Step(0.02f);
    EXPECT_TRUE(VectorNear(pinned->Position(), {11.0f, 0.0f, 3.0f}))
        << "None never pins: it moves with its parent";
}

// Both objects start with the same 90 degree pitch and speed, so only the space can make their
// results differ. The first keeps the default space, which the expected value shows to be world
// space.
TEST_F(TransformBehaviours, RotatorTurnsAtItsSpeedInItsSpace) {
    engine::GameObject* tilted = engine::GameObject::Create("Tilted");
    tilted->GetTransform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    Rotator* inWorld = tilted->AddComponent<Rotator>();
    inWorld->SetRotationSpeed({0.0f, 90.0f, 0.0f});
    engine::GameObject* spinning = engine::GameObject::Create("Spinning");
    spinning->GetTransform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    Rotator* self = spinning->AddComponent<Rotator>();
    self->SetRotationSpeed({0.0f, 90.0f, 0.0f});
    self->SetRotationSpace(engine::Space::Self);

    // 60 frames of 1/60 s at 90 degrees per second add up to a quarter turn.
    for (int frame = 0; frame < 60; ++frame) {
        world.Step(kFrame);
    }
    // A turn about the world's y axis is multiplied on the left of the starting rotation, one
    // about the object's own axis on the right. The wider tolerance absorbs the rounding of sixty
    // small turns.
    EXPECT_TRUE(SameRotation(
        tilted->GetTransform()->Rotation(),
        Quaternion::Euler({0.0f, 90.0f, 0.0f}) * Quaternion::Euler({90.0f, 0.0f, 0.0f}), 0.1f));
    EXPECT_TRUE(SameRotation(
        spinning->GetTransform()->Rotation(),
        Quaternion::Euler({90.0f, 0.0f, 0.0f}) * Quaternion::Euler({0.0f, 90.0f, 0.0f}), 0.1f));
}

// The component sits on the board while its target is a child, so the two rotations are checked
// separately: the board takes a fixed one and the child faces the camera.
TEST_F(TransformBehaviours, FaceCameraTurnsItsTargetTowardsTheMainCamera) {
    engine::GameObject* view = engine::GameObject::Create("Main Camera");
    // The camera is never handed to the component, so the tag is what marks this object as the
    // main one.
    view->SetTag(engine::Camera::kMainCameraTag);
    view->AddComponent<engine::Camera>();
    view->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    engine::GameObject* board = engine::GameObject::Create("Board");
    engine::GameObject* face = Child("Face", board);
    FaceCamera* billboard = board->AddComponent<FaceCamera>();
    billboard->target = face->GetTransform();

    world.Step(kFrame);
    EXPECT_TRUE(
        SameRotation(board->GetTransform()->Rotation(), Quaternion::Euler({-28.0f, 141.0f, 0.0f})));
    // Forward is read in world space, so the child must face the camera despite its parent's turn.
    // From the origin to (0, 0, -10) the direction is (0, 0, -1).
    EXPECT_TRUE(VectorNear(face->GetTransform()->Forward(), {0.0f, 0.0f, -1.0f}));

    // Moving the camera to the side shows that the facing is worked out again in a later frame and
    // not just once at the start.
    view->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    world.Step(kFrame);
    EXPECT_TRUE(VectorNear(face->GetTransform()->Forward(), {1.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(TransformBehaviours, RandomPositionsStayInsideTheFlatArea) {
    // A fixed seed repeats the same draws in each run, so the checks on how far they reach cannot
    // fail by chance.
    engine::Random::InitState(11);
    engine::GameObject* area = engine::GameObject::Create("Spawn");
    area->GetTransform()->SetPosition({5.0f, 2.0f, 0.0f});
    area->GetTransform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    area->GetTransform()->SetLocalScale({1.0f, 3.0f, 2.0f});
    RandomPositionRange* range = area->AddComponent<RandomPositionRange>();

    for (const bool useBox : {true, false}) {
        range->useBox = useBox;
        float farthest = 0.0f;
        for (int draw = 0; draw < 500; ++draw) {
            // Taking off the area's centre leaves an offset that can be compared directly with the
            // scale.
            const Vector3 offset = range->GetPosition() - Vector3(5.0f, 2.0f, 0.0f);
            ASSERT_NEAR(offset.y, 0.0f, 1e-5f);
            if (useBox) {
                // Turned 90 degrees: the right axis is -z (across 1), forward is +x (along 2).
                ASSERT_LE(std::abs(offset.z), 1.0f + 1e-5f);
                ASSERT_LE(std::abs(offset.x), 2.0f + 1e-5f);
            } else {
                // The scale is (1, 3, 2), so the radius is 3 even though that component belongs to
                // the vertical axis, along which no draw moves.
                ASSERT_LE(offset.Magnitude(), 3.0f + 1e-5f) << "radius is the largest scale";
            }
            farthest = std::max(farthest, std::max(std::abs(offset.x), std::abs(offset.z)));
        }
        // The upper bounds alone would pass if each draw returned the centre. Of 500 draws, one
        // must come past 1.8 of the 2 units in the box, or past 2.5 of the 3 in the circle.
        EXPECT_GT(farthest, useBox ? 1.8f : 2.5f) << "draws reach out to the edge";
    }
}

// Twenty props give both meshes a chance to appear; with even odds, one mesh would be missing
// about once in 500,000 seeds, and the seed is fixed.
TEST_F(TransformBehaviours, MeshSwitcherPicksAMeshAndATurnFromItsLists) {
    engine::Random::InitState(3);
    std::set<engine::PrimitiveType> picked;
    for (int copy = 0; copy < 20; ++copy) {
        engine::GameObject* prop = engine::GameObject::Create("Prop");
        engine::MeshFilter* filter = prop->AddComponent<engine::MeshFilter>();
        MeshSwitcher* switcher = prop->AddComponent<MeshSwitcher>();
        switcher->meshes = {engine::Mesh::Primitive(engine::PrimitiveType::Cube),
                            engine::Mesh::Primitive(engine::PrimitiveType::Sphere)};
        switcher->useRandomRot = true;
        // A single entry makes the random turn predictable, so each prop can be checked exactly.
        switcher->randomRotations = {{0.0f, 90.0f, 0.0f}};
        world.Step(kFrame);
        picked.insert(*filter->SharedMesh()->Shape());
        EXPECT_TRUE(
            SameRotation(prop->GetTransform()->Rotation(), Quaternion::Euler({0.0f, 90.0f, 0.0f})));
    }
    EXPECT_EQ(picked.size(), 2u);

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<engine::MeshFilter>();
    bare->AddComponent<MeshSwitcher>()->useRandomRot = true;
    world.Step(kFrame);
    // One entry is for the empty mesh list and one for the empty rotation list. The capture spans
    // the whole test, so this also shows that the twenty filled props logged nothing.
    EXPECT_EQ(log.Capture().Entries().size(), 2u) << "empty lists are reported, not thrown";
}

TEST_F(TransformBehaviours, SafeAreaAnchorsTheRectToTheScreensFreePart) {
    // The free part starts 102 above the bottom and is 1716 high, so it ends at 102 + 1716 = 1818.
    // The expected anchors divide these by a screen of 1080 by 1920.
    engine::Screen::SetSafeArea({0.0f, 102.0f, 1080.0f, 1716.0f});
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    engine::RectTransform* rect = panel->AddComponent<engine::RectTransform>();
    SafeArea* safeArea = panel->AddComponent<SafeArea>();
    safeArea->rect = rect;

    world.Step(kFrame);
    EXPECT_FLOAT_EQ(rect->AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(rect->AnchorMin().y, 102.0f / 1920.0f);
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, 1818.0f / 1920.0f);

    engine::Screen::SetSafeArea({0.0f, 0.0f, 1080.0f, 1920.0f});
    // Changing the screen's area is followed by an explicit call, and the anchors are read without
    // another step, so the call must write them at once.
    safeArea->ApplySafeArea();
    EXPECT_FLOAT_EQ(rect->AnchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, 1.0f);
}

}  // namespace
}  // namespace VarnLibrary
