#pragma once

#include <optional>

#include "tests/gameplay/GameplayTest.h"
#include "tests/gameplay/RecordLog.h"
#include "tests/gameplay/ScriptedPresser.h"

namespace game::testing {

// A first-time player's level on one of the small test tracks (tests/fixtures/TrackStages):
// it starts at boot, with a presser at the HUD's place.
class TrackStageTest : public GameplayTest {
  protected:
    enum TestTrack { kGrading = 0, kCapped = 1, kLongRun = 2, kHiddenLane = 3, kMelons = 4 };

    void Play(TestTrack track, std::optional<float> delay, std::optional<int> move = std::nullopt);
    // Steps until the player's skater has skated past z.
    void SkateTo(float z);

    ContentOverlay content{"TrackStages"};
    RecordLog log;
    ScriptedPresser* presser = nullptr;
};

}  // namespace game::testing
