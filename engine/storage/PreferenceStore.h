#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

// One stored value; its alternative is its kind.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// Key to value table that every backend keeps in memory for reads.
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// Key-value store of 32-bit integers, 32-bit floats and UTF-8 text under text keys.
// A key holds one kind at a time: setting it with another kind replaces the old value, and
// reading it as another kind returns the default given to the read.
// A change that cannot be saved (a full disk, a store locked by another process) throws
// StoreError naming the key; the change still holds for the rest of the session, so the
// running game stays consistent, but it is not kept.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, std::int32_t value) { Write(key, value); }
    void SetFloat(std::string_view key, float value) { Write(key, value); }
    void SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }
    // Stores the value in its own kind.
    void Set(std::string_view key, PreferenceValue value) { Write(key, std::move(value)); }

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    // Every stored value, in key order: what a save holds, for exports and session records.
    virtual const PreferenceMap& Values() const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

  protected:
    // The value under key, or nullptr when the key is absent.
    virtual const PreferenceValue* Find(std::string_view key) const = 0;
    virtual void Write(std::string_view key, PreferenceValue value) = 0;
};

}  // namespace engine
