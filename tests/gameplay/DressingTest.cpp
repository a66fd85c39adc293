/*
 * Spawns small props from a fixture folder and checks how each moves, lights, paints or bursts.
 * The fixture points the asset root at that folder and seeds the random source, then offers
 * helpers to spawn a prop, step game time and reach children and materials. Some effects are
 * expected as soon as a prop is instantiated, others after a step, and the tests step or don't
 * step accordingly. Material checks compare pointers, which tells a shared asset from a private
 * copy. The melon stage test at the end uses a full track level instead.
 */
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetFolders.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/input/InputState.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "game/RegisterGame.h"
#include "gameplay/dressing/Floater.h"
#include "gameplay/dressing/Melon.h"
#include "gameplay/dressing/RandomMeshActivator.h"
#include "gameplay/dressing/RinkRandomAudience.h"
#include "tests/core/GameTest.h"
#include "tests/gameplay/TrackStageTest.h"

namespace game::testing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RenderSettings;
using engine::Vector3;

// The dressing props of tests/fixtures/Dressing, each watched over game time.
class DressingTest : public GameTest {
  protected:
    DressingTest() {
        RegisterGame(world);
        // The fixture folder is found relative to the default root: tests/fixtures/Dressing lies
        // beside that root, under the same parent. It must be set before the first Spawn, which
        // loads by a name relative to it.
        engine::AssetFolders::SetRoot(engine::AssetFolders::DefaultRoot().parent_path() / "tests" /
                                      "fixtures" / "Dressing");
        // A fixed seed makes the random draws repeat, so the statistical and phase checks below
        // give the same answer on each run.
        engine::Random::InitState(11);
    }

    GameObject* Spawn(const std::string& prop) {
        GameObject* root =
            engine::Instantiate(engine::Resources::Load<engine::Template>("Props/" + prop));
        // Non-fatal, so a null root is still handed back to the test.
        EXPECT_NE(root, nullptr) << prop;
        return root;
    }
    void StepSeconds(float seconds) {
        // Rounded rather than truncated: a quotient that comes out as 599.9999 through float error
        // still gives 600 frames, not 599.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame) {
            world.Step(kFrame);
        }
    }
    static GameObject* Child(GameObject* root, const char* path) {
        // The path is relative to the root and may go several levels down, as in "Whole/Splash".
        engine::Transform* found = root->GetTransform()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }
    static const std::shared_ptr<engine::Material>& MaterialOf(GameObject* object) {
        return object->GetComponent<engine::MeshRenderer>()->SharedMaterial();
    }
    static std::shared_ptr<engine::Material> Asset(const std::string& name) {
        // Tests compare this pointer with the one on a renderer, which works because loading the
        // same name again yields the same material object.
        return engine::Resources::Load<engine::Material>("Materials/" + name);
    }
};

TEST_F(DressingTest, FloatersBobAroundTheirRestHeightOutOfStepAndNeverSideways) {
    GameObject* root = Spawn("Floaters");
    GameObject* floaters[] = {Child(root, "A"), Child(root, "B")};
    world.Step(kFrame);
    float widestGap = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
        world.Step(kFrame);
        // Read after the step, since the expected height has to use the same time that the floater
        // used.
        const float time = engine::Time::GameTime();
        for (GameObject* object : floaters) {
            const Floater* floater = object->GetComponent<Floater>();
            const Vector3 position = object->GetTransform()->Position();
            // A sine around height 1 with amplitude 0.5 and angular speed 2. When time plus offset
            // is 0.785, the sine is 1 and y is 1.5; over a cycle the height stays between 0.5 and
            // 1.5.
            EXPECT_NEAR(position.y, 1.0f + 0.5f * std::sin(2.0f * (time + floater->TimeOffset())),
                        1e-4f);
            EXPECT_FLOAT_EQ(position.z, 5.0f);
        }
        EXPECT_FLOAT_EQ(floaters[0]->GetTransform()->Position().x, -2.0f);
        // The two curves cross now and then, so a single frame could show no gap even with
        // different phases. The largest gap over the run is what tells them apart.
        widestGap = std::max(widestGap, std::abs(floaters[0]->GetTransform()->Position().y -
                                                 floaters[1]->GetTransform()->Position().y));
    }
    EXPECT_GT(widestGap, 0.1f) << "each floater draws its own phase";
}

