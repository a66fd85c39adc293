#pragma once

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kits/AnalyticsLog.h"
#include "engine/kits/AppAnalytics.h"
#include "engine/kits/KitSettings.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/SDKInitializer.h"
#include "services/SDKInitializerState.h"
#include "services/UtcClock.h"
#include "tests/engine/storage/TempDirectory.h"

namespace VarnLibrary::test {

using namespace std::chrono_literals;

// The test's universal time.
inline constexpr std::chrono::sys_seconds kNow =
    std::chrono::sys_days{std::chrono::year{2024} / 5 / 10} + 12h;

// Ids, keys and tokens of the tests' own kit settings; every attribution token is "t-" + name.
inline constexpr std::string_view kSettings = R"({
  "adMediation": {
    "sdkKey": "sdk-key",
    "adUnits": {
      "android": {"banner": "a-banner", "interstitial": "a-interstitial", "rewarded": "a-rewarded"},
      "ios": {"banner": "i-banner", "interstitial": "i-interstitial", "rewarded": "i-rewarded"}
    },
    "remoteVariables": {"ab_experiment_group": "group-b"}
  },
  "social": {"appId": "social-app"},
  "appAnalytics": {"appId": "analytics-app", "apiKey": "analytics-key"},
  "attribution": {
    "androidAppToken": "android-app",
    "iosAppToken": "ios-app",
    "events": [
      {"name": "early", "androidToken": "t-early", "iosToken": "i-early"},
      {"name": "late", "androidToken": "t-late", "iosToken": "i-late"},
      {"name": "ad_revenue", "androidToken": "t-ad_revenue", "iosToken": "i-ad_revenue"},
      {"name": "d1_retained", "androidToken": "t-d1_retained", "iosToken": "i-d1"},
      {"name": "d3_retained", "androidToken": "t-d3_retained", "iosToken": "i-d3"},
      {"name": "d7_retained", "androidToken": "t-d7_retained", "iosToken": "i-d7"},
      {"name": "d14_retained", "androidToken": "t-d14_retained", "iosToken": "i-d14"}
    ]
  },
  "gameAnalytics": {"gameKey": "game-key", "secretKey": "secret-key"}
})";

// A world of its own with a memory preference store, the kit settings above, analytics going
// to a fresh folder and a fixed universal time; helpers to add facades and run the start-up.
class FacadeWorld {
  public:
    explicit FacadeWorld(std::string_view settings = kSettings) {
        engine::PlayerPrefs::SetStore(store);
        world.Service<engine::AnalyticsLog>().SetFolder(folder.Path());
        world.Service<UtcClock>().Set(kNow);
        const auto file = folder / "kits.json";
        std::ofstream(file) << settings;
        world.Service<engine::KitSettings>().Load(file);
    }
    ~FacadeWorld() { engine::PlayerPrefs::SetStore(nullptr); }

    // Every service and the adverts on, with one variable that has a value and one that has not.
    static SDKInitializerSettings AllServices() {
        SDKInitializerSettings settings;
        settings.initializeAds = true;
        settings.variableKeys = {"ab_experiment_group", "unset_variable"};
        settings.initializeSocial = true;
        settings.initializeAppAnalytics = true;
        settings.initializeAttribution = true;
        settings.initializeGameStats = true;
        return settings;
    }

    // Configured before it wakes, as a scene load does.
    SDKInitializer* AddFacade(SDKInitializerSettings settings = AllServices(),
                              std::string name = "SDKInitializer") {
        engine::GameObject* object = engine::GameObject::Create(std::move(name));
        object->SetActive(false);
        auto* facade = object->AddComponent<SDKInitializer>();
        facade->SetSettings(std::move(settings));
        object->SetActive(true);
        return facade;
    }

    // The ad mediation SDK becomes ready in the first frame, which starts the services; the
    // social SDK and the app analytics check complete in the next.
    void StartServices() {
        Step();
        world.Service<engine::AppAnalytics>().WaitForChecks();
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(1.0f / 60.0f);
        }
    }

    // The events one analytics service received, by name, in order.
    std::vector<std::string> Events(std::string_view service) const {
        std::vector<std::string> names;
        for (const auto& record : world.Service<engine::AnalyticsLog>().RecordsOf(service)) {
            names.push_back(record.event);
        }
        return names;
    }

    SDKInitializerState& State() { return world.Service<SDKInitializerState>(); }

    engine::test::TempDirectory folder;
    std::shared_ptr<engine::MemoryPreferenceStore> store =
        std::make_shared<engine::MemoryPreferenceStore>();
    mutable engine::World world;
};

}  // namespace VarnLibrary::test
