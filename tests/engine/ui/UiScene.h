#pragma once

#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/loop/World.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

// A world with an overlay canvas on the default 1080 x 1920 screen, where canvas units are
// screen pixels, and helpers to place elements and drive the pointer frame by frame.
struct UiScene {
    static constexpr float kFrame = 1.0f / 60.0f;

    // Before the world, so it outlives the listeners that the world's teardown may still call.
    std::vector<std::string> clicks;
    World world;
    InputState& input = world.Service<InputState>();
    Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();

    GameObject* CanvasObject() const { return canvas->GetGameObject(); }

    // An element with an image covering `area` (pixels from its parent's lower-left corner).
    GameObject* Element(const std::string& name, Rect area, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetParent((parent ? parent : CanvasObject())->GetTransform(),
                                          false);
        object->AddComponent<Image>();
        RectTransform* rect = object->GetComponent<RectTransform>();
        rect->SetAnchorMin(Vector2::Zero());
        rect->SetAnchorMax(Vector2::Zero());
        rect->SetPivot(Vector2::Zero());
        rect->SetSizeDelta(area.Size());
        rect->SetAnchoredPosition({area.x, area.y});
        return object;
    }

    // An element with a button that records its clicks by name in `clicks`.
    Button* ButtonElement(const std::string& name, Rect area, GameObject* parent = nullptr) {
        Button* button = Element(name, area, parent)->AddComponent<Button>();
        button->OnClick().AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(kFrame);
        }
    }
    void Down(Vector2 position) {
        input.InjectPointerDown(position);
        Step();
    }
    void Move(Vector2 position) {
        input.InjectPointerMove(position);
        Step();
    }
    void Up(Vector2 position) {
        input.InjectPointerUp(position);
        Step();
    }
    void Tap(Vector2 position) {
        Down(position);
        Up(position);
    }
};

}  // namespace engine::test
