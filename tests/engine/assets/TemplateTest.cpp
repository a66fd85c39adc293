/*
 * Instantiates templates from JSON and checks the resulting objects: their references, pose,
 * nested templates and overrides, and the point at which their hooks run. The fixture registers
 * two component types and writes a Skater and a Gem template, which the tests load through
 * Resources and pass to Instantiate. Follower records what its hooks saw, which reveals whether
 * fields were filled in time, while Gem has values that overrides can change. Further tests cover
 * how long nested templates stay loaded and what is logged when a reference or the template itself
 * is unusable.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "engine/scene/Transform.h"
#include "tests/engine/assets/ContentFolder.h"

namespace engine {
namespace {

// Holds references to an object, to a component and to a list of transforms, since each takes a
// different step from the object named in JSON to the handle's target.
struct Follower : Component {
    float speed = 0.0f;
    Handle<GameObject> target;
    Handle<Follower> partner;
    std::vector<Handle<Transform>> waypoints;

    // What the life-cycle hooks saw.
    float speedInAwake = -1.0f;
    GameObject* targetInAwake = nullptr;
    Follower* partnerInOnEnable = nullptr;

    static void Describe(TypeDescription<Follower>& type) {
        type.Field("speed", &Follower::speed)
            .Field("target", &Follower::target)
            .Field("partner", &Follower::partner)
            .Field("waypoints", &Follower::waypoints);
    }

  protected:
    // Copies the values instead of checking them here, so a test can compare them after
    // Instantiate returns.
    void Awake() override {
        speedInAwake = speed;
        targetInAwake = target.Get();
    }
    // The partner sits on another object of the same template, so a non-null value means
    // references across the hierarchy were set before the hooks ran.
    void OnEnable() override { partnerInOnEnable = partner.Get(); }
};

// A described struct used as a field, so an override can name one member, such as size, and leave
// color alone.
struct GemLook {
    float size = 1.0f;
    Color color;

    static void Describe(TypeDescription<GemLook>& type) {
        type.Field("size", &GemLook::size).Field("color", &GemLook::color);
    }
};

class Gem : public Component {
  public:
    int Value() const { return value_; }
    void SetValue(int value) { value_ = value; }
    GemLook look;
    Handle<GameObject> glow;

    static void Describe(TypeDescription<Gem>& type) {
        // The number is private, so JSON reaches it through the getter and setter, while the other
        // two are plain member fields.
        type.Property("value", &Gem::Value, &Gem::SetValue)
            .Field("look", &Gem::look)
            .Field("glow", &Gem::glow);
    }

  private:
    int value_ = 0;
};

class Templates : public ::testing::Test {
  protected:
    Templates() {
        TypeRegistry& registry = TypeRegistry::Current();
        RegisterEngineTypes(registry);
        registry.RegisterStruct<GemLook>("GemLook");
        registry.RegisterComponent<Follower>("Follower");
        registry.RegisterComponent<Gem>("Gem");
        // Shows the ways to write a reference: "Body/Hand" is a path from the template's root,
        // "#buddy" names an object by id, "." is the root itself and null is an empty handle.
        // Bench is inactive and has a speed of 1, which lets a test tell a hook that never ran
        // from one that did.
        content.Write("Resources/Skater.json", R"({"root": {
            "name": "Skater", "tag": "Player", "layer": 3,
            "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
            "components": [{"type": "Follower", "fields": {
                "speed": 4.5, "target": "Body/Hand", "partner": "#buddy",
                "waypoints": [".", "Body", null]}}],
            "children": [
                {"name": "Body", "children": [{"name": "Hand"}]},
                {"name": "Buddy", "id": "buddy",
                 "components": [{"type": "Follower", "fields": {"target": "."}}]},
                {"name": "Bench", "active": false,
                 "components": [{"type": "Follower", "fields": {"speed": 1}}]}
            ]}})");
        // Two Gem components on the root make the override's index meaningful, and the third on
        // Sparkle needs a path to be reached. The glow path is relative to this template's root,
        // wherever the template is later nested.
        content.Write("Resources/Props/Gem.json", R"({"root": {
            "name": "Gem", "transform": {"rotation": [0, 45, 0]},
            "components": [
                {"type": "Gem", "fields": {"value": 1, "look": {"size": 1, "color": "#FF0000"},
                                           "glow": "Sparkle"}},
                {"type": "Gem", "fields": {"value": 2}}],
            "children": [{"name": "Sparkle", "components": [{"type": "Gem", "fields": {"value": 3}}]}]
            }})");
    }

    World world;
    test::ContentFolder content;
};

TEST_F(Templates, EachInstanceGetsItsOwnInternalReferences) {
    const auto skater = Resources::Load<Template>("Skater");
    ASSERT_TRUE(skater);
    // Both copies come from one loaded template, so a reference resolved once and stored in the
    // template would make them share targets.
    GameObject* copies[] = {Instantiate(skater), Instantiate(skater)};

    for (GameObject* copy : copies) {
        ASSERT_TRUE(copy);
        Transform* root = copy->GetTransform();
        auto* follower = copy->GetComponent<Follower>();
        auto* buddy = root->Find("Buddy")->GetGameObject()->GetComponent<Follower>();
        ASSERT_TRUE(follower && buddy);
        EXPECT_EQ(follower->target.Get(), root->Find("Body/Hand")->GetGameObject());
        EXPECT_EQ(follower->partner.Get(), buddy);
        ASSERT_EQ(follower->waypoints.size(), 3u);
        EXPECT_EQ(follower->waypoints[0].Get(), root);
        EXPECT_EQ(follower->waypoints[1].Get(), root->Find("Body"));
        // The null entry keeps its place in the list as an empty handle, which is why the size is
        // still 3.
        EXPECT_FALSE(follower->waypoints[2]);
        // Buddy wrote "." in its own fields, yet it means the root of the template and not Buddy.
        EXPECT_EQ(buddy->target.Get(), copy);
    }
    EXPECT_NE(copies[0]->GetComponent<Follower>()->target.Get(),
              copies[1]->GetComponent<Follower>()->target.Get());
}

TEST_F(Templates, AwakeAndOnEnableSeeConfiguredFields) {
    GameObject* skater = Instantiate(Resources::Load<Template>("Skater"));
    ASSERT_TRUE(skater);
    auto* follower = skater->GetComponent<Follower>();
    EXPECT_FLOAT_EQ(follower->speedInAwake, 4.5f);
    EXPECT_EQ(follower->targetInAwake, skater->GetTransform()->Find("Body/Hand")->GetGameObject());
    EXPECT_EQ(follower->partnerInOnEnable,
              skater->GetTransform()->Find("Buddy")->GetGameObject()->GetComponent<Follower>());

    auto* bench = skater->GetTransform()->Find("Bench")->GetGameObject();
    EXPECT_FALSE(bench->ActiveSelf());
    // Bench's authored speed is 1, so -1 can only be the initial value, left because Awake did not
    // run.
    EXPECT_FLOAT_EQ(bench->GetComponent<Follower>()->speedInAwake, -1.0f)
        << "an inactive object is not awoken";
}

TEST_F(Templates, RootTakesTheAuthoredObjectAndTheRequestedPose) {
    const auto skater = Resources::Load<Template>("Skater");
    GameObject* parent = GameObject::Create("Parent");
    // Moving the parent makes local and world positions differ; with the parent at the origin, the
    // two kinds of placement below could not be told apart.
    parent->GetTransform()->SetPosition({10, 0, 0});

    // Given just a parent, the authored pose is kept as the local one, so the copy stands at (11,
    // 2, 3) in the world.
    GameObject* local = Instantiate(skater, parent->GetTransform());
    EXPECT_EQ(local->Name(), "Skater");
    EXPECT_EQ(local->Tag(), "Player");
    EXPECT_EQ(local->Layer(), 3);
    EXPECT_TRUE(local->ActiveSelf());
    EXPECT_EQ(local->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(local->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(local->GetTransform()->LocalRotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(local->GetTransform()->LocalScale(), Vector3(2, 2, 2));

    // Here position and rotation are in world space and replace the authored ones. With the parent
    // at x = 10 the local position becomes (-10, 5, 0), while the scale is still the authored one.
    GameObject* placed =
        Instantiate(skater, {0, 5, 0}, Quaternion::Euler(0, 180, 0), parent->GetTransform());
    EXPECT_EQ(placed->GetTransform()->Position(), Vector3(0, 5, 0));
    EXPECT_EQ(placed->GetTransform()->Rotation(), Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(placed->GetTransform()->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(Templates, NestedTemplatesTakeTheirOverrides) {
    // An override without a path applies to the nested template's root, and one without an index
    // to the first component of that type; index 1 picks the second Gem. The third entry changes
    // both the object Sparkle and its component. Components and children beside the overrides are
    // added to the instance. The Follower's path starts at the Stage root and uses the new name
    // BigGem, not the template's own name.
    content.Write("Resources/Stage.json", R"({"root": {"name": "Stage", "children": [
        {"template": "Props/Gem", "name": "BigGem", "transform": {"position": [5, 0, 0]},
         "overrides": [
             {"component": "Gem", "fields": {"look": {"size": 3}}},
             {"component": "Gem", "index": 1, "fields": {"value": 50}},
             {"path": "Sparkle", "active": false, "component": "Gem", "fields": {"value": 7}}],
         "components": [{"type": "Follower", "fields": {"target": "BigGem/Sparkle"}}],
         "children": [{"name": "Extra"}]},
        {"template": "Props/Gem"}
    ]}})");
    GameObject* stage = Instantiate(Resources::Load<Template>("Stage"));
    ASSERT_TRUE(stage);
    Transform* big = stage->GetTransform()->Find("BigGem");
    Transform* plain = stage->GetTransform()->Find("Gem");
    ASSERT_TRUE(big && plain);

    EXPECT_EQ(big->LocalPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(big->LocalRotation(), Quaternion::Euler(0, 45, 0)) << "not overridden, kept";
    auto gems = big->GetGameObject()->GetComponents<Gem>();
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_EQ(gems[0]->Value(), 1);
    EXPECT_FLOAT_EQ(gems[0]->look.size, 3.0f);
    // The override gave only a size, so the color is still the #FF0000 of the template.
    EXPECT_EQ(gems[0]->look.color, Color::Red()) << "struct members merge";
    EXPECT_EQ(gems[1]->Value(), 50);
    Transform* sparkle = big->Find("Sparkle");
    EXPECT_FALSE(sparkle->GetGameObject()->ActiveSelf());
    EXPECT_EQ(sparkle->GetGameObject()->GetComponent<Gem>()->Value(), 7);
    EXPECT_EQ(gems[0]->glow.Get(), sparkle->GetGameObject())
        << "the nested template's own reference lands in this instance";
    EXPECT_EQ(big->GetGameObject()->GetComponent<Follower>()->target.Get(),
              sparkle->GetGameObject());
    EXPECT_TRUE(big->Find("Extra"));

    // The second nesting has no overrides. Its original values show that the changes to BigGem
    // went to that instance and not to the shared template.
    auto plainGems = plain->GetGameObject()->GetComponents<Gem>();
    ASSERT_EQ(plainGems.size(), 2u);
    EXPECT_EQ(plainGems[1]->Value(), 2);
    EXPECT_FLOAT_EQ(plainGems[0]->look.size, 1.0f);
    EXPECT_TRUE(plain->Find("Sparkle")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(plainGems[0]->glow.Get(), plain->Find("Sparkle")->GetGameObject());
}

TEST_F(Templates, NestedTemplatesStayLoadedWhileATemplateNestingThemIs) {
    content.Write(
        "Resources/Stage.json",
        R"({"root": {"children": [{"template": "Props/Gem"}, {"template": "Props/Gem"}]}})");
    auto stage = Resources::Load<Template>("Stage");
    // The weak pointer does not keep the gem alive, and the shared pointer returned by Load is
    // gone at the end of the statement. Whatever survives the unload is therefore held through
    // stage.
    std::weak_ptr<Template> gem = Resources::Load<Template>("Props/Gem");
    Resources::UnloadUnusedAssets();
    ASSERT_FALSE(gem.expired());
    EXPECT_EQ(Resources::Load<Template>("Props/Gem"), gem.lock())
        << "a second stage nesting the gem finds the loaded one";

    // After the reset, one call has to release the stage and also the gem that only the stage was
    // holding.
    stage.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(gem.expired()) << "unloaded with the last template nesting it";
}

TEST_F(Templates, ReferenceToAnObjectWithoutTheComponentIsLoggedAndLeftEmpty) {
    // Body exists, so the path itself is valid and the template still loads; a path to no object
    // at all would fail the load. Only the Follower that the handle needs is absent.
    content.Write("Resources/Lonely.json", R"({"root": {
        "components": [{"type": "Follower", "fields": {"partner": "Body"}}],
        "children": [{"name": "Body"}]}})");
    // The capture covers both the load and the instantiation, and the single message still names
    // the file and JSON path of the reference.
    ScopedLogCapture log;
    GameObject* lonely = Instantiate(Resources::Load<Template>("Lonely"));
    ASSERT_TRUE(lonely);
    EXPECT_FALSE(lonely->GetComponent<Follower>()->partner);
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_NE(log.Messages()[0].find("Resources/Lonely.json: /root/components/0/fields/partner: "
                                     "the object 'Body' has no Follower"),
              std::string::npos)
        << log.Messages()[0];
}

TEST_F(Templates, InstantiatingNothingIsAnError) {
    ScopedLogCapture log;
    // A failed Load returns null, so passing its result straight to Instantiate ends here: a null
    // object and one log entry instead of a crash.
    EXPECT_EQ(Instantiate(nullptr), nullptr);
    EXPECT_EQ(log.Capture().Entries().size(), 1u);
}

}  // namespace
}  // namespace engine
