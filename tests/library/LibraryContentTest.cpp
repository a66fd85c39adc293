/*
 * Loads library components from JSON templates and checks that the authored values reach their
 * fields. Types are registered with the world first, then a template is written into the content
 * folder, loaded by name through Resources and instantiated. The first test covers how values are
 * converted: enumerators by name, vectors as arrays, nested structures, lists, curves and
 * references to other objects. The second also steps a frame, because it checks what
 * SkinBonesAssignment does with the references once it runs.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/RegisterGame.h"
#include "library/DeviceManager.h"
#include "library/DynamicResolutionFPS.h"
#include "library/FixedTransform.h"
#include "library/MeshSwitcher.h"
#include "library/ResolutionScaler.h"
#include "library/Rotator.h"
#include "library/TimingMiniGame.h"
#include "tests/engine/assets/ContentFolder.h"

namespace VarnLibrary {
namespace {

class LibraryContent : public ::testing::Test {
  protected:
    // Registration has to come before any template is instantiated, since templates name their
    // component types as text. The members are already constructed when this body runs, so the
    // world can be used here.
    LibraryContent() { RegisterGame(world); }

    engine::World world;
    engine::ScopedLogCapture log;
    engine::test::ContentFolder content;
};

TEST_F(LibraryContent, ComponentsAreConfiguredFromTemplates) {
    // Fields left out of the JSON keep the defaults of the component. The needle names a child
    // that appears only later in the text, so references cannot depend on the order of the
    // objects. The curve keys are deliberately out of time order.
    content.Write("Resources/Gauge.json", R"({"root": {
        "name": "Gauge",
        "components": [
            {"type": "DeviceManager", "fields": {
                "targetFPS": 45,
                "defaultIos": {"generation": "iPhoneX", "quality": 4, "halfRes": true}}},
            {"type": "ResolutionScaler", "fields": {
                "scalesByRatio": [{"ratio": "_19_5x9", "portraitScale": [0.9, 0.9, 1]}],
                "forcedRatio": "_4x3"}},
            {"type": "DynamicResolutionFPS", "fields": {"targetFps": 30, "integratorBounds": [-2, 2]}},
            {"type": "TimingMiniGame", "fields": {
                "needle": "Needle",
                "sections": [{"weight": 0.5, "multiplier": 3}],
                "moveSpeed": {"keys": [{"time": 1, "value": 1}, {"time": 0, "value": 0, "outTangent": 2}]}}},
            {"type": "FixedTransform", "fields": {"fixedScale": {"updateType": "LateUpdate", "value": [1, 2, 1]}}},
            {"type": "Rotator", "fields": {"rotationSpeed": [0, 30, 0], "rotationSpace": "Self"}},
            {"type": "MeshSwitcher", "fields": {"meshes": ["Sphere", "Cylinder"]}}
        ],
        "children": [{"name": "Needle", "components": [{"type": "RectTransform"}]}]
    }})");

    engine::GameObject* gauge =
        engine::Instantiate(engine::Resources::Load<engine::Template>("Gauge"));
    // On failure the captured log is printed, as it may say which part of the template was
    // rejected. The lines below use the object without further checks.
    ASSERT_NE(gauge, nullptr) << ::testing::PrintToString(log.Messages());

    const DeviceManager* device = gauge->GetComponent<DeviceManager>();
    EXPECT_EQ(device->defaultIos.generation, DeviceGeneration::iPhoneX);
    EXPECT_EQ(device->defaultIos.quality, 4);
    EXPECT_TRUE(device->defaultIos.halfRes);
    // The template sets only defaultIos, so the built-in list must come through untouched.
    EXPECT_EQ(device->iosSettings.size(), 40u) << "the shipped device table stays";

    const ResolutionScaler* scaler = gauge->GetComponent<ResolutionScaler>();
    // The size is asserted first because the next lines index into the list.
    ASSERT_EQ(scaler->scalesByRatio.size(), 1u);
    EXPECT_EQ(scaler->scalesByRatio[0].ratio, AspectRatio::_19_5x9);
    EXPECT_EQ(scaler->scalesByRatio[0].portraitScale, engine::Vector3(0.9f, 0.9f, 1.0f));
    EXPECT_EQ(scaler->forcedRatio, AspectRatio::_4x3);

    EXPECT_EQ(gauge->GetComponent<DynamicResolutionFPS>()->integratorBounds,
              engine::Vector2(-2.0f, 2.0f));

    const TimingMiniGame* game = gauge->GetComponent<TimingMiniGame>();
    // The template gives only the object name "Needle", and the handle must end up at the
    // RectTransform on that child.
    EXPECT_EQ(game->needle.Get(), gauge->GetTransform()
                                      ->Find("Needle")
                                      ->GetGameObject()
                                      ->GetComponent<engine::RectTransform>());
    ASSERT_EQ(game->sections.size(), 1u);
    EXPECT_FLOAT_EQ(game->sections[0].multiplier, 3.0f);
    // The template lists the key at time 1 first; the key at time 0, with an outgoing tangent of
    // 2, must have moved to the front.
    EXPECT_FLOAT_EQ(game->moveSpeed.Keys().front().outTangent, 2.0f) << "keys sorted by time";

    EXPECT_EQ(gauge->GetComponent<FixedTransform>()->fixedScale.updateType, UpdateType::LateUpdate);
    EXPECT_EQ(gauge->GetComponent<Rotator>()->RotationSpace(), engine::Space::Self);
    const MeshSwitcher* switcher = gauge->GetComponent<MeshSwitcher>();
    ASSERT_EQ(switcher->meshes.size(), 2u);
    // Mesh names resolve to primitive shapes, and the second position shows that the list order is
    // kept.
    EXPECT_EQ(switcher->meshes[1]->Shape(), engine::PrimitiveType::Cylinder);
}

TEST_F(LibraryContent, AnAuthoredSkinTakesTheAuthoredSkeleton) {
    // There are two skeletons with the same bone names, one under "Model" and one under "Skin".
    // Body starts bound to the one under "Skin", and baseSkinRenderer points at the renderer on
    // "Model", whose bones it should take over. Bone paths are written from the root object,
    // without its own name.
    content.Write("Resources/Skater.json", R"({"root": {
        "name": "Skater",
        "children": [
            {"name": "Model",
             "components": [{"type": "SkinnedMeshRenderer", "fields": {
                 "mesh": "Capsule", "rootBone": "Model/Hips", "bones": ["Model/Hips", "Model/Hips/Head"]}}],
             "children": [{"name": "Hips", "children": [{"name": "Head"}]}]},
            {"name": "Skin",
             "components": [{"type": "SkinBonesAssignment", "fields": {"baseSkinRenderer": "Model"}}],
             "children": [
                 {"name": "Body", "components": [{"type": "SkinnedMeshRenderer", "fields": {
                     "rootBone": "Skin/Hips", "bones": ["Skin/Hips", "Skin/Hips/Head"]}}]},
                 {"name": "Hips", "children": [{"name": "Head"}]}]}
        ]
    }})");
    engine::GameObject* skater =
        engine::Instantiate(engine::Resources::Load<engine::Template>("Skater"));
    ASSERT_NE(skater, nullptr) << ::testing::PrintToString(log.Messages());
    // The authored bones are replaced by the time this frame ends, so the checks have to follow
    // it.
    world.Step(1.0f / 60.0f);

    const engine::Transform* modelHips = skater->GetTransform()->Find("Model/Hips");
    const auto* body =
        skater->GetTransform()->Find("Skin/Body")->GetComponent<engine::SkinnedMeshRenderer>();
    // Pointers are compared because both skeletons have a "Hips", and a comparison by name could
    // not tell them apart.
    EXPECT_EQ(body->RootBone(), modelHips);
    // The order matters as well as the content, because skin weights refer to bones by index.
    EXPECT_EQ(body->Bones(),
              (std::vector<engine::Transform*>{skater->GetTransform()->Find("Model/Hips"),
                                               skater->GetTransform()->Find("Model/Hips/Head")}));
    // An empty log also rules out warnings about unresolved references or bones.
    EXPECT_TRUE(log.Messages().empty()) << ::testing::PrintToString(log.Messages());
}

}  // namespace
}  // namespace VarnLibrary
