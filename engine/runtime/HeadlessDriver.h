#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/loop/World.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/PressPath.h"

namespace engine {

// Runs a world without a window: loads a scene, steps frames at a fixed real frame time and
// injects pointer and key input, so a run is deterministic for a seed. Tests, bots, the
// command line and replays all drive the game through it.
class HeadlessDriver {
  public:
    struct Options {
        float frameTime = 1.0f / 60.0f;
        std::optional<std::uint32_t> seed;
    };

    HeadlessDriver();
    explicit HeadlessDriver(Options options);

    World& GetWorld() { return world_; }
    const World& GetWorld() const { return world_; }
    float FrameTime() const { return options_.frameTime; }

    // Loads the scene through the world's scene loader at once.
    bool LoadScene(const std::string& name);
    void StepFrames(int frames);
    // Steps whole frames until at least the given real seconds have passed.
    void StepSeconds(float seconds);

    void PointerDown(Vector2 position);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position);
    // Down in the next frame, up in the frame after.
    void Tap(Vector2 position);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void PressKey(KeyCode key);
    // Presses the interface control named by its object path or label as a finger would, in
    // one frame; refused, with the reason, when a pointer could not press it (PressPath).
    PressResult Press(std::string_view pathOrLabel);

  private:
    Options options_;
    World world_;
};

}  // namespace engine
