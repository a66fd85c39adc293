/*
 * Tests how cameras are looked up and map between world and screen, and how a mesh renderer's
 * bounds follow its transform. Each test opens a World before it creates objects, and the static
 * camera lookups then find them. Expected pixels rest on the default 1080 x 1920 screen.
 */
#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

Camera* CameraNamed(const std::string& name, const std::string& tag) {
    GameObject* object = GameObject::Create(name);
    object->SetTag(tag);
    return object->AddComponent<Camera>();
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    World world;
    EXPECT_EQ(Camera::Main(), nullptr);
    CameraNamed("ui", "Untagged");
    Camera* first = CameraNamed("game", "MainCamera");
    Camera* second = CameraNamed("backup", "MainCamera");
    EXPECT_EQ(Camera::Main(), first);

    // Disabling the component and deactivating its object each take a camera out of the lookup.
    // The one left in AllCameras at the end is the "ui" camera, which Main passes over for its
    // tag.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
}

TEST(Camera, ScreenPointsRoundTripThroughTheWorld) {
    World world;
    Camera* camera = CameraNamed("game", "MainCamera");
    camera->GetTransform()->SetPosition({0, 5, -10});
    camera->GetTransform()->SetEulerAngles({20, 30, 0});

    const Vector3 ahead =
        camera->GetTransform()->Position() + camera->GetTransform()->Forward() * 8;
    // A point on the view axis lands at half of 1080 x 1920, and z returns the distance in front
    // of the camera, the 8 units used above.
    const Vector3 centre = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, 540, 1e-2f);
    EXPECT_NEAR(centre.y, 960, 1e-2f);
    EXPECT_NEAR(centre.z, 8, 1e-4f);

    for (const Vector3 screen :
         {Vector3(0, 0, 3), Vector3(1080, 1920, 50), Vector3(200, 1500, 9)}) {
        const Vector3 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen));
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
        EXPECT_NEAR(back.z, screen.z, 1e-3f);
    }
    // The top edge at distance d is d * tan(30°) above the axis with the default 60° view.
    const Vector3 top = camera->ScreenToWorldPoint({540, 1920, 1});
    // Local space takes out the camera's position and turn, leaving y as the height above the
    // axis.
    const Vector3 local = camera->GetTransform()->InverseTransformPoint(top);
    EXPECT_NEAR(local.y, 0.57735f, 1e-4f);
}

TEST(MeshRenderer, BoundsCoverTheMeshInWorldSpace) {
    World world;
    GameObject* object = GameObject::Create("crate");
    object->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
    auto* renderer = object->AddComponent<MeshRenderer>();
    object->GetTransform()->SetPosition({1, 2, 3});
    object->GetTransform()->SetLocalScale({2, 4, 6});
    object->GetTransform()->SetEulerAngles({0, 90, 0});
    object->SetLayer(5);

    // Scale makes the unit cube 2 x 4 x 6; the quarter turn about y then swaps x and z, giving 6 x
    // 4 x 2 around the object's position.
    const Bounds bounds = renderer->Bounds();
    EXPECT_NEAR(bounds.center.x, 1, 1e-4f);
    EXPECT_NEAR(bounds.Size().x, 6, 1e-4f) << "turned a quarter: depth becomes width";
    EXPECT_NEAR(bounds.Size().y, 4, 1e-4f);
    EXPECT_NEAR(bounds.Size().z, 2, 1e-4f);
    EXPECT_EQ(renderer->Layer(), 5);
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Plane)->Bounds().Size(), Vector3(10, 0, 10));
}

}  // namespace
}  // namespace engine
