#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kits/ParameterValue.h"

namespace engine {

// The parameter map of an event. Entries keep the order they were first set in, as the
// services see them; setting a key again replaces its value in place.
class EventParameters {
  public:
    using Entry = std::pair<std::string, ParameterValue>;

    EventParameters() = default;
    EventParameters(std::initializer_list<Entry> entries);

    void Set(std::string key, ParameterValue value);
    // Null when the key is absent.
    const ParameterValue* Find(std::string_view key) const;

    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    bool operator==(const EventParameters&) const = default;

  private:
    std::vector<Entry> entries_;
};

}  // namespace engine
