/*
 * Tests how kit settings are read from JSON: the shipped file, files that cannot be used at all,
 * and a file where some fields have the wrong type. Each test opens a log capture before calling
 * Load, since the complaints go to the log while Load itself returns just true or false. The tests
 * then read the settings back to see what was kept. An unusable file leaves the ids empty, while a
 * wrong field costs no more than itself.
 */
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/kits/KitSettings.h"
#include "engine/log/Log.h"
#include "tests/engine/storage/TempDirectory.h"

namespace engine {
namespace {

// Looks for a substring in each message, so a test can check the part that matters without
// repeating the whole text.
bool Mentions(const ScopedLogCapture& capture, const std::string& text) {
    for (const std::string& message : capture.Messages()) {
        if (message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(KitSettings, ShippedFileLoadsCleanlyWithEveryIdSet) {
    ScopedLogCapture capture;
    KitSettings settings;
    ASSERT_TRUE(settings.Load(KitSettings::DefaultPath()));
    EXPECT_TRUE(capture.Messages().empty());
    for (const AdUnitIds& units :
         {settings.AdMediation().androidAdUnits, settings.AdMediation().iosAdUnits}) {
        EXPECT_FALSE(units.banner.empty() || units.interstitial.empty() || units.rewarded.empty());
    }
    EXPECT_FALSE(settings.AdMediation().sdkKey.empty());
    EXPECT_FALSE(settings.Social().appId.empty());
    EXPECT_FALSE(settings.AppAnalytics().apiKey.empty());
    EXPECT_FALSE(settings.Attribution().androidAppToken.empty());
    EXPECT_FALSE(settings.GameAnalytics().gameKey.empty());
    for (const char* retention : {"d1_retained", "d3_retained", "d7_retained", "d14_retained"}) {
        const auto& events = settings.Attribution().events;
        // Name and token must be found in the same event: a retention event that is listed with an
        // empty Android token fails, and the streamed name tells which one.
        EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&](const auto& event) {
            return event.name == retention && !event.androidToken.empty();
        })) << retention;
    }
}

TEST(KitSettings, BadFilesAreNamedAndLeaveEmptyIds) {
    struct Case {
        const char* name;
        const char* content;  // null: no file
        const char* error;
    };
    // Each error is a fragment of the expected message. The value 1e999 is well-formed JSON text
    // but exceeds the largest double, about 1.8e308, and must be refused instead of being read as
    // infinity.
    const Case cases[] = {
        {"missing", nullptr, "cannot be opened; the kits run with empty ids and keys"},
        {"malformed", "{\"adMediation\": {\"sdkKey\": \"key\",}", "is not valid JSON"},
        {"truncated", "{\"social\": {\"appId\": \"id\"", "line 1"},
        {"not an object", "[1, 2]", "must hold a JSON object"},
        {"number beyond a double", "{\"social\": {\"appId\": 1e999}}", "is not valid JSON"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test::TempDirectory folder;
        const std::filesystem::path file = folder / "kits.json";
        if (test.content) {
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before Load opens it.
            std::ofstream(file) << test.content;
        }
        ScopedLogCapture capture;
        KitSettings settings;
        EXPECT_FALSE(settings.Load(file));
        EXPECT_TRUE(Mentions(capture, fmt::format("Kit settings file '{}'", file.string())));
        EXPECT_TRUE(Mentions(capture, test.error));
        // The malformed text has a sdkKey and the truncated one an appId ahead of the error, so
        // these checks also show that nothing read before a syntax error is kept.
        EXPECT_TRUE(settings.AdMediation().sdkKey.empty());
        EXPECT_TRUE(settings.Social().appId.empty());
    }
}

TEST(KitSettings, WrongFieldsAreNamedAndTheRestIsKept) {
    test::TempDirectory folder;
    const std::filesystem::path file = folder / "kits.json";
    std::ofstream(file) << R"({
        "adMediation": {"sdkKey": 12, "adUnits": {"android": {"banner": "b", "rewarded": []}},
                        "remoteVariables": {"group": "a", "count": 3}},
        "social": "not an object",
        "attribution": {"events": [{"name": "d1_retained", "androidToken": "t"}, 5]},
        "privacyConsent": {"consentApplies": "yes"},
        "gameAnalytics": {"gameKey": "g", "secretKey": "s"}
    })";
    ScopedLogCapture capture;
    KitSettings settings;
    // False here means that something was wrong, not that nothing was loaded: the checks at the
    // end find the good fields in place.
    EXPECT_FALSE(settings.Load(file));
    const std::string prefix = fmt::format("Kit settings file '{}': ", file.string());
    // Compares the whole list, so an extra, missing or reordered message fails. Paths name the
    // field from the root, and array positions count from zero: events/1 is the number 5 after the
    // valid event.
    EXPECT_EQ(capture.Messages(),
              (std::vector<std::string>{
                  prefix + "/adMediation/sdkKey must be text",
                  prefix + "/adMediation/adUnits/android/rewarded must be text",
                  prefix + "/adMediation/remoteVariables/count must be text",
                  prefix + "/social must be an object",
                  prefix + "/attribution/events/1 must be an object",
                  prefix + "/privacyConsent/consentApplies must be true or false",
              }));
    EXPECT_EQ(settings.AdMediation().androidAdUnits.banner, "b");
    EXPECT_EQ(settings.AdMediation().remoteVariables.at("group"), "a");
    // The bad element is dropped without leaving a blank entry, so one of two remains. The
    // assertion stops the test before the index below could go out of range.
    ASSERT_EQ(settings.Attribution().events.size(), 1u);
    EXPECT_EQ(settings.Attribution().events[0].androidToken, "t");
    EXPECT_EQ(settings.GameAnalytics().secretKey, "s");
}

}  // namespace
}  // namespace engine
