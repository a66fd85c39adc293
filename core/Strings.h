#pragma once

#include <string>
#include <string_view>

#include "core/AnimType.h"
#include "core/UpgradeType.h"

// The preference keys: the game's save format, so they never change.
namespace GameSystem::Strings::Prefs {

inline constexpr std::string_view OBDone = "ObDone";
inline constexpr std::string_view OBStep = "ObStep";
inline constexpr std::string_view TrackLevelIndex = "TrackLevelIndex";
inline constexpr std::string_view RinkLevelIndex = "RinkLevelIndex";
inline constexpr std::string_view LevelsCleared = "LevelsCleared";
inline constexpr std::string_view SkinUnlockProgress = "SkinUnlockProgress";
inline constexpr std::string_view WalletBalance = "WalletBalance";
inline constexpr std::string_view SelectedSkinIndex = "SelectedSkinIndex";
inline constexpr std::string_view SelectedCharacterIndex = "SelectedCharacterIndex";
inline constexpr std::string_view ShowCoinAd = "ShowCoinAd";
inline constexpr std::string_view ShowSkinAd = "ShowSkinAd";
inline constexpr std::string_view ShowGemAd = "ShowGemAd";
inline constexpr std::string_view OBPartnerMove = "ObPartnerMove";
inline constexpr std::string_view PlayerName = "PlayerName";
inline constexpr std::string_view NextUnlock = "NextUnlock";
inline constexpr std::string_view CareerEarnings = "CareerEarnings";
inline constexpr std::string_view SettingVibration = "SettingVibration";

// "{0}Level", e.g. AccuracyLevel.
std::string UpgradeTypeKey(UpgradeType type);
// "{0}Tricks", e.g. SpinTricks.
std::string AvailableAnims(AnimType type);

// Keys the catalogues build per entry, holding its unlock state (0 locked, 1 available,
// 2 unlocked): SkinKeyPrefix + skin name + "_" + skin index, TrickKeyPrefix + animator trigger.
inline constexpr std::string_view SkinKeyPrefix = "Skin_";
inline constexpr std::string_view TrickKeyPrefix = "Trick_";

// Keys the screens and services keep without PrefsManager.
inline constexpr std::string_view ReviewShown = "ReviewShown";
inline constexpr std::string_view DirectToDataControl = "DirectToDataControl";
inline constexpr std::string_view FirstSessionDate = "FirstSessionDate";

}  // namespace GameSystem::Strings::Prefs