TEST_F(DressingTest, ARandomModelPropShowsExactlyOneOfItsModelsEachAboutAThirdOfTheTime) {
    // With 600 props each model is expected about 200 times. The tolerance of 0.08 allows 152 to
    // 248, roughly four standard deviations, so an even draw passes comfortably while a biased one
    // stands out.
    constexpr int kProps = 600;
    std::map<std::string, int> shown;
    GameObject* reported = nullptr;
    for (int prop = 0; prop < kProps; ++prop) {
        GameObject* root = Spawn("RandomModels");
        if (prop == 0) {
            // Set before the first step, because the model is picked during it. Only the first
            // prop reports, which is enough to check what the callback receives.
            root->GetComponent<RandomMeshActivator>()->OnRandomMeshActivation() =
                [&](GameObject* model) { reported = model; };
        }
    }
    world.Step(kFrame);
    for (GameObject* root : world.RootObjects()) {
        int active = 0;
        for (engine::Transform* model : root->GetTransform()->Children()) {
            if (model->GetGameObject()->ActiveSelf()) {
                ++active;
                ++shown[model->Name()];
            }
        }
        EXPECT_EQ(active, 1) << "the authored activity does not matter";
    }
    ASSERT_NE(reported, nullptr);
    EXPECT_TRUE(reported->ActiveSelf()) << "the callback gets the model shown";
    for (const char* model : {"Tree", "Rock", "Lamp"}) {
        // A model that was not shown at all has no entry, and the lookup then yields 0, which
        // fails the check as it should.
        EXPECT_NEAR(shown[model] / static_cast<double>(kProps), 1.0 / 3.0, 0.08) << model;
    }
}

TEST_F(DressingTest, ATextureScrollsWithTheGameClockOnItsOwnMaterialOnly) {
    GameObject* root = Spawn("Scroller");
    StepSeconds(10.0f);
    const auto& scrolling = MaterialOf(Child(root, "Scrolling"));
    // Ten seconds move the offset by 1, so the texture scrolls 0.1 per second along x.
    EXPECT_NEAR(scrolling->GetTextureOffset("_MainTex").x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scrolling->GetTextureOffset("_MainTex").y, 0.0f);
    // The still prop uses the Banner asset itself. That pointer and the asset's zero offset
    // together show that the scrolling happened on a copy.
    EXPECT_EQ(MaterialOf(Child(root, "Still")), Asset("Banner"));
    EXPECT_EQ(Asset("Banner")->GetTextureOffset("_MainTex"), engine::Vector2());
}

// Each stage family brings its lighting; what a stage leaves switched off stays as it was,
// except fog, which a stage without it switches off.
TEST_F(DressingTest, EachLightingSetsWhatItsSwitchesNameAsItsStageIsEnabled) {
    GameObject* dusk = Spawn("LightingDusk");
    // No step comes between spawning and checking: the lighting has to be applied while the prop
    // is being instantiated.
    EXPECT_EQ(RenderSettings::Skybox(), Asset("Sky"));
    EXPECT_EQ(RenderSettings::AmbientMode(), engine::AmbientMode::Trilight);
    EXPECT_EQ(RenderSettings::AmbientSkyColor(), *Color::FromHex("#FF8040"));
    EXPECT_EQ(RenderSettings::AmbientEquatorColor(), *Color::FromHex("#804020"));
    EXPECT_EQ(RenderSettings::AmbientGroundColor(), *Color::FromHex("#201008"));
    EXPECT_TRUE(RenderSettings::Fog());
    EXPECT_EQ(RenderSettings::FogMode(), engine::FogMode::Linear);
    EXPECT_EQ(RenderSettings::FogColor(), *Color::FromHex("#C08060"));
    EXPECT_FLOAT_EQ(RenderSettings::FogStartDistance(), 40.0f);
    EXPECT_FLOAT_EQ(RenderSettings::FogEndDistance(), 400.0f);
    // The fog mode decides which numbers are taken over: linear fog sets the start and end
    // distances, exponential fog the density.
    const float density = RenderSettings::FogDensity();
    EXPECT_NE(density, 0.5f) << "linear fog leaves the density alone";
    EXPECT_EQ(Child(dusk, "Sun")->GetComponent<engine::Light>()->Color(),
              *Color::FromHex("#FFC080"));

    // Spawned on top of the dusk settings without a reset, so values left over from dusk, such as
    // the start distance of 40, reveal what the night lighting did not touch.
    GameObject* night = Spawn("LightingNight");
    EXPECT_EQ(RenderSettings::AmbientMode(), engine::AmbientMode::Flat);
    EXPECT_EQ(RenderSettings::AmbientLight(), *Color::FromHex("#101840"));
    EXPECT_EQ(RenderSettings::FogMode(), engine::FogMode::Exponential);
    EXPECT_FLOAT_EQ(RenderSettings::FogDensity(), 0.02f);
    EXPECT_FLOAT_EQ(RenderSettings::FogStartDistance(), 40.0f)
        << "exponential fog leaves the distances alone";
    EXPECT_EQ(RenderSettings::Skybox(), Asset("Sky")) << "the sky switch is off";
    EXPECT_EQ(Child(night, "Sun")->GetComponent<engine::Light>()->Color(), Color::White());

    Spawn("LightingPlain");
    EXPECT_FALSE(RenderSettings::Fog());
    // Still flat from the night before, since the plain lighting changes the fog but not the
    // ambient mode.
    EXPECT_EQ(RenderSettings::AmbientMode(), engine::AmbientMode::Flat);
}

