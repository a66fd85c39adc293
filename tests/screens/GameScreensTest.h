#pragma once

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/SceneFiles.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/runtime/PressPath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "tests/core/GameTest.h"
#include "tests/screens/HudBot.h"

namespace game::testing {

// The names of the records published while it lives, in order: "ActivityStart".
class RecordNames {
  public:
    RecordNames()
        : id_(GameEvents::PublishedEvent().Add(
              [this](std::type_index type) { names_.push_back(NameOf(type)); })) {}
    ~RecordNames() { GameEvents::PublishedEvent().Remove(id_); }
    RecordNames(const RecordNames&) = delete;
    RecordNames& operator=(const RecordNames&) = delete;

    const std::vector<std::string>& All() const { return names_; }
    // Only the records named, in the order published.
    std::vector<std::string> Only(const std::vector<std::string>& wanted) const {
        std::vector<std::string> kept;
        for (const std::string& name : names_) {
            if (std::find(wanted.begin(), wanted.end(), name) != wanted.end()) {
                kept.push_back(name);
            }
        }
        return kept;
    }
    bool Seen(std::string_view name) const {
        return std::find(names_.begin(), names_.end(), name) != names_.end();
    }
    void Clear() { names_.clear(); }

  private:
    static std::string NameOf(std::type_index type) {
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
        const std::string name = status == 0 && demangled ? demangled.get() : type.name();
        const std::string scope = "GameEvents::";
        return name.starts_with(scope) ? name.substr(scope.size()) : name;
    }

    MulticastEvent<std::type_index>::HandlerId id_;
    std::vector<std::string> names_;
};

// The shipped Game scene on the test's store, played by presses as a player would.
class GameScreensTest : public GameTest {
  protected:
    GameScreensTest() {
        // Gems and trick variations are drawn from the world's random sequence.
        engine::Random::InitState(7);
        RegisterGame(world);
        engine::SceneFiles::Install(world);
    }

    // Loads the scene and runs its first frame, as a level's start does.
    void Boot() {
        ASSERT_TRUE(world.LoadSceneNow("Game")) << ::testing::PrintToString(log.Messages());
        world.Step(kFrame);
    }
    // Loads the scene afresh at the start of the next frame, as a completed level does.
    void Reload() {
        engine::SceneManager::LoadScene("Game");
        world.Step(kFrame);
    }

    void Press(std::string_view control) {
        const engine::PressResult result = engine::PressPath::Press(world, control, kFrame);
        ASSERT_TRUE(result) << result.refusal;
    }
    std::string Refusal(std::string_view control) {
        return engine::PressPath::Press(world, control, kFrame).refusal;
    }
    void Type(std::string text) {
        world.Service<engine::InputState>().InjectText(std::move(text));
        world.Step(kFrame);
    }
    void StepSeconds(float seconds) {
        for (float passed = 0.0f; passed + 1e-4f < seconds; passed += kFrame) {
            world.Step(kFrame);
        }
    }

    // Plays frames until done() holds; fails the test after maxSeconds of game time.
    template <class Done>
    void StepUntil(Done done, float maxSeconds, const char* what) {
        for (float played = 0.0f; !done(); played += kFrame) {
            ASSERT_LT(played, maxSeconds) << "no " << what;
            world.Step(kFrame);
        }
    }
    // Plays the started level to its landing, pressing the asked-for moves a short delay after
    // each prompt (or never), then waits for the end screen.
    void PlayToEndScreen(bool press = true) {
        RecordNames records;
        HudBot bot(world, 0.15f);
        for (float played = 0.0f; !records.Seen("ActivitySatisfied"); played += kFrame) {
            ASSERT_LT(played, 180.0f) << "the level never ends";
            press ? bot.Frame() : world.Step(kFrame);
        }
        StepUntil([this] { return Shown("EndScreen/View"); }, 5.0f, "end screen");
    }

    // The scene's component of type T, shown or not.
    template <class T>
    T* Find() {
        return engine::FindObjectOfType<T>(true);
    }
    // Whether the object at this path below the scene's canvas is switched on in the hierarchy.
    bool Shown(std::string_view path) {
        engine::GameObject* object = Object(path);
        return object && object->ActiveInHierarchy();
    }
    engine::GameObject* Object(std::string_view path) {
        engine::GameObject* canvas = world.Find("Canvas");
        engine::Transform* found = canvas ? canvas->GetTransform()->Find(path) : nullptr;
        return found ? found->GetGameObject() : nullptr;
    }
    std::string TextAt(std::string_view path) {
        engine::GameObject* object = Object(path);
        engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + std::string(path) + ">";
    }

    engine::ScopedLogCapture log;
};

}  // namespace game::testing
