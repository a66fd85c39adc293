#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/AnimType.h"
#include "core/UpgradeType.h"

namespace GameSystem {

// Typed access to the game's persistent state in the preference store. Every accessor goes
// straight to the store: no cache, nothing to save.
class PrefsManager {
  public:
    PrefsManager() = delete;

    static std::int32_t TrackLevelIndex();
    static void SetTrackLevelIndex(std::int32_t value);
    static std::int32_t RinkLevelIndex();
    static void SetRinkLevelIndex(std::int32_t value);
    // Stored under "LevelsCleared".
    static std::int32_t LevelsCompleted();
    static void SetLevelsCompleted(std::int32_t value);
    static std::int32_t WalletBalance();
    static void SetWalletBalance(std::int32_t value);
    // Stored inverted: 0 (or absent) means a skin comes next, 1 a trick.
    static bool IsNextUnlockSkin();
    static void SetIsNextUnlockSkin(bool value);
    // Kept within [0, 1].
    static float SkinUnlockProgress();
    static void SetSkinUnlockProgress(float value);
    static std::int32_t SelectedCharacterIndex();
    static void SetSelectedCharacterIndex(std::int32_t value);
    static std::int32_t SelectedSkinIndex();
    static void SetSelectedSkinIndex(std::int32_t value);
    static bool ShowCoinAd();
    static void SetShowCoinAd(bool value);
    static bool ShowSkinAd();
    static void SetShowSkinAd(bool value);
    static bool ShowGemAd();
    static void SetShowGemAd(bool value);
    static bool ObPartnerMove();
    static void SetObPartnerMove(bool value);
    static std::string PlayerName();
    static void SetPlayerName(const std::string& value);
    static std::int32_t CareerEarnings();
    static void SetCareerEarnings(std::int32_t value);

    // The animator triggers of the unlocked tricks of one move kind, stored joined by "{-}".
    static void SetAvailableAnims(AnimType type, const std::vector<std::string>& anims);
    static std::vector<std::string> GetAvailableAnims(AnimType type);
    // 1 until an upgrade is bought.
    static std::int32_t GetUpgradeLevel(UpgradeType type);
    static void SetUpgradeLevel(UpgradeType type, std::int32_t amt);

    class Settings {
      public:
        Settings() = delete;
        static bool Vibration();
        static void SetVibration(bool value);
    };
};

}  // namespace GameSystem
