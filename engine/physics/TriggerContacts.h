#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class Collider;
}

namespace engine::detail {

// A pair of colliders named by their serials, the lower first.
struct ColliderPair {
    std::uint64_t low;
    std::uint64_t high;

    static ColliderPair Of(std::uint64_t a, std::uint64_t b) {
        return a < b ? ColliderPair{a, b} : ColliderPair{b, a};
    }
    friend auto operator<=>(const ColliderPair&, const ColliderPair&) = default;
};

// What one step's tests saw of a pair: touched on the way (first touch at enterTime, last
// at exitTime, as fractions of the step) and whether it still overlaps at the end.
struct PairSighting {
    Collider* low = nullptr;
    Collider* high = nullptr;
    float enterTime = 1.0f;
    float exitTime = 0.0f;
    bool touched = false;
    bool overlapsAtEnd = false;
};

struct TriggerEvent {
    enum class Kind { Enter, Exit };
    Kind kind;
    float time;
    ColliderPair pair;
    Collider* low;
    Collider* high;
};

// The trigger contacts of a world: pairs whose enter was reported and whose exit was not yet.
class TriggerContacts {
  public:
    bool Contains(ColliderPair pair) const { return contacts_.contains(pair); }
    void Add(const TriggerEvent& event) { contacts_[event.pair] = {event.low, event.high}; }
    void Remove(ColliderPair pair) { contacts_.erase(pair); }
    struct Side {
        std::uint64_t serial;
        Collider* collider;
    };
    // The serials of the colliders in contact with this one.
    void PartnersOf(std::uint64_t serial, std::vector<std::uint64_t>& partners) const;
    // Drops every contact of the collider and returns the colliders on the other side.
    std::vector<Side> RemoveAllOf(std::uint64_t serial);

    // The enters and exits of a step, ordered by when they happened along the way. Contacts of
    // colliders that were not tested (not among the sorted movers) stay as they are.
    std::vector<TriggerEvent> Plan(const std::map<ColliderPair, PairSighting>& sightings,
                                   const std::vector<std::uint64_t>& sortedMovers) const;

  private:
    struct Contact {
        Collider* low;
        Collider* high;
    };
    std::map<ColliderPair, Contact> contacts_;
};

}  // namespace engine::detail
