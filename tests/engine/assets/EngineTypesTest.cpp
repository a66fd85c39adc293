/*
 * Checks that the registered engine types can be authored in JSON: component fields, references
 * between objects, shared materials, animator controllers and the errors for broken input. The
 * fixture registers the types and writes three linked files: a template, the material it names and
 * a controller. Tests load a template, instantiate it into the current world and compare the
 * components' getters with the authored values. The animator test also steps the world, and the
 * last one writes broken files that must fail with an exact location.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/assets/ContentFolder.h"

namespace engine {
namespace {

// References to other objects are paths from the root, in the form `Get` uses, such as
// "Hud/Volume/Fill"; the field's type picks the component there. Some fields are left out on
// purpose of the checks below, which expect their defaults: the sphere's isTrigger, the scroll
// view's vertical, the fitter's horizontalFit and two sides of the padding. When changing a value
// here, change its expectation in the first test as well.
const char* const kRink = R"({"root": {
    "name": "Rink",
    "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 1, 0], "size": [2, 3, 4]}},
        {"type": "Rigidbody", "fields": {"mass": 2.5, "drag": 0.3, "angularDrag": 0.5,
            "useGravity": false, "isKinematic": true, "constraints": "FreezeRotation"}}],
    "children": [
        {"name": "Puck", "components": [
            {"type": "SphereCollider", "fields": {"radius": 0.75}},
            {"type": "CapsuleCollider", "fields": {"radius": 0.25, "height": 3, "direction": 2}},
            {"type": "NavMeshAgent", "fields": {"radius": 0.4}},
            {"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
            {"type": "MeshRenderer", "fields": {"material": "Materials/Ice"}},
            {"type": "ParticleSystem", "fields": {"duration": 2, "loop": false,
                "playOnAwake": false, "startLifetime": 0.5}}]},
        {"name": "Goal", "components": [{"type": "MeshRenderer", "fields": {"material": "Materials/Ice"}}]},
        {"name": "View", "components": [
            {"type": "Camera", "fields": {"fieldOfView": 45, "clearFlags": "SolidColor",
                "backgroundColor": [0.1, 0.2, 0.3], "cullingMask": 5}},
            {"type": "Light", "fields": {"type": "Point", "color": [1, 0.5, 0], "intensity": 2,
                "range": 7}}]},
        {"name": "Hud", "components": [
            {"type": "RectTransform"},
            {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "worldCamera": "View",
                "planeDistance": 5, "sortingOrder": 3}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                "referenceResolution": [1080, 1920], "screenMatchMode": "Expand",
                "matchWidthOrHeight": 1}},
            {"type": "CanvasGroup", "fields": {"alpha": 0.5, "interactable": false}}],
         "children": [
            {"name": "Bar", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                    "pivot": [0.5, 1], "anchoredPosition": [0, -10], "sizeDelta": [-20, 40]}},
                {"type": "Image", "fields": {"sprite": "UI/Bar", "type": "Filled",
                    "fillAmount": 0.25, "color": [0, 1, 0], "raycastTarget": false}}]},
            {"name": "Label", "components": [
                {"type": "Text", "fields": {"text": "Score", "fontSize": 32,
                    "alignment": "MiddleCenter"}}]},
            {"name": "Play", "components": [{"type": "Button", "fields": {"interactable": false}}]},
            {"name": "Volume", "components": [
                {"type": "Slider", "fields": {"maxValue": 10, "wholeNumbers": true, "value": 7,
                    "direction": "BottomToTop", "fillRect": "Hud/Volume/Fill"}}],
             "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]}]},
            {"name": "Name", "components": [
                {"type": "InputField", "fields": {"characterLimit": 8, "text": "Skater",
                    "textComponent": "Hud/Label"}}]},
            {"name": "List", "components": [
                {"type": "ScrollRect", "fields": {"content": "Hud/List/Viewport/Rows",
                    "viewport": "Hud/List/Viewport", "horizontal": false,
                    "movementType": "Unrestricted", "decelerationRate": 0.5}}],
             "children": [{"name": "Viewport",
                "components": [{"type": "RectTransform"}, {"type": "RectMask2D"}],
                "children": [{"name": "Rows", "components": [
                    {"type": "RectTransform"},
                    {"type": "VerticalLayoutGroup", "fields": {"padding": {"left": 4, "top": 2},
                        "spacing": 6, "childControlWidth": false}},
                    {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
                    "children": [{"name": "Row", "components": [
                        {"type": "LayoutElement", "fields": {"preferredHeight": 30,
                            "ignoreLayout": true}}]}]}]}]}]}]}})";

// Extra shader values are lists of name and value pairs, read back by name. No file is written for
// the texture: the test compares its name as text. The texture entry has an offset but no scale,
// so the scale must come out as one.
const char* const kIce = R"({"type": "Material", "fields": {
    "shader": "Frostline/Ice", "color": [0.8, 0.9, 1],
    "colors": [{"name": "_EmissionColor", "value": [0, 0.1, 0.2]}],
    "floats": [{"name": "_Glossiness", "value": 0.75}],
    "textures": [{"name": "_MainTex", "texture": "Textures/Ice", "offset": [0.5, 0]}]}})";

const char* const kSkaterController = R"({"type": "AnimatorController", "fields": {
    "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Speed", "type": "Float",
                                                        "defaultValue": 1.5}],
    "states": [
        {"name": "Idle", "loop": true},
        {"name": "Leap", "duration": 0.5, "events": [
            {"time": 0.1, "functionName": "Land", "stringParameter": "ice", "intParameter": 3}]}],
    "defaultState": "Idle",
    "transitions": [
        {"from": "Idle", "to": "Leap", "conditions": [{"parameter": "Jump", "mode": "If"}]},
        {"from": "Leap", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}})";

class EngineTypes : public ::testing::Test {
  protected:
    // The material and the controller lie in subfolders, and the other files name them by that
    // path without the extension, as in "Materials/Ice".
    EngineTypes() {
        RegisterEngineTypes(TypeRegistry::Current());
        content.Write("Resources/Rink.json", kRink);
        content.Write("Resources/Materials/Ice.json", kIce);
        content.Write("Resources/Animators/Skater.json", kSkaterController);
    }

    // Has to come before `content`, whose constructor sets the asset root of the current world and
    // whose destructor resets it.
    World world;
    test::ContentFolder content;
};

// Finds a component by path below `root`, or on `root` itself when the path is null. A missing
// object or component records a failure that names the path, but doesn't stop the test: the caller
// gets null and must check before using it.
template <class T>
T* Get(GameObject* root, const char* path) {
    Transform* transform = path ? root->GetTransform()->Find(path) : root->GetTransform();
    T* component = transform ? transform->GetGameObject()->GetComponent<T>() : nullptr;
    EXPECT_TRUE(component) << (path ? path : "root");
    return component;
}

TEST_F(EngineTypes, TemplateSetsTheAuthoredFieldsOfEveryEngineComponent) {
    // In place before the load, so anything logged while the template is read or instantiated is
    // caught. The comparison with an empty list, rather than a count, prints the messages when it
    // fails.
    ScopedLogCapture log;
    GameObject* rink = Instantiate(Resources::Load<Template>("Rink"));
    ASSERT_TRUE(rink);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{});

    // All pointers are fetched before any is used, so a single run reports every missing component
    // and not just the first.
    auto* box = Get<BoxCollider>(rink, nullptr);
    auto* body = Get<Rigidbody>(rink, nullptr);
    auto* sphere = Get<SphereCollider>(rink, "Puck");
    auto* capsule = Get<CapsuleCollider>(rink, "Puck");
    auto* agent = Get<NavMeshAgent>(rink, "Puck");
    auto* filter = Get<MeshFilter>(rink, "Puck");
    auto* particles = Get<ParticleSystem>(rink, "Puck");
    auto* camera = Get<Camera>(rink, "View");
    auto* light = Get<Light>(rink, "View");
    auto* canvas = Get<Canvas>(rink, "Hud");
    auto* scaler = Get<CanvasScaler>(rink, "Hud");
    auto* group = Get<CanvasGroup>(rink, "Hud");
    auto* bar = Get<RectTransform>(rink, "Hud/Bar");
    auto* image = Get<Image>(rink, "Hud/Bar");
    auto* label = Get<Text>(rink, "Hud/Label");
    auto* button = Get<Button>(rink, "Hud/Play");
    auto* slider = Get<Slider>(rink, "Hud/Volume");
    auto* input = Get<InputField>(rink, "Hud/Name");
    auto* scroll = Get<ScrollRect>(rink, "Hud/List");
    auto* layout = Get<VerticalLayoutGroup>(rink, "Hud/List/Viewport/Rows");
    auto* fitter = Get<ContentSizeFitter>(rink, "Hud/List/Viewport/Rows");
    auto* row = Get<LayoutElement>(rink, "Hud/List/Viewport/Rows/Row");
    // `Get` only records failures, so this is what keeps the lines below from dereferencing null.
    // It also stops the test if the log check above failed, since `HasFailure` covers the whole
    // test so far.
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(Get<RectMask2D>(rink, "Hud/List/Viewport"));

    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(box->Center(), Vector3(0, 1, 0));
    EXPECT_EQ(box->Size(), Vector3(2, 3, 4));
    EXPECT_FLOAT_EQ(body->Mass(), 2.5f);
    EXPECT_FLOAT_EQ(body->Drag(), 0.3f);
    EXPECT_FLOAT_EQ(body->AngularDrag(), 0.5f);
    EXPECT_FALSE(body->UseGravity());
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(body->Constraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_FLOAT_EQ(sphere->Radius(), 0.75f);
    // Not authored for the sphere, so the default has to hold even though the box on the root is a
    // trigger.
    EXPECT_FALSE(sphere->IsTrigger());
    EXPECT_FLOAT_EQ(capsule->Radius(), 0.25f);
    EXPECT_FLOAT_EQ(capsule->Height(), 3.0f);
    // The content gives the axis as the plain number 2, which must equal this constant.
    EXPECT_EQ(capsule->Direction(), CapsuleCollider::kZAxis);
    EXPECT_FLOAT_EQ(agent->Radius(), 0.4f);

    // The field names a built-in primitive and not a file; it must give the same mesh as asking
    // for that primitive in code.
    EXPECT_EQ(filter->SharedMesh(), Mesh::Primitive(PrimitiveType::Sphere));
    EXPECT_FLOAT_EQ(particles->Duration(), 2.0f);
    EXPECT_FALSE(particles->Loop());
    EXPECT_FALSE(particles->PlayOnAwake());
    // Follows from playOnAwake being false: the system has been created but not started.
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_FLOAT_EQ(particles->StartLifetime(), 0.5f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 45.0f);
    EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->BackgroundColor(), Color(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(camera->CullingMask(), 5);
    EXPECT_EQ(light->Type(), LightType::Point);
    EXPECT_EQ(light->Color(), Color(1.0f, 0.5f, 0.0f));
    EXPECT_FLOAT_EQ(light->Intensity(), 2.0f);
    EXPECT_FLOAT_EQ(light->Range(), 7.0f);

    EXPECT_EQ(canvas->RenderMode(), RenderMode::ScreenSpaceCamera);
    // The path "View" must resolve to the camera of this very instance, the one `Get` found under
    // the same root.
    EXPECT_EQ(canvas->WorldCamera(), camera);
    EXPECT_FLOAT_EQ(canvas->PlaneDistance(), 5.0f);
    EXPECT_EQ(canvas->SortingOrder(), 3);
    EXPECT_EQ(scaler->UiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->ReferenceResolution(), Vector2(1080, 1920));
    EXPECT_EQ(scaler->MatchMode(), CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 1.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_EQ(bar->AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(bar->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(bar->Pivot(), Vector2(0.5f, 1));
    EXPECT_EQ(bar->AnchoredPosition(), Vector2(0, -10));
    EXPECT_EQ(bar->SizeDelta(), Vector2(-20, 40));
    // Compared as text; the fixture writes no file for this sprite.
    EXPECT_EQ(image->Sprite(), "UI/Bar");
    EXPECT_EQ(image->ImageType(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_EQ(image->Color(), Color(0, 1, 0));
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_EQ(label->FontSize(), 32);
    EXPECT_EQ(label->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(button->Interactable());

    EXPECT_FLOAT_EQ(slider->MaxValue(), 10.0f);
    EXPECT_TRUE(slider->WholeNumbers());
    EXPECT_FLOAT_EQ(slider->Value(), 7.0f);
    EXPECT_EQ(slider->FillDirection(), Slider::Direction::BottomToTop);
    // Fill is a child of the slider's own object, so the reference points to something that stands
    // later in the template. Were it missing, null would equal null here, but `Get` would still
    // record a failure.
    EXPECT_EQ(slider->FillRect(), Get<RectTransform>(rink, "Hud/Volume/Fill"));
    EXPECT_EQ(input->CharacterLimit(), 8);
    EXPECT_EQ(input->Text(), "Skater");
    // The label is authored with the text "Score". Because the input field names it as its text
    // component, the field's "Skater" must replace that text.
    EXPECT_EQ(input->TextComponent(), label);
    EXPECT_EQ(label->GetText(), "Skater") << "the field shows its text on its label";
    EXPECT_EQ(scroll->Content(), Get<RectTransform>(rink, "Hud/List/Viewport/Rows"));
    EXPECT_EQ(scroll->Viewport(), Get<RectTransform>(rink, "Hud/List/Viewport"));
    EXPECT_FALSE(scroll->Horizontal());
    // Only horizontal is authored, so turning it off must leave the other axis on.
    EXPECT_TRUE(scroll->Vertical());
    EXPECT_EQ(scroll->Movement(), ScrollRect::MovementType::Unrestricted);
    EXPECT_FLOAT_EQ(scroll->DecelerationRate(), 0.5f);
    // The content sets left and top; right and bottom must keep the defaults of `RectOffset`, as
    // they do in the initializer here.
    EXPECT_EQ(layout->Padding(), (RectOffset{.left = 4.0f, .top = 2.0f}));
    EXPECT_FLOAT_EQ(layout->Spacing(), 6.0f);
    EXPECT_FALSE(layout->ChildControlWidth());
    EXPECT_EQ(fitter->VerticalFit(), ContentSizeFitter::FitMode::PreferredSize);
    // Left out of the content, so it must stay unconstrained although the vertical fit is set.
    EXPECT_EQ(fitter->HorizontalFit(), ContentSizeFitter::FitMode::Unconstrained);
    EXPECT_FLOAT_EQ(row->PreferredHeight(), 30.0f);
    EXPECT_TRUE(row->IgnoreLayout());
}

TEST_F(EngineTypes, RenderersShareTheMaterialAssetTheyName) {
    GameObject* rink = Instantiate(Resources::Load<Template>("Rink"));
    ASSERT_TRUE(rink);
    auto* puck = Get<MeshRenderer>(rink, "Puck");
    auto* goal = Get<MeshRenderer>(rink, "Goal");
    // `Get` doesn't stop the test on a missing renderer, so both are checked before use.
    ASSERT_TRUE(puck && goal);

    // The template has already loaded this material, so the load must return the cached object.
    // The comparisons below are by pointer: equal values in two separate copies would fail.
    const std::shared_ptr<Material> ice = Resources::Load<Material>("Materials/Ice");
    ASSERT_TRUE(ice);
    EXPECT_EQ(puck->SharedMaterial(), ice);
    EXPECT_EQ(goal->SharedMaterial(), ice);
    EXPECT_EQ(ice->Name(), "Ice");
    EXPECT_EQ(ice->ShaderName(), "Frostline/Ice");
    EXPECT_EQ(ice->Color(), Color(0.8f, 0.9f, 1.0f));
    EXPECT_EQ(ice->GetColor("_EmissionColor"), Color(0.0f, 0.1f, 0.2f));
    EXPECT_FLOAT_EQ(ice->GetFloat("_Glossiness"), 0.75f);
    EXPECT_EQ(ice->GetTexture("_MainTex"), "Textures/Ice");
    EXPECT_EQ(ice->GetTextureOffset("_MainTex"), Vector2(0.5f, 0.0f));
    // The scale is absent from the texture entry, which sets just the offset.
    EXPECT_EQ(ice->GetTextureScale("_MainTex"), Vector2::One());

    // Done last, because it gives the puck a material of its own. The change to black is then
    // looked for through the goal, which still uses the shared asset.
    puck->GetMaterial()->SetColor(Color::Black());
    EXPECT_EQ(goal->SharedMaterial()->Color(), Color(0.8f, 0.9f, 1.0f))
        << "a renderer's own material leaves the asset alone";
}

// Keeps a copy of each event so the test can inspect them after the steps. It is added in code and
// not named in any template, so it needs no registration.
struct EventLog : Component, AnimationEventReceiver {
    std::vector<AnimationEvent> received;
    void OnAnimationEvent(const AnimationEvent& event) override { received.push_back(event); }
};

TEST_F(EngineTypes, AnimatorPlaysTheControllerAssetItNames) {
    // The animator's speed of 2 doubles clip time: each step of 1/60 s moves the clip by 1/30 s.
    // The frame counts below rest on this.
    content.Write("Resources/Skater.json", R"({"root": {"components": [
        {"type": "Animator", "fields": {"controller": "Animators/Skater", "speed": 2}}]}})");
    GameObject* skater = Instantiate(Resources::Load<Template>("Skater"));
    ASSERT_TRUE(skater);
    auto* animator = skater->GetComponent<Animator>();
    ASSERT_TRUE(animator && animator->Controller());
    // Added before the trigger is set, so it is in place when the event fires.
    auto* events = skater->AddComponent<EventLog>();

    // The loaded pointer is a temporary that ends with this statement, so the test itself doesn't
    // keep the asset loaded.
    std::weak_ptr<AnimatorControllerAsset> asset =
        Resources::Load<AnimatorControllerAsset>("Animators/Skater");
    // The animator hands out the controller, not the asset; `Of` leads from one back to the other.
    // The locked pointer is a temporary too, so no reference is left for the sweep that follows.
    EXPECT_EQ(AnimatorControllerAsset::Of(animator->Controller()), asset.lock());
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(asset.lock() && asset.lock()->IsAlive())
        << "kept loaded while the animator plays it";
    EXPECT_EQ(animator->Controller()->name, "Skater");
    EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);
    // The default of the controller parameter called "Speed", which is separate from the
    // animator's own speed of 2 checked above.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // The trigger takes effect in the next step, so the state is checked after one frame and not
    // at once.
    animator->SetTrigger("Jump");
    world.Step(1.0f / 60);
    EXPECT_EQ(animator->CurrentStateName(), "Leap");
    // This passes the event at 0.1 but stays short of the 0.5 length, so exactly one event is due
    // and the state is still Leap.
    for (int frame = 0; frame < 6; ++frame) {  // 0.2 s of the clip at speed 2
        world.Step(1.0f / 60);
    }
    ASSERT_EQ(events->received.size(), 1u);
    EXPECT_EQ(events->received[0].functionName, "Land");
    EXPECT_EQ(events->received[0].stringParameter, "ice");
    EXPECT_EQ(events->received[0].intParameter, 3);
    // With the six frames before, that makes 21 steps, or 21 / 60 * 2 = 0.7 s of the clip, which
    // is past its 0.5 s. An exit time of 1 therefore means one full clip length; as seconds it
    // wouldn't have been reached. The trigger must also have been used up, or Idle would leave for
    // Leap again.
    for (int frame = 0; frame < 15; ++frame) {
        world.Step(1.0f / 60);
    }
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "back after the exit time";

    // Drops the hold that kept the asset through the first sweep, so the second one must free it.
    animator->SetController(nullptr);
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(asset.expired());
}

// One case of the table below: content that must fail to load, and two pieces of the expected
// error.
struct BrokenInput {
    // Also gives the name to load, which is the part before the first dot.
    const char* file;  // below Resources/
    const char* text;
    // Slash-separated path from the top of the file to the faulty value, with list entries counted
    // from 0.
    const char* jsonPath;
    // A part of the message is enough, since it is searched for and not compared whole.
    const char* reason;
};

TEST_F(EngineTypes, BrokenFieldsNameTheFileAndTheJsonPath) {
    // Paths start at /root for templates and at /fields for other assets. The two wrong-type cases
    // point at files the fixture wrote, "Rink" and "Materials/Ice": these load well, but as
    // another type than the field wants. Reasons are matched letter for letter, so rewording a
    // message in the engine means changing it here.
    const BrokenInput inputs[] = {
        {"LightType.json",
         R"({"root": {"components": [{"type": "Light", "fields": {"type": "Laser"}}]}})",
         "/root/components/0/fields/type",
         R"(expected a LightType name (Spot, Directional, Point), got a string "Laser")"},
        {"MeshName.json",
         R"({"root": {"components": [{"type": "MeshFilter", "fields": {"mesh": "Donut"}}]}})",
         "/root/components/0/fields/mesh", "expected a PrimitiveType name"},
        {"BoxSize.json",
         R"({"root": {"components": [{"type": "BoxCollider", "fields": {"size": 2}}]}})",
         "/root/components/0/fields/size", "expected a Vector3 [x, y, z], got a number"},
        {"NotAMaterial.json",
         R"({"root": {"components": [{"type": "MeshRenderer", "fields": {"material": "Rink"}}]}})",
         "/root/components/0/fields/material", "'Rink' is a Template, not a Material"},
        {"NotAController.json",
         R"({"root": {"components": [{"type": "Animator",
             "fields": {"controller": "Materials/Ice"}}]}})",
         "/root/components/0/fields/controller", "is a Material, not a AnimatorController"},
        {"Gloss.json",
         R"({"type": "Material", "fields": {"floats": [{"name": "_Glossiness", "value": "high"}]}})",
         "/fields/floats/0/value", R"(expected a number, got a string "high")"},
        {"Mode.json",
         R"({"type": "AnimatorController", "fields": {"transitions": [
             {"to": "Idle", "conditions": [{"parameter": "Jump", "mode": "When"}]}]}})",
         "/fields/transitions/0/conditions/0/mode", "expected a AnimatorConditionMode name"},
    };
    for (const BrokenInput& input : inputs) {
        // Adds the file name to any failure in this round, as all cases share the same checks.
        SCOPED_TRACE(input.file);
        content.Write(std::string("Resources/") + input.file, input.text);
        // Created anew for each case, so the count at the end covers this file alone.
        ScopedLogCapture log;
        // "LightType.json" becomes "LightType", the form that loading expects.
        const std::string name =
            std::string(input.file).substr(0, std::string(input.file).find('.'));
        // Asking for the base type lets one call serve templates, materials and controllers, and
        // rules out a mismatch with the requested type as the cause of the failure.
        const LoadResult<Asset> result = Resources::TryLoad<Asset>(name);
        EXPECT_FALSE(result);
        // For the first case this gives "Resources/LightType.json: /root/components/0/fields/type:
        // ". Searching for the joined text checks that file and path stand together and in this
        // order.
        const std::string located =
            std::string("Resources/") + input.file + ": " + input.jsonPath + ": ";
        EXPECT_NE(result.error.find(located), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(input.reason), std::string::npos) << result.error;
        // The error is both returned and logged, and logged just once, even where a reference
        // inside a template is what failed.
        EXPECT_EQ(log.Messages().size(), 1u);
    }
}

}  // namespace
}  // namespace engine
