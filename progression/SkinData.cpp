/*
 * Reads and writes a skin's progress directly in PlayerPrefs, keeping no copy in the object, so
 * each query sees the latest stored state.
 */
#include "progression/SkinData.h"

#include <fmt/format.h>

#include "engine/assets/TypeDescription.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

constexpr std::int32_t kAvailable = 1;
constexpr std::int32_t kUnlocked = 2;

}  // namespace

void SkinData::Describe(engine::TypeDescription<SkinData>& type) {
    type.Field("name", &SkinData::name)
        .Field("index", &SkinData::index)
        .Field("description", &SkinData::description)
        .Field("price", &SkinData::price)
        .Field("icon", &SkinData::icon)
        .Field("skin", &SkinData::skin);
}

bool SkinData::IsAvailable() const {
    return engine::PlayerPrefs::GetInt(StateKey()) > 0;
}

bool SkinData::IsUnlocked() const {
    return engine::PlayerPrefs::GetInt(StateKey()) == kUnlocked;
}

// Overwrites whatever is stored, so an unlocked skin would drop from 2 to 1; callers check
// IsUnlocked first.
void SkinData::SetAvailable() const {
    engine::PlayerPrefs::SetInt(StateKey(), kAvailable);
}

void SkinData::Unlock() const {
    engine::PlayerPrefs::SetInt(StateKey(), kUnlocked);
}

// Name "Ann" with index 2 gives "Skin_Ann_2", so reordering skins moves stored progress between
// them.
std::string SkinData::StateKey() const {
    return fmt::format("Skin_{}_{}", name, index);
}
