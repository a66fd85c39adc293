/*
 * Sells upgrades through one real button in a small world and checks its labels, the stored level
 * and the wallet after each press. The fixture's constructor writes the settings and configs, and
 * Shop then stores the starting state, initialises the managers and builds the button. Shop has to
 * run before the other helpers, because they look up the object named Upgrade or the wallet's
 * instance. Buy is a press that waits out the bounce, while Press alone leaves the button in the
 * middle of it.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/ConfigLibrary.h"
#include "core/Wallet.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/kits/AdKit.h"
#include "engine/kits/AdMediation.h"
#include "engine/log/Log.h"
#include "engine/runtime/PressPath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "progression/UpgradeButton.h"
#include "tests/core/GameTest.h"
#include "tests/engine/assets/ContentFolder.h"

namespace game::testing {
namespace {

// Prices of the cost curves' two examples, a curve that outgrows 32 bits, and a cap of five.
constexpr const char* kUpgrades = R"({"type": "UpgradeConfig", "fields": {
    "maxLevels": 5,
    "upgradeCosts": [
        {"type": "Accuracy", "baseCost": 100, "multiplier": 1},
        {"type": "GemValue", "baseCost": 50, "multiplier": 0.33},
        {"type": "OfflineEarnings", "baseCost": 2000000000, "multiplier": 10}]}})";
// mainConfigs names the resource Upgrades, so a test that rewrites Resources/Upgrades.json before
// Shop changes what is sold.
constexpr const char* kManagers = R"({"root": {"name": "Managers", "children": [
    {"name": "Library", "components": [{"type": "ConfigLibrary",
        "fields": {"mainConfigs": ["Upgrades"]}}]},
    {"name": "Wallet", "components": [{"type": "Wallet"}]}]}})";
// One upgrade button: the label of its level, its price with the coin, and the video mark.
constexpr const char* kButton = R"({"root": {"name": "Upgrade", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [400, 200]}},
    {"type": "Image"}, {"type": "Button"},
    {"type": "UpgradeButton", "fields": {"txtLevel": "Level", "txtCost": "Cost",
        "iconGem": "Coin", "iconAD": "Video", "upgradeType": "TYPE"}}],
  "children": [
    {"name": "Level", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]},
    {"name": "Cost", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]},
    {"name": "Coin", "components": [{"type": "Image", "fields": {"raycastTarget": false}}]},
    {"name": "Video", "components": [{"type": "Image", "fields": {"raycastTarget": false}}]}]}})";

// The path is relative to the working directory. A file that cannot be opened gives an empty
// string here, not a failure.
std::string ShippedKitSettings() {
    std::ifstream file("assets/Settings/kits.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class UpgradeButtonTest : public GameTest {
  protected:
    UpgradeButtonTest() {
        const std::string kits = ShippedKitSettings();
        RegisterGame(world);
        content.Write("Settings/kits.json", kits);
        content.Write("Resources/Upgrades.json", kUpgrades);
        content.Write("Resources/Managers.json", kManagers);
    }

    // The config library and wallet as start-up initialises them, the rewarded videos loaded,
    // then one button on a canvas, pressed as the home screen wires it.
    UpgradeButton* Shop(const std::string& type, int balance, int storedLevel = 1) {
        // The balance and level are stored before the wallet and the button exist, so both start
        // from them.
        store->SetInt("WalletBalance", balance);
        store->SetInt(type + "Level", storedLevel);
        engine::GameObject* managers =
            engine::Instantiate(engine::Resources::Load<engine::Template>("Managers"));
        managers->GetComponentInChildren<ConfigLibrary>()->Init();
        managers->GetComponentInChildren<Wallet>()->Init();
        world.Service<engine::AdKit>();
        auto& mediation = world.Service<engine::AdMediation>();
        mediation.SetSdkKey("test-key");
        mediation.InitializeSdk();
        // Sixty frames give the rewarded video time to load before a test can reach a video level.
        Frames(60);

        std::string button = kButton;
        // The search is case-sensitive, so it passes over the lower-case "type" keys and
        // "upgradeType" and finds only the placeholder; 4 is the placeholder's length.
        button.replace(button.find("TYPE"), 4, type);
        content.Write("Resources/" + type + ".json", button);
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* object = engine::Instantiate(
            engine::Resources::Load<engine::Template>(type), canvas->GetTransform());
        auto* upgrade = object->GetComponent<UpgradeButton>();
        const engine::Handle<UpgradeButton> handle(upgrade);
        // The listener goes through a handle instead of the raw pointer. Without it a press would
        // reach the button but buy nothing.
        object->GetComponent<engine::Button>()->OnClick().AddListener(
            [handle] { handle->Upgrade(false); });
        Frames(1);
        return upgrade;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kFrame);
        }
    }
    engine::PressResult Press() { return engine::PressPath::Press(world, "Upgrade", kFrame); }
    // Presses, then lets the press's bounce end.
    void Buy() {
        // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
        // The refusal text says why the press did not land.
        const engine::PressResult result = Press();
        ASSERT_TRUE(result) << result.refusal;
        Frames(15);
    }
    // Reads the text even while the part is switched off, which lets a test check the price hidden
    // behind the video mark. The part must be a child of the button that carries a Text.
    std::string Label(const char* part) {
        engine::Transform* found = world.Find("Upgrade")->GetTransform()->Find(part);
        return found->GetGameObject()->GetComponent<engine::Text>()->GetText();
    }
    bool Shown(const char* part) {
        // Reads the part's own switch, not whether its parents are active too.
        return world.Find("Upgrade")->GetTransform()->Find(part)->GetGameObject()->ActiveSelf();
    }
    std::int64_t Balance() { return Wallet::Instance()->Balance(); }

    engine::test::ContentFolder content;
};

// With base 100 and multiplier 1 the price rises by 200, 300 and 400 on reaching levels 2, 3 and
// 4, which gives 100, 300, 600 and 1000. The coins paid are only 100 and 300, because level 3 is
// left through the video.
TEST_F(UpgradeButtonTest, PricesGrowByTheCurveAndEveryThirdLevelIsAVideoThatCostsNothing) {
    UpgradeButton* upgrade = Shop("Accuracy", 10000);
    EXPECT_EQ(Label("Level"), "LVL 1");
    EXPECT_EQ(Label("Cost"), "100");

    Buy();
    EXPECT_EQ(Label("Level"), "LVL 2");
    EXPECT_EQ(Label("Cost"), "300") << "100 + 200";
    EXPECT_EQ(Balance(), 9900);
    Buy();
    // The price at level 3 is still worked out, though its label is hidden. Level 4 builds on this
    // 600 even though nobody pays it.
    EXPECT_EQ(Label("Cost"), "600") << "300 + 300";
    EXPECT_EQ(store->GetInt("AccuracyLevel"), 3);
    EXPECT_TRUE(upgrade->WatchAd());
    EXPECT_TRUE(Shown("Video"));
    EXPECT_FALSE(Shown("Cost"));
    EXPECT_FALSE(Shown("Coin"));

    Buy();
    Frames(180);  // the video plays on real time and rewards at its end
    EXPECT_EQ(Label("Level"), "LVL 4");
    EXPECT_EQ(Label("Cost"), "1000") << "600 + 400";
    // 10000 less 100 and 300; the balance is the same as before the video.
    EXPECT_EQ(Balance(), 9600) << "the video level takes no coins";
    EXPECT_FALSE(upgrade->WatchAd());
    EXPECT_TRUE(Shown("Cost"));
}

// The cut applies to the step, not to the finished price: the 100 in the message is level 2 times
// base 50, and 50 + 30 gives 80.
TEST_F(UpgradeButtonTest, AStepIsCutToAMultipleOfFive) {
    Shop("GemValue", 1000);
    Buy();
    EXPECT_EQ(Label("Cost"), "80") << "50 + round(100 x 0.33) = 33, cut to 30";
}

TEST_F(UpgradeButtonTest, ASecondTapDuringThePressesBounceDoesNothing) {
    Shop("Accuracy", 10000);
    // Press is used instead of Buy, since Buy would let the bounce end before the second tap.
    ASSERT_TRUE(Press());
    ASSERT_TRUE(Press()) << "the button still takes the tap";
    // Both taps landed, yet only one level was gained and only one price of 100 taken.
    EXPECT_EQ(store->GetInt("AccuracyLevel"), 2);
    EXPECT_EQ(Balance(), 9900);
    // Once the bounce is over a tap counts again, so the earlier one was ignored, not queued.
    Frames(15);
    Buy();
    EXPECT_EQ(store->GetInt("AccuracyLevel"), 3);
}

TEST_F(UpgradeButtonTest, AtTheCapTheTapIsRefusedAndThePriceReadsMax) {
    // Level 4 is one below the cap of five, so a single purchase at 1000 coins reaches it.
    Shop("Accuracy", 10000, 4);
    Buy();
    EXPECT_EQ(Label("Level"), "LVL 5");
    EXPECT_EQ(Label("Cost"), "MAX");
    EXPECT_FALSE(Shown("Coin"));
    EXPECT_FALSE(Shown("Video"));
    // Taken after the last purchase, so the comparison below covers the refused tap alone.
    const std::int64_t balance = Balance();
    EXPECT_EQ(Press().refusal, "'Canvas/Upgrade' is not interactable");
    EXPECT_EQ(store->GetInt("AccuracyLevel"), 5);
    EXPECT_EQ(Balance(), balance);
}

TEST_F(UpgradeButtonTest, APriceBeyondTheIntegerRangeStaysAtTheLargestPrice) {
    // Level 2 would cost 2000000000 plus a step of 2 x 2000000000 x 10, or 42000000000, far above
    // the largest 32-bit value. The price must stay at that limit, not wrap round to a low or
    // negative one.
    UpgradeButton* upgrade = Shop("OfflineEarnings", 0, 2);
    EXPECT_EQ(upgrade->Cost(), 2147483647);
    EXPECT_EQ(Label("Cost"), "2147483647");
}

TEST_F(UpgradeButtonTest, AStoredVideoLevelOffersTheVideoWhateverTheBalance) {
    // Level 3 is loaded from the store instead of being reached by buying, so the video has to be
    // offered from the button's first frame.
    UpgradeButton* upgrade = Shop("Accuracy", 0, 3);
    EXPECT_TRUE(upgrade->WatchAd());
    EXPECT_TRUE(Shown("Video"));
    EXPECT_FALSE(Shown("Cost"));
    EXPECT_TRUE(Press()) << "interactable with no coins";
}

TEST_F(UpgradeButtonTest, ReachingAVideoLevelMakesTheButtonPressableTheNextFrame) {
    // 400 is exactly 100 + 300, so both purchases go through and the video level starts with an
    // empty wallet.
    Shop("Accuracy", 400);
    Buy();
    Buy();
    EXPECT_EQ(Balance(), 0);
    EXPECT_TRUE(Press()) << "the video needs no coins";
}

TEST_F(UpgradeButtonTest, AnUpgradeWithoutAPriceCurveIsReportedAndNotSold) {
    // This replaces the fixture's config and must come before Shop, which loads it. The log
    // capture also has to be running by then, since the report is made during Shop.
    content.Write("Resources/Upgrades.json", R"({"type": "UpgradeConfig", "fields": {
        "upgradeCosts": [{"type": "Accuracy", "baseCost": 100, "multiplier": 1}]}})");
    engine::ScopedLogCapture log;
    Shop("GemValue", 10000);
    EXPECT_TRUE(
        log.Contains("UpgradeButton: the UpgradeConfig 'Upgrades' has no upgradeCosts "
                     "entry for GemValue; the upgrade is not sold"));
    // 10000 coins would cover any ordinary price, so the refusal comes from the missing curve and
    // not from the balance.
    EXPECT_EQ(Press().refusal, "'Canvas/Upgrade' is not interactable");
    EXPECT_EQ(Balance(), 10000);
}

}  // namespace
}  // namespace game::testing
