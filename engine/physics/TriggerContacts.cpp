/*
 * Turns one step's sightings of collider pairs into enter and exit events by comparing them with
 * the contacts already held. Plan changes nothing itself: until its events are recorded through
 * Add and Remove, the next Plan works from the old contacts and can report the same enter again.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>

namespace engine::detail {

// The serial may be on either side of a pair, so the whole map is scanned.
void TriggerContacts::PartnersOf(std::uint64_t serial, std::vector<std::uint64_t>& partners) const {
    partners.clear();
    for (const auto& [pair, contact] : contacts_) {
        if (pair.low == serial || pair.high == serial) {
            partners.push_back(pair.low == serial ? pair.high : pair.low);
        }
    }
}

std::vector<TriggerContacts::Side> TriggerContacts::RemoveAllOf(std::uint64_t serial) {
    std::vector<Side> others;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        const auto& [pair, contact] = *it;
        if (pair.low != serial && pair.high != serial) {
            ++it;
            continue;
        }
        // The other side is copied before the erase, which destroys the entry that pair and
        // contact refer to.
        others.push_back(pair.low == serial ? Side{pair.high, contact.high}
                                            : Side{pair.low, contact.low});
        it = contacts_.erase(it);
    }
    return others;
}

std::vector<TriggerEvent> TriggerContacts::Plan(
    const std::map<ColliderPair, PairSighting>& sightings,
    const std::vector<std::uint64_t>& sortedMovers) const {
    using Kind = TriggerEvent::Kind;
    std::vector<TriggerEvent> events;
    for (const auto& [pair, seen] : sightings) {
        if (contacts_.contains(pair)) {
            continue;
        }
        // A pair that overlaps at the end without a recorded touch enters at the step's very end.
        const float enterTime = seen.touched ? seen.enterTime : 1.0f;
        if (seen.overlapsAtEnd) {
            events.push_back({Kind::Enter, enterTime, pair, seen.low, seen.high});
        } else if (seen.touched) {
            // Passed through within the step.
            events.push_back({Kind::Enter, enterTime, pair, seen.low, seen.high});
            // An exit never precedes its enter: enter 0.6 with exit 0.4 gives both 0.6.
            events.push_back(
                {Kind::Exit, std::max(seen.exitTime, enterTime), pair, seen.low, seen.high});
        }
    }
    const auto tested = [&](std::uint64_t serial) {
        // The binary search needs the movers in ascending order.
        return std::binary_search(sortedMovers.begin(), sortedMovers.end(), serial);
    };
    for (const auto& [pair, contact] : contacts_) {
        if (!tested(pair.low) && !tested(pair.high)) {
            continue;
        }
        const auto seen = sightings.find(pair);
        if (seen == sightings.end() || !seen->second.overlapsAtEnd) {
            // A held pair with no sighting was already apart, so its exit is placed at the step's
            // start.
            const float exitTime = seen == sightings.end() ? 0.0f : seen->second.exitTime;
            events.push_back({Kind::Exit, exitTime, pair, contact.low, contact.high});
        }
    }
    // Stable: a pass-through's enter stays ahead of its exit at the same moment.
    std::stable_sort(events.begin(), events.end(),
                     [](const TriggerEvent& a, const TriggerEvent& b) { return a.time < b.time; });
    return events;
}

}  // namespace engine::detail
