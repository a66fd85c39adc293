#pragma once

#include "engine/storage/PreferenceStore.h"

namespace engine {

// Preference store that lives only as long as the object: for tests and simulations.
class MemoryPreferenceStore final : public PreferenceStore {
  public:
    const PreferenceMap& Values() const override { return values_; }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override { values_.clear(); }

  protected:
    const PreferenceValue* Find(std::string_view key) const override;
    void Write(std::string_view key, PreferenceValue value) override;

  private:
    PreferenceMap values_;
};

}  // namespace engine
