/*
 * Checks how a UIControllerManager starts the life-cycle components below it and how a controller
 * is tied to its view. Objects are first built under root, in code or from a template. Then
 * manager->Init() runs the components' own Init, which hides the views and subscribes to game
 * events, and only after that can a published ShowHome reach the controllers. The test components
 * write to one shared journal, so its content gives the order of calls.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "core/ILifeCycle.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/assets/ContentFolder.h"
#include "ui/UIController.h"
#include "ui/UIControllerManager.h"
#include "ui/View.h"

namespace game::testing {
namespace {

using Journal = std::vector<std::string>;

class ScreenView : public View {};

// Notes its initialisation and the ShowHome records it receives; shows its view on ShowHome.
class ScreenController : public UIController<ScreenView> {
  public:
    ScreenController(Journal& journal, ScreenView* screenView) : journal(journal) {
        // The view has to be set before Init, which hides it. Content sets the same field by its
        // name instead.
        view = screenView;
    }

    void Init() override {
        UIController::Init();
        // Noted after the base Init, so the entry means that the base returned, even for a
        // controller without a view.
        journal.push_back(Name() + ".Init");
    }

  protected:
    // Takes effect as part of Init, so a controller that the manager skips is never subscribed.
    void SubscribeToGameEvents() override {
        UIController::SubscribeToGameEvents();
        GameEvents::Receive<GameEvents::ShowHome>()
            .Subscribe([this](const auto&) {
                journal.push_back(Name() + ".ShowHome");
                view->Show();
            })
            .AddTo(this);
    }

  private:
    Journal& journal;
};

// Any other life-cycle component below the manager, such as a navigator.
class Navigator : public engine::Component, public ILifeCycle {
  public:
    explicit Navigator(Journal& journal) : journal(journal) {}
    // This is no UIController, so its journal entry shows that the manager starts other life-cycle
    // components as well.
    void Init() override { journal.push_back("Navigator.Init"); }
    void Discard() override {}

  private:
    Journal& journal;
};

class UIControllerTest : public ::testing::Test {
  protected:
    UIControllerTest() {
        GameEvents::Init();
        root = engine::GameObject::Create("UI");
        manager = root->AddComponent<UIControllerManager>();
    }
    // A destructor's body runs before the members are destroyed, so the events are disposed of
    // while the world and the journal still exist.
    ~UIControllerTest() override { GameEvents::Dispose(); }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform());
        return child;
    }
    // View and controller are siblings, not parent and child. Hiding the view leaves the
    // controller's object switched on, and switching the controller off leaves its view as it was.
    ScreenController* AddScreen(engine::GameObject* parent, const std::string& name) {
        auto* screenView = Child(parent, name + "View")->AddComponent<ScreenView>();
        return Child(parent, name)->AddComponent<ScreenController>(journal, screenView);
    }

    engine::World world;
    Journal journal;
    engine::GameObject* root = nullptr;
    UIControllerManager* manager = nullptr;
};

TEST_F(UIControllerTest, InitialisesSwitchedOnLifeCyclesInHierarchyOrderAndHidesTheirViews) {
    ScreenController* home = AddScreen(root, "Home");
    Child(root, "Navigator")->AddComponent<Navigator>(journal);
    ScreenController* off = AddScreen(root, "Off");
    // Only the controller's object is switched off. OffView stays on, because hiding it would have
    // been the work of the skipped Init.
    off->GetGameObject()->SetActive(false);
    engine::GameObject* group = Child(root, "Group");
    ScreenController* nested = AddScreen(group, "Nested");

    manager->Init();
    EXPECT_EQ(UIControllerManager::Instance(), manager);
    EXPECT_EQ(journal, (Journal{"Home.Init", "Navigator.Init", "Nested.Init"}));
    EXPECT_FALSE(home->View()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(nested->View()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(off->View()->GetGameObject()->ActiveSelf()) << "its controller was skipped";

    // Dropping the Init entries leaves only what the event causes.
    journal.clear();
    GameEvents::Publish(GameEvents::ShowHome{});
    EXPECT_EQ(journal, (Journal{"Home.ShowHome", "Nested.ShowHome"}))
        << "a skipped controller receives nothing";
    EXPECT_TRUE(home->View()->GetGameObject()->ActiveSelf());
}

TEST_F(UIControllerTest, AControllerWithoutAViewIsReportedAndTheOthersStillStart) {
    // Broken comes before Home in the hierarchy, so Home's entry shows that the start went on past
    // the missing view.
    ScreenController* broken =
        Child(root, "Broken")->AddComponent<ScreenController>(journal, nullptr);
    AddScreen(root, "Home");
    engine::ScopedLogCapture log;
    manager->Init();
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"UIController: no view is set on 'Broken'"}));
    EXPECT_EQ(journal, (Journal{"Broken.Init", "Home.Init"}));
    EXPECT_EQ(broken->View(), nullptr);
}

// A controller as content authors it: the view is a reference inside the screen's template.
class AuthoredController : public UIController<ScreenView> {
  public:
    // The base describes the view field, which is how the key in the JSON below is recognised;
    // this class adds no fields of its own.
    static void Describe(engine::TypeDescription<AuthoredController>& type) {
        type.Inherit<UIController<ScreenView>>();
    }
};

TEST_F(UIControllerTest, AnAuthoredControllerGetsItsViewFromTheTemplate) {
    engine::TypeRegistry& registry = engine::TypeRegistry::Current();
    // Component names in the JSON are looked up in the registry, so all registering comes before
    // the template is loaded.
    engine::RegisterEngineTypes(registry);
    registry.RegisterComponent<ScreenView>("ScreenView");
    registry.RegisterComponent<AuthoredController>("AuthoredController");
    engine::test::ContentFolder content;
    content.Write("Resources/Screens/Home.json", R"({"root": {"name": "Home", "children": [
        {"name": "HomeView", "components": [{"type": "ScreenView"}]},
        {"name": "Controller", "components": [{"type": "AuthoredController",
                                               "fields": {"view": "HomeView"}}]}]}})");

    // Instantiated below root, where the manager's Init will find it. HomeView is resolved from
    // the template's root, although the controller sits on a sibling object.
    engine::GameObject* screen = engine::Instantiate(
        engine::Resources::Load<engine::Template>("Screens/Home"), root->GetTransform());
    ASSERT_NE(screen, nullptr);
    manager->Init();
    auto* controller = screen->GetComponentInChildren<AuthoredController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(
        controller->View(),
        screen->GetTransform()->Find("HomeView")->GetGameObject()->GetComponent<ScreenView>());
    EXPECT_FALSE(controller->View()->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game::testing
