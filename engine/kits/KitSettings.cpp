/*
 * Fills the settings structs from a JSON file and hands them out by reference, loading the default
 * file on the first read if nothing was loaded before. Load clears the structs, parses the file
 * and lets a SettingsReader copy it field by field. The reader counts wrong fields and carries on,
 * so one bad field does not cost the others. A file that cannot be opened or parsed, or whose root
 * is no object, ends the load early.
 */
#include "engine/kits/KitSettings.h"

#include <fstream>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetFolders.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// Reads fields of one settings file, logging each wrong field with the file and its JSON path.
class SettingsReader {
  public:
    explicit SettingsReader(const std::filesystem::path& file) : file_(file) {}

    // Absent fields are not counted, so a file holding just {} loads successfully.
    bool HadErrors() const { return errors_ > 0; }

    void Fail(std::string_view path, std::string_view problem) {
        ++errors_;
        Log::Error(fmt::format("Kit settings file '{}': {} {}", file_.string(), path, problem));
    }

    // The member of an object, or null when the member is absent or the parent is no object.
    const json* Member(const json& parent, std::string_view parentPath, const char* key) {
        if (!parent.is_object()) {
            return nullptr;
        }
        auto found = parent.find(key);
        if (found == parent.end()) {
            return nullptr;
        }
        // Only a member that is present but of the wrong kind is an error. Absent or wrong, the
        // caller gets null, which the field readers accept as a section with nothing in it.
        if (!found->is_object()) {
            Fail(fmt::format("{}/{}", parentPath, key), "must be an object");
            return nullptr;
        }
        return &*found;
    }

    void Text(const json* parent, std::string_view parentPath, const char* key,
              std::string& target) {
        Value(parent, parentPath, key, target, &json::is_string, "must be text");
    }

    void Flag(const json* parent, std::string_view parentPath, const char* key, bool& target) {
        Value(parent, parentPath, key, target, &json::is_boolean, "must be true or false");
    }

    void AdUnits(const json& parent, std::string_view parentPath, const char* key,
                 AdUnitIds& target) {
        const std::string path = fmt::format("{}/{}", parentPath, key);
        // When this is null the three reads below do nothing and target keeps its values.
        // Otherwise a wrong banner id is reported under a path such as
        // /adMediation/adUnits/android/banner.
        const json* units = Member(parent, parentPath, key);
        Text(units, path, "banner", target.banner);
        Text(units, path, "interstitial", target.interstitial);
        Text(units, path, "rewarded", target.rewarded);
    }

    void TextMap(const json* parent, std::string_view parentPath, const char* key,
                 std::map<std::string, std::string>& target) {
        if (!parent) {
            return;
        }
        const std::string path = fmt::format("{}/{}", parentPath, key);
        const json* map = Member(*parent, parentPath, key);
        if (!map) {
            return;
        }
        // A wrong entry is reported and skipped while the rest still go in: from {"a": "x", "b":
        // 2}, a is stored and b fails with its own path.
        for (const auto& [name, value] : map->items()) {
            if (value.is_string()) {
                target[name] = value.get<std::string>();
            } else {
                Fail(fmt::format("{}/{}", path, name), "must be text");
            }
        }
    }

    void EventTokens(const json* parent, std::string_view parentPath, const char* key,
                     std::vector<AttributionEventToken>& target) {
        if (!parent || !parent->contains(key)) {
            return;
        }
        const std::string path = fmt::format("{}/{}", parentPath, key);
        // On a const json, operator[] requires the key to exist, which the contains check above
        // ensures.
        const json& list = (*parent)[key];
        if (!list.is_array()) {
            Fail(path, "must be a list");
            return;
        }
        for (std::size_t index = 0; index < list.size(); ++index) {
            // Indices count from 0, so a bad second row is reported as /attribution/events/1.
            const std::string entryPath = fmt::format("{}/{}", path, index);
            if (!list[index].is_object()) {
                Fail(entryPath, "must be an object");
                continue;
            }
            AttributionEventToken token;
            Text(&list[index], entryPath, "name", token.name);
            Text(&list[index], entryPath, "androidToken", token.androidToken);
            Text(&list[index], entryPath, "iosToken", token.iosToken);
            // The row is kept even when one of its fields was missing or wrong; that field is then
            // an empty string.
            target.push_back(std::move(token));
        }
    }

  private:
    // Reads the member into target when it is of the kind isKind accepts.
    template <class T>
    void Value(const json* parent, std::string_view parentPath, const char* key, T& target,
               bool (json::*isKind)() const noexcept, std::string_view problem) {
        if (!parent || !parent->contains(key)) {
            return;
        }
        const json& value = (*parent)[key];
        // The kind is checked before get, which would throw on a mismatch. A rejected value leaves
        // target as it was, which during Load means the struct's default.
        if ((value.*isKind)()) {
            target = value.get<T>();
        } else {
            Fail(fmt::format("{}/{}", parentPath, key), problem);
        }
    }

