/*
 * Boots a hand-built game scene and checks the order in which managers, controllers, activities
 * and start-up steps come to life, for new and returning players. The probes, the start-up hooks
 * and the listener on published records write to one journal, so a single comparison covers the
 * whole sequence. The fixture leaves the scene inactive; a test first sets stored preferences or
 * ad state, then Boot wakes the scene and runs one frame. Other cases cover the ad banner, the
 * rebuilt bus, a level that cannot be prepared and a scene without its managers.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/kits/AdKit.h"
#include "engine/kits/AdMediation.h"

#include "core/Activity.h"
#include "core/ActivityManager.h"
#include "core/ConfigLibrary.h"
#include "core/GameManager.h"
#include "core/GameStartupSteps.h"
#include "core/GameplayConfig.h"
#include "core/LevelSelectionConfig.h"
#include "core/PrefsManager.h"
#include "core/Wallet.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/core/GameTest.h"
#include "ui/UIController.h"
#include "ui/UIControllerManager.h"
#include "ui/View.h"

namespace game::testing {
namespace {

using Journal = std::vector<std::string>;

// Which managers are registered, in boot order: Configs, UI, Activities, Wallet.
std::string Registered() {
    // A letter appears if that manager is registered at the moment of the call, so "CU" means
    // configs and UI are up while activities and wallet are not yet.
    std::string registered;
    registered += ConfigLibrary::Instance() ? "C" : "";
    registered += UIControllerManager::Instance() ? "U" : "";
    registered += ActivityManager::Instance() ? "A" : "";
    registered += Wallet::Instance() ? "W" : "";
    return registered;
}

class ProbeView : public View {};

// Notes when it is initialised and the level counts the end screen would show.
class ProbeController : public UIController<ProbeView> {
  public:
    ProbeController(Journal& journal, std::vector<int>& endLevelTexts, ProbeView* probeView)
        : journal(journal), endLevelTexts(endLevelTexts) {
        view = probeView;
    }
    void Init() override {
        // Noted before the base Init, so the entry shows what was ready when the controller
        // started, for example "controller:CU:Player". The name in it proves that the default name
        // is already in place by then.
        journal.push_back("controller:" + Registered() + ":" +
                          GameSystem::PrefsManager::PlayerName());
        UIController::Init();
    }

  protected:
    void SubscribeToGameEvents() override {
        UIController::SubscribeToGameEvents();
        GameEvents::Receive<GameEvents::EndLevelText>()
            .Subscribe([this](const auto& record) { endLevelTexts.push_back(record.levelIndex); })
            .AddTo(this);
    }

  private:
    Journal& journal;
    std::vector<int>& endLevelTexts;
};

class ProbeActivity : public Activity {
  public:
    explicit ProbeActivity(Journal& journal) : journal(journal) {}
    void Init() override {
        // As in the probe controller, the entry is written before the base class does its work.
        journal.push_back("activity:" + Registered());
        Activity::Init();
    }

  private:
    Journal& journal;
};

std::string RecordName(std::type_index type) {
    static const std::map<std::type_index, std::string> names = {
        {typeid(GameEvents::ActivityPrepare), "ActivityPrepare"},
        {typeid(GameEvents::ActivityStart), "ActivityStart"},
        {typeid(GameEvents::OBSetup), "OBSetup"},
        {typeid(GameEvents::ShowHome), "ShowHome"},
        {typeid(GameEvents::EndLevelText), "EndLevelText"},
    };
    const auto found = names.find(type);
    // An unlisted record keeps its implementation-defined type name, so an unexpected one still
    // lands in the journal and fails the comparison.
    return found == names.end() ? type.name() : found->second;
}

// The game scene built in code: the start-up component first, then the managers, with one
// screen and one activity.
class GameStartupTest : public GameTest {
  protected:
    GameStartupTest() {
        root = engine::GameObject::Create("Game");
        // Inactive while it is built, so nothing below starts until Boot activates it and tests
        // can still change the store.
        root->SetActive(false);
        AddChild(root, "GameManager")->AddComponent<GameManager>();
        auto* configs = AddChild(root, "Configs")->AddComponent<ConfigLibrary>();
        configs->SetMainConfigs({std::make_shared<GameplayConfig>(),
                                 std::make_shared<LevelSelectionConfig>(
                                     3, 9, LevelSelectionConfig::LevelSelectionArray(10))});
        engine::GameObject* ui = AddChild(root, "UI");
        ui->AddComponent<UIControllerManager>();
        view = AddChild(ui, "HomeView")->AddComponent<ProbeView>();
        AddChild(ui, "HomeController")->AddComponent<ProbeController>(journal, endLevelTexts, view);
        engine::GameObject* activities = AddChild(root, "Activities");
        activities->AddComponent<ActivityManager>();
        activity = AddChild(activities, "Level")->AddComponent<ProbeActivity>(journal);
        AddChild(root, "Wallet")->AddComponent<Wallet>();

        // The UI step forwards to the real manager; the other two just leave a journal line, which
        // marks when start-up calls them.
        world.Service<GameStartupSteps>() = {
            .initUIControllers =
                [] { InitSceneManager<UIControllerManager>("UIControllerManager"); },
            .initLeaderboard = [this] { journal.push_back("leaderboard:" + Registered()); },
            .configureCatalogues = [this] { journal.push_back("catalogues"); },
        };
    }

    engine::GameObject* AddChild(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform());
        return child;
    }

    // The creation step, when the scene comes alive, then the first frame.
    void Boot() {
        // Added before the scene wakes and removed by id afterwards, since it captures this. It
        // keeps reporting after the creation step has rebuilt the bus.
        const auto id = GameEvents::PublishedEvent().Add(
            [this](std::type_index type) { journal.push_back(RecordName(type)); });
        root->SetActive(true);
        journal.push_back("--- first frame");
        world.Step(kFrame);
        GameEvents::PublishedEvent().Remove(id);
    }

    engine::ScopedLogCapture log;
    engine::GameObject* root = nullptr;
    ProbeView* view = nullptr;
    ProbeActivity* activity = nullptr;
    Journal journal;
    std::vector<int> endLevelTexts;
};

struct Player {
    const char* kind;
    int levelsCompleted;
    // Null leaves the key unwritten, while an empty string is stored as such; both must end up as
    // "Player".
    const char* storedName;
    Journal firstFrame;
};

class PlayerStartupTest : public GameStartupTest, public ::testing::WithParamInterface<Player> {};

TEST_P(PlayerStartupTest, BootsInOrderAndPublishesThePlayersFirstRecords) {
    const Player& player = GetParam();
    store->SetInt("LevelsCleared", player.levelsCompleted);
    if (player.storedName) {
        store->SetString("PlayerName", player.storedName);
    }
    const std::string name = player.storedName && *player.storedName ? player.storedName : "Player";
    // Controllers start before activities and the leaderboard comes last, so the letters grow from
    // CU through CUA to CUAW.
    Journal expected = {"controller:CU:" + name, "activity:CUA", "leaderboard:CUAW",
                        "--- first frame"};
    expected.insert(expected.end(), player.firstFrame.begin(), player.firstFrame.end());

    Boot();
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(endLevelTexts, std::vector<int>{player.levelsCompleted});
    // The resolved name is written back, so the EmptyName player's stored "" becomes "Player".
    EXPECT_EQ(store->GetString("PlayerName"), name);
}

// With no level completed the player goes straight into the first level; with 2 or 4 completed,
// ShowHome comes instead of OBSetup and ActivityStart. The kind becomes part of the test name, so
// it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Players, PlayerStartupTest,
    ::testing::Values(
        Player{"Fresh",
               0,
               nullptr,
               {"catalogues", "ActivityPrepare", "OBSetup", "ActivityStart", "EndLevelText"}},
        Player{
            "Returning", 4, "Ada", {"catalogues", "ActivityPrepare", "ShowHome", "EndLevelText"}},
        Player{"EmptyName", 2, "", {"catalogues", "ActivityPrepare", "ShowHome", "EndLevelText"}}),
    [](const auto& info) { return std::string(info.param.kind); });

TEST_F(GameStartupTest, ShowsTheBannerOnceTheAdSdkIsInitialised) {
    auto& mediation = world.Service<engine::AdMediation>();
    auto& adKit = world.Service<engine::AdKit>();
    Boot();
    EXPECT_FALSE(adKit.IsBannerVisible()) << "the SDK is not ready yet";

    mediation.SetSdkKey("test-key");
    mediation.InitializeSdk();
    // One step completes the initialisation, as the next test shows; the second gives the game a
    // frame to react.
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_TRUE(adKit.IsBannerVisible());
}

TEST_F(GameStartupTest, ShowsTheBannerAtOnceWhenTheAdSdkIsReady) {
    auto& mediation = world.Service<engine::AdMediation>();
    mediation.SetSdkKey("test-key");
    mediation.InitializeSdk();
    // The scene is still inactive, so this frame finishes the SDK's start before the game boots.
    world.Step(kFrame);
    ASSERT_TRUE(mediation.IsInitialized());
    Boot();
    EXPECT_TRUE(world.Service<engine::AdKit>().IsBannerVisible());
}

TEST_F(GameStartupTest, StartsWithEveryViewAndActivityOffAndAFreshBus) {
    bool staleDelivered = false;
    auto stale = GameEvents::Receive<GameEvents::ShowHome>().Subscribe(
        [&](const auto&) { staleDelivered = true; });
    // One completed level makes the boot publish ShowHome; for a fresh player it would not be
    // published, and the stale subscriber would prove nothing.
    store->SetInt("LevelsCleared", 1);
    Boot();
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(activity->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(staleDelivered) << "the creation step rebuilds the bus";
}

TEST_F(GameStartupTest, WithoutALevelDatabaseMatchTheLevelIsNotPrepared) {
    Boot();
    // The whole log is compared, so an extra message fails as well.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{
                  "GameManager: no activity plays entry 0 of the level selection",
                  "UnregisteredActivity Error: This happens when an unregistered activity was "
                  "scheduled to prepare. Make sure ActivityManager.GetAllActivities() is executed "
                  "before preparing any Activity.\n"}));
    EXPECT_EQ(ActivityManager::CurrentActivity(), nullptr);
}

TEST_F(GameStartupTest, MissingManagersAreReportedAndTheSceneStillStarts) {
    // The fixture's own scene stays inactive, so its managers are not registered here.
    engine::GameObject* alone = engine::GameObject::Create("Alone");
    alone->SetActive(false);
    alone->AddComponent<GameManager>();
    PublishedRecords published;
    alone->SetActive(true);
    world.Step(kFrame);
    for (const char* missing :
         {"ConfigLibrary", "UIControllerManager", "ActivityManager", "Wallet"}) {
        EXPECT_TRUE(log.Contains(std::string("GameManager: the scene has no ") + missing))
            << missing;
    }
    EXPECT_TRUE(log.Contains("GameManager: no LevelSelectionConfig in the ConfigLibrary"));
    EXPECT_EQ(published.Types(), (TypesOf<GameEvents::ActivityPrepare, GameEvents::OBSetup,
                                          GameEvents::ActivityStart, GameEvents::EndLevelText>()))
        << "the first frame still runs";
}

}  // namespace
}  // namespace game::testing
