/*
 * Maps each typed accessor to a key of the PlayerPrefs store and converts where needed: flags
 * become 1 or 0, and lists of names become one joined string. The accessors share no state but the
 * store itself, so a getter reads what the last setter left there. Apart from the skin progress,
 * numbers are written as given and their range is the caller's concern.
 */
#include "core/PrefsManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/Strings.h"
#include "engine/storage/PlayerPrefs.h"

namespace GameSystem {
namespace {

using engine::PlayerPrefs;
namespace Keys = Strings::Prefs;

// Part of the saved format: with another separator, a list already stored would come back as a
// single name.
constexpr std::string_view kListSeparator = "{-}";

// Flags are stored as 1 and 0; only a stored 1 reads as true.
bool GetFlag(std::string_view key) {
    return PlayerPrefs::GetInt(key, 0) == 1;
}
void SetFlag(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

// Puts the separator between pieces only, so a single piece is stored bare and an empty list as an
// empty string. A piece that itself contains the separator comes back from Split in parts.
std::string Join(const std::vector<std::string>& pieces) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            joined += kListSeparator;
        }
        joined += pieces[i];
    }
    return joined;
}

// Empty pieces are dropped, so an empty text reads as an empty list.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> pieces;
    while (true) {
        // For "jump{-}spin" the first pass finds the separator at 4, keeps "jump" and cuts 7
        // characters; the second finds none, so substr takes the rest, "spin", and the loop ends.
        const std::size_t at = text.find(kListSeparator);
        const std::string_view piece = text.substr(0, at);
        if (!piece.empty()) {
            // Copied into a string of its own, so the result does not depend on the lifetime of
            // the text.
            pieces.emplace_back(piece);
        }
        if (at == std::string_view::npos) {
            return pieces;
        }
        text.remove_prefix(at + kListSeparator.size());
    }
}

}  // namespace

std::int32_t PrefsManager::TrackLevelIndex() {
    return PlayerPrefs::GetInt(Keys::TrackLevelIndex);
}
void PrefsManager::SetTrackLevelIndex(std::int32_t value) {
    PlayerPrefs::SetInt(Keys::TrackLevelIndex, value);
}

std::int32_t PrefsManager::RinkLevelIndex() {
    return PlayerPrefs::GetInt(Keys::RinkLevelIndex);
}
void PrefsManager::SetRinkLevelIndex(std::int32_t value) {
    PlayerPrefs::SetInt(Keys::RinkLevelIndex, value);
}

std::int32_t PrefsManager::LevelsCompleted() {
    // GameManager takes 0 as the first run and starts the onboarding; any other count leads to the
    // home screen.
    return PlayerPrefs::GetInt(Keys::LevelsCleared);
}
void PrefsManager::SetLevelsCompleted(std::int32_t value) {
    PlayerPrefs::SetInt(Keys::LevelsCleared, value);
}

std::int32_t PrefsManager::WalletBalance() {
    return PlayerPrefs::GetInt(Keys::WalletBalance);
}
void PrefsManager::SetWalletBalance(std::int32_t value) {
    PlayerPrefs::SetInt(Keys::WalletBalance, value);
}

bool PrefsManager::IsNextUnlockSkin() {
    // The explicit default of 0 makes a fresh save begin with a skin.
    return PlayerPrefs::GetInt(Keys::NextUnlock, 0) == 0;
}
void PrefsManager::SetIsNextUnlockSkin(bool value) {
    PlayerPrefs::SetInt(Keys::NextUnlock, value ? 0 : 1);
}

float PrefsManager::SkinUnlockProgress() {
    return PlayerPrefs::GetFloat(Keys::SkinUnlockProgress);
}
// Progress beyond the end is cut, not carried over: 1.2 is stored as 1.
void PrefsManager::SetSkinUnlockProgress(float value) {
    // A NaN would survive the clamp and stick in the save; it counts as no progress.
    PlayerPrefs::SetFloat(Keys::SkinUnlockProgress,
                          std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f));
}

std::int32_t PrefsManager::SelectedCharacterIndex() {
    return PlayerPrefs::GetInt(Keys::SelectedCharacterIndex);
}
void PrefsManager::SetSelectedCharacterIndex(std::int32_t value) {
    PlayerPrefs::SetInt(Keys::SelectedCharacterIndex, value);
}

std::int32_t PrefsManager::SelectedSkinIndex() {
    return PlayerPrefs::GetInt(Keys::SelectedSkinIndex);
}
void PrefsManager::SetSelectedSkinIndex(std::int32_t value) {
    PlayerPrefs::SetInt(Keys::SelectedSkinIndex, value);
}

bool PrefsManager::ShowCoinAd() {
    return GetFlag(Keys::ShowCoinAd);
}
void PrefsManager::SetShowCoinAd(bool value) {
    SetFlag(Keys::ShowCoinAd, value);
}

bool PrefsManager::ShowSkinAd() {
    return GetFlag(Keys::ShowSkinAd);
}
void PrefsManager::SetShowSkinAd(bool value) {
    SetFlag(Keys::ShowSkinAd, value);
}

bool PrefsManager::ShowGemAd() {
    return GetFlag(Keys::ShowGemAd);
}
void PrefsManager::SetShowGemAd(bool value) {
    SetFlag(Keys::ShowGemAd, value);
}

bool PrefsManager::ObPartnerMove() {
    return GetFlag(Keys::OBPartnerMove);
}
void PrefsManager::SetObPartnerMove(bool value) {
    SetFlag(Keys::OBPartnerMove, value);
}

std::string PrefsManager::PlayerName() {
    return PlayerPrefs::GetString(Keys::PlayerName);
}
void PrefsManager::SetPlayerName(const std::string& value) {
    PlayerPrefs::SetString(Keys::PlayerName, value);
}

std::int32_t PrefsManager::CareerEarnings() {
    return PlayerPrefs::GetInt(Keys::CareerEarnings);
}
void PrefsManager::SetCareerEarnings(std::int32_t value) {
    PlayerPrefs::SetInt(Keys::CareerEarnings, value);
}

void PrefsManager::SetAvailableAnims(AnimType type, const std::vector<std::string>& anims) {
    // Replaces the whole list of this type; to add one name, read the list, append to it and store
    // it again.
    PlayerPrefs::SetString(Keys::AvailableAnims(type), Join(anims));
}

std::vector<std::string> PrefsManager::GetAvailableAnims(AnimType type) {
    // Order and duplicates survive the round trip, but empty names do not: "a", "", "b" comes back
    // as "a", "b".
    return Split(PlayerPrefs::GetString(Keys::AvailableAnims(type)));
}

std::int32_t PrefsManager::GetUpgradeLevel(UpgradeType type) {
    return PlayerPrefs::GetInt(Keys::UpgradeTypeKey(type), 1);
}

void PrefsManager::SetUpgradeLevel(UpgradeType type, std::int32_t amt) {
    PlayerPrefs::SetInt(Keys::UpgradeTypeKey(type), amt);
}

bool PrefsManager::Settings::Vibration() {
    // Reads as off until a 1 has been stored.
    return GetFlag(Keys::SettingVibration);
}
void PrefsManager::Settings::SetVibration(bool value) {
    SetFlag(Keys::SettingVibration, value);
}

}  // namespace GameSystem
