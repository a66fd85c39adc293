/*
 * Turns the records published on the event bus into lines of text, so that tests can compare order
 * and content as plain strings. Arm subscribes one handler for each kind of record, and all of
 * them append to the same list, which therefore keeps the order across kinds. Only and Between
 * copy parts of that list and leave it unchanged.
 */
#include "tests/gameplay/RecordLog.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "gameplay/SkaterBase.h"

namespace game::testing {
namespace {

// The skater may be gone or unset, and the line then names it as none.
std::string SkaterName(const engine::Handle<SkaterBase>& skater) {
    return skater ? skater->Name() : "none";
}

}  // namespace

// Arming again replaces the earlier subscriptions, while lines already recorded stay until Clear.
void RecordLog::Arm() {
    subscriptions_.clear();
    // Captures this, so the log must stay at the same address while it is subscribed.
    const auto note = [this](std::string line) { lines_.push_back(std::move(line)); };
    using E = GameEvents;
    subscriptions_.push_back(
        E::Receive<E::ActivityStart>().Subscribe([note](const auto&) { note("ActivityStart"); }));
    subscriptions_.push_back(E::Receive<E::ActivitySatisfied>().Subscribe(
        [note](const auto&) { note("ActivitySatisfied"); }));
    subscriptions_.push_back(E::Receive<E::ActivityComplete>().Subscribe(
        [note](const auto&) { note("ActivityComplete"); }));
    subscriptions_.push_back(E::Receive<E::OBTriggerReached>().Subscribe(
        [note](const auto& r) { note("OBTriggerReached " + std::to_string(r.Index)); }));
    subscriptions_.push_back(E::Receive<E::ButtonPressed>().Subscribe(
        [note](const auto& r) { note("ButtonPressed " + std::to_string(r.index)); }));
    subscriptions_.push_back(E::Receive<E::ObstacleReached>().Subscribe(
        [note](const auto&) { note("ObstacleReached"); }));
    subscriptions_.push_back(
        E::Receive<E::PartnerReached>().Subscribe([note](const auto&) { note("PartnerReached"); }));
    subscriptions_.push_back(E::Receive<E::ShowReaction>().Subscribe(
        [note](const auto& r) { note("ShowReaction " + std::to_string(r.index)); }));
    subscriptions_.push_back(E::Receive<E::UpdateMultPointsBar>().Subscribe([note](const auto& r) {
        note("UpdateMultPointsBar " + std::to_string(r.Value) + "/" + std::to_string(r.MaxValue));
    }));
    subscriptions_.push_back(E::Receive<E::AddToWallet>().Subscribe(
        [note](const auto& r) { note("AddToWallet " + std::to_string(r.Amount)); }));
    subscriptions_.push_back(E::Receive<E::FinishLineReached>().Subscribe(
        [note](const auto&) { note("FinishLineReached"); }));
    subscriptions_.push_back(
        E::Receive<E::OnFinalJump>().Subscribe([note](const auto&) { note("OnFinalJump"); }));
    subscriptions_.push_back(E::Receive<E::MoveStarted>().Subscribe([note](const auto& r) {
        note("MoveStarted " + SkaterName(r.Skater) + " " + std::to_string(r.Index));
    }));
    subscriptions_.push_back(E::Receive<E::MoveEnded>().Subscribe([note](const auto& r) {
        note("MoveEnded " + SkaterName(r.Skater) + " " + std::to_string(r.Index));
    }));
}

// Matches by plain prefix, so a short one such as "MoveStarted" gathers the lines of every skater.
// The result is empty when nothing matches.
std::vector<std::string> RecordLog::Only(const std::string& prefix) const {
    std::vector<std::string> found;
    std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(found),
                 [&](const std::string& line) { return line.starts_with(prefix); });
    return found;
}

// The search for the end starts one line after the first match, so equal arguments span two
// occurrences. Without a closing line the result runs to the end of the log; without an opening
// one it is empty.
std::vector<std::string> RecordLog::Between(const std::string& from, const std::string& to) const {
    const auto begin = std::find(lines_.begin(), lines_.end(), from);
    if (begin == lines_.end()) {
        return {};
    }
    auto end = std::find(begin + 1, lines_.end(), to);
    return {begin, end == lines_.end() ? end : end + 1};
}

}  // namespace game::testing
