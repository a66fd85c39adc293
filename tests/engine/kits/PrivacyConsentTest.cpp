/*
 * Tests the simulated consent dialog: whether the rules apply, and how an answer travels.
 * ShowDialog leaves the dialog open, and the next World step closes it, calls the callback and
 * passes the answer on to ad mediation.
 */
#include <optional>

#include <gtest/gtest.h>

#include "engine/kits/AdMediation.h"
#include "engine/kits/PrivacyConsent.h"
#include "engine/loop/World.h"

namespace engine {
namespace {

TEST(PrivacyConsent, RulesApplyAsTheSettingsSayUnlessOverridden) {
    World world;
    auto& consent = world.Service<PrivacyConsent>();
    EXPECT_TRUE(consent.ConsentApplies()) << "the shipped settings apply the rules";
    consent.SetConsentApplies(false);
    EXPECT_FALSE(consent.ConsentApplies());
}

TEST(PrivacyConsent, DialogClosesInTheNextFrameWithItsAnswer) {
    for (const bool gives : {true, false}) {
        SCOPED_TRACE(gives ? "gives consent" : "refuses");
        World world;
        auto& consent = world.Service<PrivacyConsent>();
        auto& mediation = world.Service<AdMediation>();
        // Starts from the opposite value, so the final check passes only if the dialog really
        // changed it.
        mediation.SetHasUserConsent(!gives);
        consent.SetGivesConsent(gives);
        std::optional<bool> answer;
        consent.ShowDialog([&](bool given) { answer = given; });
        EXPECT_TRUE(consent.IsDialogOpen());
        // Tests that the optional is empty, which keeps "not answered yet" apart from a refusal.
        EXPECT_FALSE(answer);
        world.Step(0.1f);
        EXPECT_FALSE(consent.IsDialogOpen());
        EXPECT_EQ(answer, gives);
        EXPECT_EQ(mediation.HasUserConsent(), gives);
        EXPECT_EQ(consent.DialogsShown(), 1);
    }
}

}  // namespace
}  // namespace engine
