/*
 * Checks how the wallet loads, changes, saves and announces its balance, driving it through the
 * event bus. A ShowReaction record leads to an AddToWallet with the gem value, and AddToWallet
 * updates the stored balance and career earnings before UpdatedWallet goes out. The fixture boots
 * a config library and a wallet, then notes the announcements.
 */
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/ConfigLibrary.h"
#include "core/GameEvents.h"
#include "core/GameplayConfig.h"
#include "core/PrefsManager.h"
#include "core/Wallet.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/core/GameTest.h"

namespace game::testing {
namespace {

using GameSystem::PrefsManager;

class WalletTest : public GameTest {
  protected:
    // A library with the default gameplay config (gem values 10, 5 and 1) and a wallet.
    Wallet* BootWallet(bool withGameplayConfig = true) {
        auto* library = engine::GameObject::Create("Configs")->AddComponent<ConfigLibrary>();
        if (withGameplayConfig) {
            library->SetMainConfigs({std::make_shared<GameplayConfig>()});
        }
        // The library must be ready first, as the wallet looks up its gameplay config during Init.
        library->Init();
        Wallet* wallet = engine::GameObject::Create("Wallet")->AddComponent<Wallet>();
        wallet->Init();
        announcements =
            GameEvents::Receive<GameEvents::UpdatedWallet>().Subscribe([this](const auto& record) {
                announced.push_back(record.Balance);
                // Reading the store inside the handler shows whether the balance was saved before
                // it was announced; -1 would mean nothing was saved.
                storedWhenAnnounced.push_back(store->GetInt("WalletBalance", -1));
            });
        return wallet;
    }

    engine::Subscription announcements;
    std::vector<std::int32_t> announced;
    std::vector<std::int32_t> storedWhenAnnounced;
};

TEST_F(WalletTest, AFreshInstallStartsEmptyAndSilent) {
    // Listens from before the boot, because the fixture subscribes after Init and would miss a
    // record published there.
    PublishedRecords published;
    Wallet* wallet = BootWallet();
    EXPECT_EQ(Wallet::Instance(), wallet);
    EXPECT_EQ(wallet->Balance(), 0);
    EXPECT_TRUE(published.Types().empty());
}

TEST_F(WalletTest, CreditsAndDebitsAreClampedSavedAndAnnounced) {
    // Career earnings grow with credits and ignore debits: -50 on a balance of 30 stops at 0 and
    // leaves 100 earned. INT_MAX - 5 plus 10 would overflow, so it stops at INT_MAX; INT_MIN has
    // no positive counterpart in 32 bits.
    const struct {
        const char* what;
        std::int32_t balance;
        std::int32_t career;
        std::int32_t amount;
        std::int32_t balanceAfter;
        std::int32_t careerAfter;
    } cases[] = {
        {"credit", 30, 100, 20, 50, 120},
        {"zero still saves", 30, 100, 0, 30, 100},
        {"debit below zero stops at 0", 30, 100, -50, 0, 100},
        {"debit", 30, 100, -10, 20, 100},
        {"credit saturates", INT_MAX - 5, INT_MAX - 1, 10, INT_MAX, INT_MAX},
        {"debit of the lowest amount", 5, 100, INT_MIN, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store->SetInt("WalletBalance", c.balance);
        store->SetInt("CareerEarnings", c.career);
        Wallet* wallet = BootWallet();
        EXPECT_EQ(wallet->Balance(), c.balance) << "loaded at Init";

        GameEvents::Publish(GameEvents::AddToWallet{c.amount});
        EXPECT_EQ(wallet->Balance(), c.balanceAfter);
        EXPECT_EQ(store->GetInt("WalletBalance", -1), c.balanceAfter);
        EXPECT_EQ(store->GetInt("CareerEarnings", -1), c.careerAfter);
        EXPECT_EQ(announced, std::vector<std::int32_t>{c.balanceAfter});
        EXPECT_EQ(storedWhenAnnounced, announced) << "announced after saving";

        announced.clear();
        storedWhenAnnounced.clear();
        // Rebuilds the bus so that the wallet from this pass no longer hears the next pass's
        // AddToWallet.
        GameEvents::Init();
    }
}

TEST_F(WalletTest, ReactionsPayTheirGemValueThroughTheBus) {
    BootWallet();
    std::vector<std::int32_t> paid;
    auto payments = GameEvents::Receive<GameEvents::AddToWallet>().Subscribe(
        [&](const auto& record) { paid.push_back(record.Amount); });
    PublishedRecords published;

    for (std::int32_t index : {0, 1, 2, 3, 7}) {
        GameEvents::Publish(GameEvents::ShowReaction{index});
    }
    // Indexes 3 and 7 have no gem value and pay 0, so the running balance stays at 16.
    EXPECT_EQ(paid, (std::vector<std::int32_t>{10, 5, 1, 0, 0}));
    EXPECT_EQ(announced, (std::vector<std::int32_t>{10, 15, 16, 16, 16}));
    EXPECT_EQ(store->GetInt("CareerEarnings", -1), 16);
    const auto oneReaction =
        TypesOf<GameEvents::ShowReaction, GameEvents::AddToWallet, GameEvents::UpdatedWallet>();
    // Five reactions with three records each.
    ASSERT_EQ(published.Types().size(), 15u);
    EXPECT_TRUE(std::equal(oneReaction.begin(), oneReaction.end(), published.Types().end() - 3))
        << "even a miss saves and announces";
}

TEST_F(WalletTest, WithoutAGameplayConfigReactionsPayNothing) {
    engine::ScopedLogCapture log;
    BootWallet(false);
    EXPECT_TRUE(log.Contains("Wallet: no GameplayConfig in the ConfigLibrary; reactions pay 0"));
    GameEvents::Publish(GameEvents::ShowReaction{0});
    // A payment of 0 still goes through the wallet and is announced.
    EXPECT_EQ(announced, std::vector<std::int32_t>{0});
}

}  // namespace
}  // namespace game::testing
