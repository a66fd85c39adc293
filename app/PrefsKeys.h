#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/PreferenceStore.h"

namespace frostline {

enum class PrefsKind { Int, Float, Text };

// "int", "float" or "text".
std::string_view ToString(PrefsKind kind);
// The kind a stored value has.
PrefsKind KindOf(const engine::PreferenceValue& value);

// A key the game keeps, or a family of keys it builds per catalogue entry, with its kind and
// the numbers the game itself stores there.
struct PrefsKey {
    // The key, or the family's form, as "Skin_<name>_<index>".
    std::string shown;
    PrefsKind kind;
    double min;
    double max;
    std::function<bool(std::string_view key)> matches;

    // "an int from 0 to 2", "a float from 0 to 1", "text"...
    std::string Describe() const;
    // text as a value of this key; std::invalid_argument saying why it is not one.
    engine::PreferenceValue Parse(const std::string& text) const;
    // std::invalid_argument saying why the value is not one the game stores here (another kind,
    // out of range, not finite); nothing for one it does.
    void Check(std::string_view key, const engine::PreferenceValue& value) const;
};

// Every key of the game's save, in the order help lists them.
const std::vector<PrefsKey>& KnownPrefsKeys();
// The entry key belongs to; null for a key the game does not use.
const PrefsKey* FindPrefsKey(std::string_view key);

}  // namespace frostline
