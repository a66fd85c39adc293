#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Ad unit ids of one platform.
struct AdUnitIds {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
};

// One row of the attribution service's event table: an event name and its token per platform.
struct AttributionEventToken {
    std::string name;
    std::string androidToken;
    std::string iosToken;
};

struct AdMediationSettings {
    std::string sdkKey;
    AdUnitIds androidAdUnits;
    AdUnitIds iosAdUnits;
    std::map<std::string, std::string> remoteVariables;
};

struct SocialSettings {
    std::string appId;
    std::string clientToken;
};

struct AppAnalyticsSettings {
    std::string appId;
    std::string apiKey;
};

struct AttributionSettings {
    std::string androidAppToken;
    std::string iosAppToken;
    std::vector<AttributionEventToken> events;
};

struct GameAnalyticsSettings {
    std::string gameKey;
    std::string secretKey;
};

struct PrivacyConsentSettings {
    bool consentApplies = false;
};

// The ids, keys and tokens of the outside kits, read from a JSON settings file. Per world; the
// kits read it when they start. A missing or malformed file, or a field of the wrong type, is
// logged as an error naming the file and the field, and the affected values stay empty.
class KitSettings {
  public:
    // Settings/kits.json in the content folder (AssetFolders::Root()).
    static std::filesystem::path DefaultPath();

    // Replaces the settings with the file's; false (after logging why) when it had errors.
    bool Load(const std::filesystem::path& path);

    // The first read without an explicit Load loads DefaultPath().
    const AdMediationSettings& AdMediation();
    const SocialSettings& Social();
    const AppAnalyticsSettings& AppAnalytics();
    const AttributionSettings& Attribution();
    const GameAnalyticsSettings& GameAnalytics();
    const PrivacyConsentSettings& PrivacyConsent();
    // The file the settings came from, for messages that point the reader to a missing value.
    const std::filesystem::path& Source();

  private:
    void EnsureLoaded();

    bool loaded_ = false;
    std::filesystem::path source_;
    AdMediationSettings adMediation_;
    SocialSettings social_;
    AppAnalyticsSettings appAnalytics_;
    AttributionSettings attribution_;
    GameAnalyticsSettings gameAnalytics_;
    PrivacyConsentSettings privacyConsent_;
};

}  // namespace engine
