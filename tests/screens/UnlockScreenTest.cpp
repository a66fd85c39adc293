/*
 * Covers the unlock screen from the offer to its outcome: taken for free, taken after a video,
 * declined, or not made because nothing is left. Making an offer already raises the item's stored
 * value to 1 (revealed); taking it raises the value to 2 (owned). ShowSkinAd decides whether the
 * unlock is free or needs a video, and SkinUnlockProgress is set back to 0 when an offer is taken
 * or declined. The earlier tests publish NewUnlock directly, and the last one reaches the screen
 * by playing levels.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ConfigLibrary.h"
#include "core/GameEvents.h"
#include "core/PrefsManager.h"
#include "engine/kits/AdKit.h"
#include "engine/kits/AdMediation.h"
#include "engine/loop/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/SkinsConfig.h"
#include "tests/screens/MenusTest.h"

namespace game::testing {
namespace {

constexpr const char* kView = "UnlockScreen/View";
constexpr const char* kAnchor = "UnlockScreen/View/PreviewStage/Anchor";
constexpr const char* kUnlock = "UnlockScreen/View/UnlockButton";
constexpr const char* kContinue = "UnlockScreen/View/ContinueButton";

// The unlock screen opens when the end screen publishes NewUnlock; these tests publish it as the
// end screen would, over the home screen of a returning player.
class UnlockScreenTest : public MenusTest {
  protected:
    // True offers a skin, false a trick. The frame stepped afterwards gives the screen time to
    // open, or to close again when it has nothing to offer.
    void Offer(bool skin) {
        GameEvents::Publish(GameEvents::NewUnlock{skin});
        world.Step(kFrame);
    }
    // A skater that exists but is switched off counts as none, which is the case a trick offer
    // needs.
    std::string Offered() {
        engine::GameObject* preview = PreviewAt(kAnchor);
        return preview && preview->ActiveInHierarchy() ? preview->Name() : "<no skater>";
    }
    bool UnlockPressable() {
        return Object(kUnlock)->GetComponent<engine::Button>()->Interactable();
    }
};

TEST_F(UnlockScreenTest, TheSkinOfferIsTheFirstSkinNotYetRevealedInCatalogueOrder) {
    struct Case {
        std::vector<std::string> revealed;
        std::string skater;
        std::string key;
    };
    // Skin 0 of Aurora is owned from the start, so the search begins at 1. With 1 and 3 revealed
    // the gap at 2 comes next; with all three revealed the search moves on to Kai's first skin.
    const std::vector<Case> cases{
        {{}, "AuroraMidnight", "Skin_Aurora_1"},
        {{"Skin_Aurora_1", "Skin_Aurora_3"}, "AuroraBlossom", "Skin_Aurora_2"},
        {{"Skin_Aurora_1", "Skin_Aurora_2", "Skin_Aurora_3"}, "Kai", "Skin_Kai_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skater);
        // The unlock below sets ShowSkinAd, so without wiping the store the next pass would no
        // longer get the free first unlock.
        store->DeleteAll();
        for (const std::string& key : c.revealed) {
            store->SetInt(key, 1);
        }
        // A full bar makes the return to 0 at the end of the pass visible.
        store->SetFloat("SkinUnlockProgress", 1.0f);
        BootReturning();
        Offer(true);
        ASSERT_TRUE(Shown(kView));
        EXPECT_EQ(TextAt("UnlockScreen/View/Card/Headline"), "GET\nSKATER!");
        EXPECT_EQ(Offered(), c.skater);
        EXPECT_EQ(store->GetInt(c.key), 1) << "revealed as soon as it is offered";
        EXPECT_FALSE(Shown("UnlockScreen/View/Card/TrickArea"));
        EXPECT_FALSE(Shown(kContinue)) << "the first unlock is free and cannot be declined";
        EXPECT_FALSE(Shown(std::string(kUnlock) + "/AdIcon"));

        Press(kUnlock);
        EXPECT_FALSE(Shown(kView));
        EXPECT_EQ(store->GetInt(c.key), 2);
        // From now on unlocks need a video; other tests store this value up front to begin in that
        // state.
        EXPECT_EQ(store->GetInt("ShowSkinAd"), 1);
        EXPECT_EQ(store->GetFloat("SkinUnlockProgress"), 0.0f);
    }
}

TEST_F(UnlockScreenTest, ADeclinedSkinStaysBuyableInTheSkinsMenu) {
    store->SetInt("ShowSkinAd", 1);
    store->SetFloat("SkinUnlockProgress", 1.0f);
    BootReturning();
    Offer(true);
    EXPECT_TRUE(Shown(kContinue));
    EXPECT_TRUE(Shown(std::string(kUnlock) + "/AdIcon"));
    Press("Not now");
    EXPECT_FALSE(Shown(kView));
    // Declining uses up the progress just as taking the item does.
    EXPECT_EQ(store->GetFloat("SkinUnlockProgress"), 0.0f);
    EXPECT_EQ(store->GetInt("Skin_Aurora_1"), 1) << "revealed, not owned";

    Press("Skins");
    // Element 1 belongs to Skin_Aurora_1, the skin that was just declined.
    const std::string entry = "SkinsScreen/View/SkinsList/Holder/SkinElement1";
    EXPECT_EQ(TextAt(entry + "/Name"), "Aurora");
    EXPECT_EQ(Object(entry + "/Icon")->GetComponent<engine::Image>()->Sprite(),
              "Sprites/Skins/AuroraMidnight");
    Press(entry);
    EXPECT_TRUE(Shown("SkinsScreen/View/BuyButton"));
    EXPECT_EQ(TextAt("SkinsScreen/View/BuyButton/Price"), "250");
}

TEST_F(UnlockScreenTest, ATrickOfferShowsTheTrickAndTakingItMakesItPlayable) {
    // ShowSkinAd is left unset, so the press on the unlock button further down grants the trick
    // without a video.
    store->SetFloat("SkinUnlockProgress", 1.0f);
    BootReturning();
    Offer(false);
    ASSERT_TRUE(Shown(kView));
    EXPECT_EQ(TextAt("UnlockScreen/View/Card/Headline"), "GET\nTRICK!");
    EXPECT_TRUE(Shown("UnlockScreen/View/Card/TrickArea"));
    EXPECT_FALSE(Shown("UnlockScreen/View/Card/SkinName"));
    EXPECT_EQ(Offered(), "<no skater>");
    EXPECT_EQ(TextAt("UnlockScreen/View/Card/TrickArea/Name"), "Camel Spin")
        << "the first trick not yet revealed: the three before it are owned from the start";
    EXPECT_EQ(
        Object("UnlockScreen/View/Card/TrickArea/Icon")->GetComponent<engine::Image>()->Sprite(),
        "Sprites/Tricks/SpinCamel");
    EXPECT_EQ(store->GetInt("Trick_SpinCamel"), 1);

    Press(kUnlock);
    EXPECT_EQ(store->GetInt("Trick_SpinCamel"), 2);
    EXPECT_EQ(GameSystem::PrefsManager::GetAvailableAnims(AnimType::Spin),
              (std::vector<std::string>{"SpinScratch", "SpinCamel"}));
}

TEST_F(UnlockScreenTest, WithNothingOfTheKindLeftTheScreenClosesAndKeepsTheProgress) {
    // Together these are the skins that can still be revealed: Aurora's 1 to 3 and the three each
    // of Kai and Mira. Leaving one out would give the screen something to offer.
    for (const char* key :
         {"Skin_Aurora_1", "Skin_Aurora_2", "Skin_Aurora_3", "Skin_Kai_0", "Skin_Kai_1",
          "Skin_Kai_2", "Skin_Mira_0", "Skin_Mira_1", "Skin_Mira_2"}) {
        store->SetInt(key, 1);
    }
    store->SetFloat("SkinUnlockProgress", 1.0f);
    BootReturning();
    Offer(true);
    EXPECT_FALSE(Shown(kView));
    // Unlike a declined offer, one that could not be made does not use up the progress.
    EXPECT_EQ(store->GetFloat("SkinUnlockProgress"), 1.0f);
    EXPECT_EQ(Offered(), "<no skater>");
}

// Once unlocks need a video, only a watched one grants the item.
TEST_F(UnlockScreenTest, AVideoUnlockGrantsTheItemOnlyWhenWatched) {
    struct Case {
        const char* what;
        bool skin;
        bool failToDisplay;
        bool closedEarly;
        bool granted;
    };
    // Both kinds of item are granted once, and the two ways to miss the reward are tried once
    // each: closing the video early and failing to display it.
    for (const Case& c : {Case{"skin watched", true, false, false, true},
                          Case{"trick watched", false, false, false, true},
                          Case{"skin closed early", true, false, true, false},
                          Case{"trick display fails", false, true, false, false}}) {
        SCOPED_TRACE(c.what);
        // Wiped because an item granted in an earlier case would otherwise change which one is
        // offered next.
        store->DeleteAll();
        store->SetInt("ShowSkinAd", 1);
        store->SetFloat("SkinUnlockProgress", 1.0f);
        auto& ads = world.Service<engine::AdMediation>();
        // A fresh behaviour for each case overwrites the one set before, since the ad service
        // lives on between the passes.
        engine::AdBehaviour behaviour;
        behaviour.failToDisplay = c.failToDisplay;
        ads.SetBehaviour(engine::AdFormat::Rewarded, behaviour);
        std::vector<engine::KitAnalyticsEvent> analytics;
        // Subscribed before the boot, and it keeps just the two rewarded video events so that the
        // count further down is exact.
        engine::Subscription logged = world.Service<engine::AdKit>().OnEventLogged().Subscribe(
            [&](const engine::KitAnalyticsEvent& event) {
                if (event.name == "rewarded_video_start" || event.name == "rewarded_video_end") {
                    analytics.push_back(event);
                }
            });
        BootReturning();
        StepSeconds(1.0f);  // the kit loads its video
        Offer(c.skin);
        const std::string key = c.skin ? "Skin_Aurora_1" : "Trick_SpinCamel";

        Press(kUnlock);
        // The button is disabled at once, so a second press cannot ask for another video while the
        // first is pending.
        EXPECT_FALSE(UnlockPressable());
        // When the display fails no video runs, so there is no pause to look for and no time to
        // let pass.
        if (!c.failToDisplay) {
            // Game time stands still during the video, yet stepping still carries the video on:
            // after 0.5 and 2.0 seconds it is over.
            EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
            StepSeconds(0.5f);
            // Half a second in, the video is still showing, so closing it here cuts it short.
            if (c.closedEarly) {
                ads.CloseShowingAd();
            }
            StepSeconds(2.0f);
        }
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        // The offer itself stored 1, so a missed reward leaves the item revealed and not owned.
        EXPECT_EQ(store->GetInt(key), c.granted ? 2 : 1);
        EXPECT_EQ(Shown(kView), !c.granted);
        EXPECT_FALSE(UnlockPressable()) << "a failed or cut video leaves only the way on";

        // The offer is described by catalogue index: Aurora is character 0 with Midnight as skin
        // 1, and Camel Spin is trick 3.
        const std::map<std::string, std::string> offer =
            c.skin ? std::map<std::string, std::string>{{"Character", "0"}, {"Skin", "1"}}
                   : std::map<std::string, std::string>{{"Trick", "3"}};
        const std::string placement = c.skin ? "SkinUnlock" : "TrickUnlock";
        // The start event is logged even when the display fails; the end event comes just with a
        // granted reward.
        ASSERT_EQ(analytics.size(), c.granted ? 2u : 1u);
        for (std::size_t i = 0; i < analytics.size(); ++i) {
            const engine::EventParameters& parameters = analytics[i].parameters;
            // The extra parameter is the placement, so a skin event carries three parameters and a
            // trick event two.
            ASSERT_EQ(parameters.Size(), offer.size() + 1);
            // The placement has to come first, under a name that depends on whether the video
            // starts or ends.
            EXPECT_EQ(parameters.begin()->first, i == 0 ? "RV Start" : "RV End");
            EXPECT_EQ(parameters.begin()->second.ToText(), placement);
            for (const auto& [name, value] : offer) {
                ASSERT_NE(parameters.Find(name), nullptr) << name;
                EXPECT_EQ(parameters.Find(name)->ToText(), value);
            }
        }
        // With the unlock button disabled, declining is the way out, and it resets the progress as
        // usual.
        if (!c.granted) {
            Press("Not now");
            EXPECT_FALSE(Shown(kView));
            EXPECT_EQ(store->GetFloat("SkinUnlockProgress"), 0.0f);
        }
    }
}

// Each level that fills the end screen's bar offers the other kind, until the due kind has
// nothing left: then the bar shows full and nothing is offered.
TEST_F(UnlockScreenTest, OffersAlternateLevelByLevelThroughTheEndScreen) {
    engine::AdBehaviour noInterstitials;
    // Interstitials that never load cannot come up between the levels and get in the way of the
    // presses.
    noInterstitials.failToLoad = true;
    world.Service<engine::AdMediation>().SetBehaviour(engine::AdFormat::Interstitial,
                                                      noInterstitials);
    store->SetInt("ShowCoinAd", 1);
    store->SetInt("TrackLevelIndex", 1);
    BootReturning(2);
    const auto playToFullBar = [&] {
        // Set again before every level because an unlock resets it; one level's gain then takes
        // the bar from 0.75 to full.
        store->SetFloat("SkinUnlockProgress", 0.75f);
        Press("Play");
        // A fatal failure inside a lambda returns from the lambda alone, so the calls to it are
        // wrapped in the same check.
        ASSERT_NO_FATAL_FAILURE(PlayToEndScreen());
        StepSeconds(1.2f);  // the bar grows, and a full one announces the unlock
    };
    const auto leaveLevel = [&] {
        Press("No thanks");
        Press("Continue");
        world.Step(kFrame);
    };

    ASSERT_NO_FATAL_FAILURE(playToFullBar());
    ASSERT_TRUE(Shown(kView));
    EXPECT_EQ(TextAt("UnlockScreen/View/Card/Headline"), "GET\nSKATER!");
    // This is the first unlock, so it is free and the press grants the skin at once.
    Press(kUnlock);
    EXPECT_EQ(store->GetInt("Skin_Aurora_1"), 2);
    leaveLevel();

    ASSERT_NO_FATAL_FAILURE(playToFullBar());
    ASSERT_TRUE(Shown(kView));
    EXPECT_EQ(TextAt("UnlockScreen/View/Card/Headline"), "GET\nTRICK!");
    EXPECT_EQ(TextAt("UnlockScreen/View/Card/TrickArea/Name"), "Camel Spin");
    // The skin used up the free unlock, so this offer can be declined; the trick stays at 1.
    Press("Not now");
    EXPECT_EQ(store->GetInt("Trick_SpinCamel"), 1);
    leaveLevel();

    // A skin is due, and every skin is revealed already.
    ConfigLibrary::GetConfigByType<SkinsConfig>()->AllSkinsAvailable();
    ASSERT_NO_FATAL_FAILURE(playToFullBar());
    EXPECT_FALSE(Shown(kView));
    // The bar still shows full although no offer was made.
    EXPECT_FLOAT_EQ(
        Object("EndScreen/View/Card/Slider/Bar/Fill")->GetComponent<engine::Image>()->FillAmount(),
        1.0f);
    // The value 0 stands for a skin, so the turn does not pass to tricks when no skin could be
    // offered.
    EXPECT_EQ(store->GetInt("NextUnlock"), 0) << "still a skin next";
    EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
}

}  // namespace
}  // namespace game::testing
