#pragma once

namespace engine {

// Points in the frame where engine modules hook their per-frame work.
enum class FramePhase {
    PhysicsStep,  // each fixed step, after FixedUpdate: simulation and trigger callbacks
    Input,        // after the fixed steps, before Update
    AfterUpdate,  // after the stream scheduler and routines, before LateUpdate (tweens)
    Render,       // after LateUpdate
};

}  // namespace engine
