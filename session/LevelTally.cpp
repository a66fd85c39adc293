/*
 * Builds a LevelSummary for each level by listening to the game's published events and to the ad
 * kit. Events fill current_ while phase_ moves from Preparing to Skating to Landed, which decides
 * how a payment is booked and when the clock is read. Completion adds the stored balance, upgrades
 * and unlocks, appends the summary to ended_ and starts a blank one.
 */
#include "session/LevelTally.h"

#include <cstddef>
#include <string_view>
#include <variant>

#include "core/PrefsManager.h"
#include "core/Strings.h"
#include "engine/kits/AdMediation.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/LevelDatabase.h"
#include "gameplay/Obstacle.h"
#include "gameplay/SkateBaseActivity.h"
#include "gameplay/Stage.h"

namespace session {
namespace {

// Joins several lambdas into one overload set for std::visit; the using declaration makes their
// call operators compete as overloads.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// A level without a database, or of a type other than these two, is reported as None.
std::string KindOf(const SkateBaseActivity& level) {
    const auto& database = level.LevelDatabase();
    if (!database) {
        return "None";
    }
    switch (database->DBLevelType()) {
        case LevelDatabase::LevelType::Track:
            return "Track";
        case LevelDatabase::LevelType::Rink:
            return "Rink";
        default:
            return "None";
    }
}

// Owned skins and tricks, counted from their stored unlock states.
int Owned(std::string_view prefix) {
    constexpr int kUnlocked = 2;
    int owned = 0;
    for (const auto& [key, value] : engine::PlayerPrefs::Store()->Values()) {
        const auto* state = std::get_if<std::int32_t>(&value);
        // The pointer is null for a value of another type, so it is tested before being read; the
        // bool result then adds 0 or 1.
        owned += key.starts_with(prefix) && state && *state == kUnlocked;
    }
    return owned;
}

}  // namespace

LevelTally::LevelTally(engine::World& world) : world_(world) {
    auto& published = GameEvents::RecordPublished();
    const auto handler =
        published.Add([this](const GameEvents::RecordRef& record) { OnRecord(record); });
    // The handler captures this and must not outlive the tally, so its removal is handed to
    // records_.
    records_ = engine::Subscription([&published, handler] { published.Remove(handler); });
    const auto& ads = world.Service<engine::AdMediation>();
    rewarded_ = ads.RewardedAds().RewardReceived().Subscribe(
        [this](const auto&) { ++current_.rewardedVideos; });
    interstitials_ = ads.Interstitials().Displayed().Subscribe(
        [this](const auto&) { ++current_.interstitials; });
}

void LevelTally::OnRecord(const GameEvents::RecordRef& record) {
    using E = GameEvents;
    // An event type with its own handler picks that one over the generic lambda at the end, which
    // ignores the rest.
    std::visit(
        Overloaded{
            [this](const E::ActivityPrepare*) {
                // Starts from blank, dropping whatever was gathered since the last Finish. With
                // three levels completed, this one is number 4.
                current_ = LevelSummary{};
                current_.level = GameSystem::PrefsManager::LevelsCompleted() + 1;
                phase_ = Phase::Preparing;
                gradedMove_ = -1;
            },
            [this](const E::ActivityPrepareComplete* prepared) {
                const auto* level =
                    dynamic_cast<const SkateBaseActivity*>(prepared->Activity.Get());
                // An activity of another type, or one without a stage, leaves stage and kind
                // empty.
                if (level && level->CurrentStage()) {
                    current_.stage = level->CurrentStage()->GetGameObject()->Name();
                    current_.kind = KindOf(*level);
                }
            },
            [this](const E::ActivityStart*) {
                // Only the first start after preparing sets the time; a repeated one does not
                // restart the clock.
                if (phase_ == Phase::Preparing) {
                    phase_ = Phase::Skating;
                    startedAt_ = world_.GetClock().time;
                }
            },
            [this](const E::ObstacleReached* reached) {
                // ShowReaction is booked by its index alone, so the move it grades is remembered
                // here. A missing obstacle gives -1, and the reaction is then skipped.
                const Obstacle* obstacle = reached->Obstacle.Get();
                gradedMove_ = obstacle ? obstacle->ObstacleIndex() : -1;
            },
            // The partner asks for a couple spin.
            [this](const E::PartnerReached*) { gradedMove_ = 0; },
            [this](const E::ShowReaction* reaction) {
                if (gradedMove_ < 0 || gradedMove_ >= static_cast<int>(current_.grades.size())) {
                    return;
                }
                MoveGrades& grades = current_.grades[static_cast<std::size_t>(gradedMove_)];
                // The order follows the reaction index: 0 counts as perfect, 3 as fall, and
                // anything outside that range is ignored.
                int* const byReaction[] = {&grades.perfect, &grades.good, &grades.average,
                                           &grades.fall};
                if (reaction->index >= 0 && reaction->index < 4) {
                    ++*byReaction[reaction->index];
                }
            },
            [this](const E::UpdateMultPointsBar* bar) {
                // Overwritten on each update, so the last values shown before completion are the
                // ones kept.
                current_.multiplierPoints = bar->Value;
                current_.maxMultiplierPoints = bar->MaxValue;
            },
            [this](const E::AddToWallet* payment) {
                // The sign is tested first, so spending counts in any phase: an amount of -50
                // raises spent by 50. Income is coins while skating and reward before the start or
                // after the landing.
                if (payment->Amount < 0) {
                    current_.spent -= payment->Amount;
                } else if (phase_ == Phase::Skating) {
                    current_.coins += payment->Amount;
                } else {
                    current_.reward += payment->Amount;
                }
            },
            [this](const E::ActivitySatisfied*) {
                // Only the first landing counts: started at 12.5 and landed at 40, the level lasts
                // 27.5 seconds. Later income goes to reward.
                if (phase_ == Phase::Skating) {
                    phase_ = Phase::Landed;
                    current_.gameSeconds = world_.GetClock().time - startedAt_;
                }
            },
            [this](const E::ActivityComplete*) { Finish(); },
            [](const auto*) {},
        },
        record);
}

void LevelTally::Finish() {
    using GameSystem::PrefsManager;
    // Read from the stored state, not worked out from the payments seen, so call this once the
    // level's changes are stored.
    current_.balance = PrefsManager::WalletBalance();
    // ToJson names these by position, so the order must stay accuracy, gem value, offline
    // earnings.
    current_.upgrades = {PrefsManager::GetUpgradeLevel(UpgradeType::Accuracy),
                         PrefsManager::GetUpgradeLevel(UpgradeType::GemValue),
                         PrefsManager::GetUpgradeLevel(UpgradeType::OfflineEarnings)};
    current_.skinsOwned = Owned(GameSystem::Strings::Prefs::SkinKeyPrefix);
    current_.tricksOwned = Owned(GameSystem::Strings::Prefs::TrickKeyPrefix);
    // The summary is stored before current_ is cleared. There is no phase check: a level completed
    // without a landing is kept with 0 game seconds.
    ended_.push_back(current_);
    current_ = LevelSummary{};
    phase_ = Phase::Preparing;
}

}  // namespace session