TEST_F(DressingTest, AnAudienceBlockTintsACopyOfItsMaterialAndLeavesTheSharedOneAlone) {
    GameObject* root = Spawn("Audience");
    world.Step(kFrame);
    const auto& tinted = MaterialOf(Child(root, "Tinted"));
    ASSERT_NE(tinted, Asset("Stone"));
    // Blending red (1, 0, 0) with blue (0, 0, 1) keeps red plus blue at 1 wherever the blend
    // falls: a quarter of the way gives 0.75 and 0.25. The check therefore holds for any random
    // draw.
    EXPECT_FLOAT_EQ(tinted->Color().r + tinted->Color().b, 1.0f) << "between red and blue";
    EXPECT_FLOAT_EQ(tinted->Color().g, 0.0f);
    EXPECT_EQ(MaterialOf(Child(root, "Plain")), Asset("Stone"));
    EXPECT_EQ(Asset("Stone")->Color(), Color(0.5f, 0.5f, 0.5f, 1.0f));

    Child(root, "Tinted")->GetComponent<RinkRandomAudience>()->SelectRandomMaterial();
    // The material is looked up again, because the selection replaces the one on the renderer.
    EXPECT_EQ(MaterialOf(Child(root, "Tinted")), Asset("Brick"));
}

TEST_F(DressingTest, PulsesPunchEveryIntervalSwellInCyclesAndNudgeOnSpace) {
    GameObject* root = Spawn("Pulses");
    engine::Transform* punched = Child(root, "Punched")->GetTransform();
    engine::Transform* bouncy = Child(root, "Bouncy")->GetTransform();
    engine::Transform* nudged = Child(root, "Nudged")->GetTransform();

    // The seconds at which the punched sign is not at rest.
    std::vector<float> swollen;
    for (int frame = 0; frame < 150; ++frame) {
        world.Step(kFrame);
        // An exact comparison, so the scale must return to precisely one after a punch, or the
        // rest of the interval counts as swollen.
        if (punched->LocalScale() != Vector3::One()) {
            swollen.push_back(engine::Time::GameTime());
        }
    }
    ASSERT_FALSE(swollen.empty());
    EXPECT_NEAR(swollen.front(), 1.0f, 2 * kFrame) << "the first punch comes after an interval";
    for (float at : swollen) {
        // The remainder is the time since the last whole second, when a punch begins. A sample at
        // 2.15 gives 0.15 and passes; one at 1.5 gives 0.5 and fails, as a punch lasts 0.2 s.
        const float intoPunch = std::fmod(at, 1.0f);
        EXPECT_LE(intoPunch, 0.2f + 2 * kFrame) << "at rest between punches, seen at " << at;
    }
    EXPECT_NEAR(swollen.back(), 2.2f, 2 * kFrame) << "the second punch";

    // The swell restarts from the authored scale every half second, easing in.
    for (int frame = 0; frame < 120; ++frame) {
        world.Step(kFrame);
        const float scale = bouncy->LocalScale().x;
        // The authored scale is 2 and the swell adds up to 1. The small margins are for float
        // rounding.
        EXPECT_GE(scale, 2.0f - 1e-4f);
        EXPECT_LE(scale, 3.0f + 1e-4f);
    }

    const Vector3 rest = nudged->LocalPosition();
    // The key goes down before the step that should see it and up straight after, so it is a
    // single short press. The offset is then sampled while the nudge is under way, and again once
    // it should have returned to rest.
    world.Service<engine::InputState>().InjectKeyDown(engine::KeyCode::Space);
    world.Step(kFrame);
    world.Service<engine::InputState>().InjectKeyUp(engine::KeyCode::Space);
    StepSeconds(0.05f);
    const Vector3 away = nudged->LocalPosition() - rest;
    EXPECT_GT(away.x, 0.1f) << "along its own forward, turned to +x";
    EXPECT_NEAR(away.z, 0.0f, 1e-4f);
    StepSeconds(0.25f);
    EXPECT_LT(Vector3::Distance(nudged->LocalPosition(), rest), 1e-4f);
}

