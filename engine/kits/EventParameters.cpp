/*
 * Keeps event parameters in a vector searched from the front by key, so a lookup takes time linear
 * in the number of entries.
 */
#include "engine/kits/EventParameters.h"

#include <algorithm>

namespace engine {

EventParameters::EventParameters(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) {
        // Going through Set folds duplicate keys: a=1, b=2, a=3 becomes a=3, b=2.
        Set(key, value);
    }
}

void EventParameters::Set(std::string key, ParameterValue value) {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& entry) { return entry.first == key; });
    if (found != entries_.end()) {
        found->second = std::move(value);
    } else {
        entries_.emplace_back(std::move(key), std::move(value));
    }
}

// The pointer leads into the vector, so a later Set that adds a key may invalidate it.
const ParameterValue* EventParameters::Find(std::string_view key) const {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& entry) { return entry.first == key; });
    return found != entries_.end() ? &found->second : nullptr;
}

}  // namespace engine
