#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The engine modules' per-frame work, in the order it runs. Each phase has a fixed place in
// the frame, so the order never depends on which module a scene happens to touch first:
//   Physics     each fixed step, after FixedUpdate: simulation and trigger callbacks
//   Input       after the fixed steps, before Update: the frame's pointer, touch and key state
//   EventSystem after Input: pointer events routed to the interface
//   Tweens, Animators, Kits
//               after Update, the stream scheduler and the routines, before LateUpdate
//   Layout, Render
//               after LateUpdate
// Hooks of one phase run in the order they were added.
enum class FramePhase : std::size_t {
    Physics,
    Input,
    EventSystem,
    Tweens,
    Animators,
    Kits,
    Layout,
    Render,
};

inline constexpr std::size_t kFramePhaseCount = static_cast<std::size_t>(FramePhase::Render) + 1;

std::string_view ToString(FramePhase phase);

}  // namespace engine
