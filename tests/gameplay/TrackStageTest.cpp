/*
 * Starts a test track with a scripted presser at the HUD's place and steps it on until the skater
 * has come far enough.
 */
#include "tests/gameplay/TrackStageTest.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/Player.h"

namespace game::testing {

void TrackStageTest::Play(TestTrack track, std::optional<float> delay, std::optional<int> move) {
    store->SetInt("TrackLevelIndex", track);
    ASSERT_TRUE(driver.LoadScene("Game"));
    // Has to exist before the frame stepped below, which prepares the level.
    presser = engine::GameObject::Create("HUD")->AddComponent<ScriptedPresser>(delay, move);
    log.Arm();
    driver.StepFrames(1);
    ASSERT_NE(GetPlayer(), nullptr);
}

void TrackStageTest::SkateTo(float z) {
    const Player* player = GetPlayer();
    StepUntil([&] { return player->GetTransform()->Position().z >= z; }, 30.0f, "skate");
}

}  // namespace game::testing
