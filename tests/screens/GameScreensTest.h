#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/assets/SceneFiles.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/runtime/PressPath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "tests/core/GameTest.h"

namespace game::testing {

// The shipped Game scene on the test's store, played by presses as a player would.
class GameScreensTest : public GameTest {
  protected:
    GameScreensTest() {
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