TEST_F(DressingTest, AMelonBurstsItsPiecesApartWithASplashAndOneWithoutPiecesShowsNone) {
    GameObject* root = Spawn("Melons");
    world.Step(kFrame);
    GameObject* whole = Child(root, "Whole");
    whole->GetComponent<Melon>()->Explosion();
    Child(root, "Empty")->GetComponent<Melon>()->Explosion();
    EXPECT_TRUE(Child(root, "Whole/Splash")->ActiveSelf());
    // The melon without pieces got the same call, so its splash staying off is a result of
    // Explosion and not of being left alone.
    EXPECT_FALSE(Child(root, "Empty/Splash")->ActiveSelf());

    // The velocities are read after a step, so they include the blast and one step of gravity.
    world.Step(kFrame);
    const auto velocity = [&](const char* piece) {
        auto* body = Child(whole, piece)->GetComponent<engine::Rigidbody>();
        // A kinematic body would not respond to the blast, so each piece must have been turned
        // dynamic first.
        EXPECT_FALSE(body->IsKinematic()) << piece;
        return body->Velocity();
    };
    EXPECT_LT(velocity("Left").x, -1.0f);
    EXPECT_GT(velocity("Right").x, 1.0f);
    EXPECT_GT(velocity("Top").y, 1.0f) << "the blast outweighs a step of gravity";
}

TEST_F(DressingTest, AStageBackgroundPaintsItsBuildingsAndBackdropAndNothingElse) {
    GameObject* root = Spawn("Backdrop");
    // Checked straight after spawning, with no step, so the painting has to be part of the
    // instantiation. The ground, still in Stone, is the control.
    EXPECT_EQ(MaterialOf(Child(root, "Tower")), Asset("Brick"));
    EXPECT_EQ(MaterialOf(Child(root, "Hall")), Asset("Brick"));
    EXPECT_EQ(MaterialOf(Child(root, "Backdrop")), Asset("Sky"));
    EXPECT_EQ(MaterialOf(Child(root, "Ground")), Asset("Stone"));
}

class MelonStageTest : public TrackStageTest {
  protected:
    // Whether each piece of the melon on that obstacle has burst: turned dynamic.
    std::vector<bool> Burst(const char* obstacle) {
        std::vector<bool> burst;
        const Melon* melon = engine::FindObjectOfType<Melon>();
        for (const Melon* found : engine::FindObjectsOfType<Melon>()) {
            // A melon is identified by the name of its direct parent, the obstacle. If no parent
            // matches, the melon found first is used, so pass a name that exists on the stage.
            if (found->GetTransform()->Parent()->Name() == obstacle) {
                melon = found;
            }
        }
        for (const auto* body : melon->GetComponentsInChildren<engine::Rigidbody>()) {
            burst.push_back(!body->IsKinematic());
        }
        return burst;
    }
};

// The partner passing its lane and the player's prompt leave a melon whole; the player's
// crash through the obstacle bursts it, and only that obstacle's.
TEST_F(MelonStageTest, AMelonBurstsOnlyWhenThePlayerCrashesThroughItsObstacle) {
    Play(kMelons, 0.1f);
    // By 58 the partner has made its move but the player has not yet hit Jump0; by 61 it has. The
    // stops at 61 and 101 likewise bracket the crash through Crouch1.
    SkateTo(58.0f);
    ASSERT_EQ(log.Only("MoveStarted Partner").size(), 1u) << "the partner did its move";
    // The expected list also fixes the number of pieces at four, so a missing body fails the
    // comparison too.
    EXPECT_EQ(Burst("Jump0"), std::vector<bool>(4, false));
    SkateTo(61.0f);
    EXPECT_EQ(Burst("Jump0"), std::vector<bool>(4, true));
    EXPECT_EQ(Burst("Crouch1"), std::vector<bool>(4, false));
    SkateTo(101.0f);
    EXPECT_EQ(Burst("Crouch1"), std::vector<bool>(4, true));
}

}  // namespace
}  // namespace game::testing
