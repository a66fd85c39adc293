/*
 * Follows a key press from the key map file to the button it presses. The first tests load JSON
 * into bindings and check that faults are logged with their place. The PressTest fixture then
 * builds real buttons on a canvas and checks which target is pressed, when a queued press runs,
 * and where a screen tap lands. The last test covers the object paths that press targets use to
 * name a button.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/input/KeyBindings.h"
#include "frontend/input/ObjectPath.h"
#include "frontend/input/Presses.h"
#include "tests/engine/storage/TempDirectory.h"

namespace frontend {
namespace {

KeyBindings LoadText(const engine::test::TempDirectory& folder, const std::string& text) {
    const std::filesystem::path file = folder / "keys.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(file) << text;
    return KeyBindings::Load(file);
}

TEST(KeyBindings, ReadsKeysToPressesAndTaps) {
    engine::test::TempDirectory folder;
    const KeyBindings bindings = LoadText(folder, R"({
        // Comments are allowed, as in all content.
        "bindings": [
            {"keys": ["1", "J"], "press": [{"path": "UI/Hud/Spin"}, {"label": "Spin"}]},
            {"keys": ["Space"], "tap": true}
        ]})");
    const KeyBinding* spin = bindings.Find("j");
    ASSERT_NE(spin, nullptr) << "key names match without regard to case";
    // The same pointer, not an equal copy: both keys of an entry lead to one binding.
    EXPECT_EQ(bindings.Find("1"), spin);
    ASSERT_EQ(spin->press.size(), 2u);
    // Targets keep the order of the file, which matters because PressFirst tries them in turn.
    EXPECT_EQ(spin->press[0].kind, PressTarget::Kind::Path);
    EXPECT_EQ(spin->press[1].value, "Spin");
    EXPECT_TRUE(bindings.Find("SPACE")->tap);
    EXPECT_EQ(bindings.Find("K"), nullptr);
}

// A broken key map names the file and the place, and leaves the keys doing nothing, so the
// game still starts and plays with the pointer.
TEST(KeyBindings, ABrokenFileIsReportedWhereItIsBroken) {
    struct Case {
        const char* name;
        const char* text;
        // Text the message must contain. Apart from the malformed case it is a path into the JSON
        // with lists counted from 0, so /bindings/0/keys/0 is the first key of the first binding.
        const char* where;
    };
    const Case cases[] = {
        {"malformed", R"({"bindings": [)", "malformed JSON"},
        {"unknown key", R"({"bindings": [{"keys": ["1"], "tap": true, "hold": 2}]})",
         "/bindings/0/hold"},
        {"path and label",
         R"({"bindings": [{"keys": ["1"], "press": [{"path": "A", "label": "B"}]}]})",
         "/bindings/0/press/0"},
        {"neither press nor tap", R"({"bindings": [{"keys": ["1"]}]})", "/bindings/0"},
        {"keys not a list", R"({"bindings": [{"keys": "1", "tap": true}]})", "/bindings/0/keys"},
        {"empty key", R"({"bindings": [{"keys": [""], "tap": true}]})", "/bindings/0/keys/0"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        engine::test::TempDirectory folder;
        // A new capture for each case, so the count of one message below covers this file alone.
        engine::ScopedLogCapture log;
        EXPECT_TRUE(LoadText(folder, test.text).Bindings().empty());
        // Has to stop the test on failure, since the next line reads the first message.
        ASSERT_EQ(log.Messages().size(), 1u);
        const std::string message = log.Messages()[0];
        EXPECT_NE(message.find("keys.json"), std::string::npos) << message;
        EXPECT_NE(message.find(test.where), std::string::npos) << message;
    }
    engine::ScopedLogCapture log;
    EXPECT_TRUE(KeyBindings::Load("/no/such/keys.json").Bindings().empty());
    EXPECT_EQ(log.Messages().size(), 1u) << "a missing file is reported too";
}

// Buttons on an overlay canvas, as a menu has them.
class PressTest : public ::testing::Test {
  protected:
    // The world is declared before the other members, so it already exists when the canvas object
    // is created. Half the usual screen size, 540 x 960, is the space the button areas are given
    // in.
    PressTest() {
        engine::Screen::SetResolution(540, 960, false);
        world.Service<engine::InputState>();
        world.Service<QueuedPresses>();
        canvas = engine::GameObject::Create("UI");
        canvas->AddComponent<engine::Canvas>();
    }

    // The name serves both as the last part of the button's path, as in "UI/Spin", and as the
    // entry written to pressed. The label sits on a child object, so finding a button by label has
    // to lead from the text to its parent. Buttons added later are drawn over earlier ones.
    engine::Button* MakeButton(const std::string& name, const std::string& label,
                               engine::Rect area = {0, 0, 100, 100}) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform()->SetParent(canvas->GetTransform(), false);
        object->AddComponent<engine::Image>();
        // The image has to be added first: no rectangle is added explicitly, and this lookup
        // relies on one being there.
        auto* rect = object->GetComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(area.Size());
        rect->SetAnchoredPosition({area.x, area.y});
        engine::GameObject* text = engine::GameObject::Create("Label");
        text->GetTransform()->SetParent(object->GetTransform(), false);
        text->AddComponent<engine::Text>()->SetText(label);
        auto* button = object->AddComponent<engine::Button>();
        button->OnClick().AddListener([this, name] { pressed.push_back(name); });
        return button;
    }

    engine::World world;
    engine::GameObject* canvas = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(PressTest, PressesTheFirstTargetThatAFingerCouldPress) {
    // Found by its path but not able to take a press, so the search must go on to the next target.
    MakeButton("Spin", "Spin", {0, 0, 100, 100})->SetInteractable(false);
    MakeButton("Backup", "Spin!", {200, 0, 100, 100});
    // Shares its label with the next button, so a label search must pass over an inactive match
    // and not end there.
    MakeButton("Back", "Back", {0, 200, 100, 100})->GetGameObject()->SetActive(false);
    MakeButton("MenuBack", "Back", {200, 200, 100, 100});
    MakeButton("Covered", "Close", {0, 400, 100, 100});
    MakeButton("Cover", "Cover", {0, 400, 100, 100});  // drawn on top of "Covered"

    const std::vector<PressTarget> spin{{PressTarget::Kind::Path, "UI/Spin"},
                                        {PressTarget::Kind::Label, "Spin!"}};
    EXPECT_TRUE(PressFirst(world, spin));
    EXPECT_EQ(pressed, std::vector<std::string>{"Backup"}) << "the refused button is skipped";
    EXPECT_TRUE(PressFirst(world, {{PressTarget::Kind::Label, "Back"}}));
    EXPECT_EQ(pressed.back(), "MenuBack") << "the hidden back button cannot take it";
    EXPECT_FALSE(PressFirst(world, {{PressTarget::Kind::Label, "Close"}}))
        << "a button under another one is out of a finger's reach";
    // A target that matches nothing is an ordinary false, not an error.
    EXPECT_FALSE(PressFirst(world, {{PressTarget::Kind::Path, "UI/Nothing"}}));
    // Neither failed call pressed anything: the count is still Backup and MenuBack.
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(PressTest, QueuedPressesReachTheGameInTheFramesInputPhase) {
    MakeButton("Jump", "Jump");
    // Only stores the press; the function runs inside the next world step, as a pointer press
    // would.
    world.Service<QueuedPresses>().Add([this] {
        PressFirst(world, {{PressTarget::Kind::Path, "UI/Jump"}});
    });
    EXPECT_TRUE(pressed.empty()) << "not between frames";
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(pressed, std::vector<std::string>{"Jump"});
    // The queue must have been emptied by the step before, or the button would be pressed again
    // here.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(pressed.size(), 1u) << "once";
}

TEST_F(PressTest, AScreenTapLandsWhereNoButtonCatchesIt) {
    // As wide as the screen and 360 high, from 300 to 660, so it covers the screen's centre at 480
    // and only y decides whether a point is free.
    MakeButton("Cover", "Cover", {0, 300, 540, 360});
    // No frame has run yet, so the button's place on screen has to be worked out before a free
    // point is looked for.
    engine::Canvas::ForceUpdateCanvases();
    const glm::vec2 point = FreeTapPoint(world, {540.0f, 960.0f});
    EXPECT_TRUE(point.y < 300.0f || point.y >= 660.0f) << point.y;

    TapScreen(world, point);
    // The tap reaches the input state in this step, and the two flags read below belong to this
    // one frame.
    world.Step(1.0f / 60.0f);
    const auto& input = world.Service<engine::InputState>();
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerUp()) << "down and up in one frame: a tap";
    EXPECT_TRUE(pressed.empty());
}

TEST(ObjectPath, FindsTheFirstMatchFromARootObject) {
    engine::World world;
    engine::GameObject* root = engine::GameObject::Create("Game");
    const auto add = [](engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform(), false);
        return child;
    };
    // Created before its active twin of the same name, so it comes first in the search. A search
    // that settled on the first "UI" would end in the hidden branch.
    engine::GameObject* hiddenUi = add(root, "UI");
    add(hiddenUi, "Start");
    hiddenUi->SetActive(false);
    engine::GameObject* ui = add(root, "UI");
    engine::GameObject* start = add(ui, "Start");

    EXPECT_EQ(FindObject(world, "Game/UI/Start"), start) << "past the inactive branch";
    // With the last argument true inactive objects count as well, so the earlier, hidden branch
    // wins.
    EXPECT_EQ(FindObject(world, "Game/UI/Start", true),
              hiddenUi->GetTransform()->Find("Start")->GetGameObject());
    EXPECT_EQ(FindObject(world, "Game"), root);
    EXPECT_EQ(FindObject(world, "UI/Start"), nullptr) << "paths start at a root";
}

}  // namespace
}  // namespace frontend