    // Held by reference, so the path must outlive the reader, as Load's parameter does.
    const std::filesystem::path& file_;
    int errors_ = 0;
};

}  // namespace

bool KitSettings::Load(const std::filesystem::path& path) {
    // Set before anything can fail: a refused file still counts as loaded, and later getters
    // return the empty settings instead of loading the default file.
    loaded_ = true;
    source_ = path;
    // Cleared first so that nothing from an earlier Load survives where the new file has no such
    // field. The structs are assigned in place, so references handed out earlier stay valid and
    // show the new values.
    adMediation_ = {};
    social_ = {};
    appAnalytics_ = {};
    attribution_ = {};
    gameAnalytics_ = {};
    privacyConsent_ = {};

    // Logs and yields false in one expression, so each early exit below is a single return.
    const auto refuse = [&path](std::string_view problem) {
        Log::Error(fmt::format("Kit settings file '{}' {}; the kits run with empty ids and keys",
                               path.string(), problem));
        return false;
    };
    std::ifstream file(path);
    if (!file) {
        return refuse("cannot be opened");
    }
    json root;
    try {
        root = json::parse(file);
    } catch (const json::exception& error) {
        // Parse errors, and numbers beyond a double (1e999), which the parser throws for too.
        return refuse(fmt::format("is not valid JSON ({})", error.what()));
    }
    if (!root.is_object()) {
        return refuse("must hold a JSON object");
    }

    SettingsReader reader(path);
    // The nested lookup inside dereferences the section, so it needs this null check; the plain
    // field reads take a pointer and do not.
    if (const json* mediation = reader.Member(root, "", "adMediation")) {
        reader.Text(mediation, "/adMediation", "sdkKey", adMediation_.sdkKey);
        const std::string unitsPath = "/adMediation/adUnits";
        if (const json* units = reader.Member(*mediation, "/adMediation", "adUnits")) {
            reader.AdUnits(*units, unitsPath, "android", adMediation_.androidAdUnits);
            reader.AdUnits(*units, unitsPath, "ios", adMediation_.iosAdUnits);
        }
        reader.TextMap(mediation, "/adMediation", "remoteVariables", adMediation_.remoteVariables);
    }
    const json* social = reader.Member(root, "", "social");
    // An absent or rejected section arrives as null and its reads do nothing, which is why the
    // sections from here on go unchecked.
    reader.Text(social, "/social", "appId", social_.appId);
    reader.Text(social, "/social", "clientToken", social_.clientToken);
    const json* appAnalytics = reader.Member(root, "", "appAnalytics");
    reader.Text(appAnalytics, "/appAnalytics", "appId", appAnalytics_.appId);
    reader.Text(appAnalytics, "/appAnalytics", "apiKey", appAnalytics_.apiKey);
    const json* attribution = reader.Member(root, "", "attribution");
    reader.Text(attribution, "/attribution", "androidAppToken", attribution_.androidAppToken);
    reader.Text(attribution, "/attribution", "iosAppToken", attribution_.iosAppToken);
    reader.EventTokens(attribution, "/attribution", "events", attribution_.events);
    const json* gameAnalytics = reader.Member(root, "", "gameAnalytics");
    reader.Text(gameAnalytics, "/gameAnalytics", "gameKey", gameAnalytics_.gameKey);
    reader.Text(gameAnalytics, "/gameAnalytics", "secretKey", gameAnalytics_.secretKey);
    const json* privacy = reader.Member(root, "", "privacyConsent");
    reader.Flag(privacy, "/privacyConsent", "consentApplies", privacyConsent_.consentApplies);
    // False means that at least one field was wrong; the well-formed ones have been stored all the
    // same.
    return !reader.HadErrors();
}

std::filesystem::path KitSettings::DefaultPath() {
    return AssetFolders::Root() / "Settings" / "kits.json";
}

void KitSettings::EnsureLoaded() {
    if (!loaded_) {
        // The result can be dropped, because Load has already logged any trouble and set loaded_,
        // so the default file is not tried again on the next read.
        Load(DefaultPath());
    }
}

const AdMediationSettings& KitSettings::AdMediation() {
    EnsureLoaded();
    return adMediation_;
}

const SocialSettings& KitSettings::Social() {
    EnsureLoaded();
    return social_;
}

const AppAnalyticsSettings& KitSettings::AppAnalytics() {
    EnsureLoaded();
    return appAnalytics_;
}

const AttributionSettings& KitSettings::Attribution() {
    EnsureLoaded();
    return attribution_;
}

const GameAnalyticsSettings& KitSettings::GameAnalytics() {
    EnsureLoaded();
    return gameAnalytics_;
}

const PrivacyConsentSettings& KitSettings::PrivacyConsent() {
    EnsureLoaded();
    return privacyConsent_;
}

// After a failed load this still names the file that was tried, so a message about a missing value
// can point to it.
const std::filesystem::path& KitSettings::Source() {
    EnsureLoaded();
    return source_;
}

}  // namespace engine
