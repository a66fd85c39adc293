#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/runtime/PressPath.h"
#include "session/SessionRecord.h"

namespace engine {
class Selectable;
class World;
}  // namespace engine

namespace session {

// The hands of whoever plays a session, a bot or a record: presses and touches reach the world
// by the paths a person's take, and each one is noted in the session's inputs when they are
// kept. Acting happens between frames, for the frame about to run.
class Controls {
  public:
    Controls(engine::World& world, float frameTime);

    // The world's number of the frame about to run.
    std::int64_t NextFrame() const;
    // Presses the control as a finger would (engine::PressPath). A press that reaches the
    // control runs the frame; a refused one leaves the frame to run.
    engine::PressResult Press(std::string_view pathOrLabel);
    // The same for a control already found; noted under its full path, which finds it again.
    engine::PressResult Press(engine::Selectable& control);
    // A finger going down or up at a screen point, in the frame about to run.
    void PointerDown(engine::Vector2 point);
    void PointerUp(engine::Vector2 point);

    // Inputs are appended here from now on; null stops noting them.
    void KeepInputs(std::vector<RecordedInput>* inputs) { inputs_ = inputs; }

  private:
    engine::PressResult Noted(std::int64_t frame, std::string_view target,
                              engine::PressResult result);
    void NotePointer(RecordedInput::Kind kind, engine::Vector2 point);
    void Note(RecordedInput input);

    engine::World& world_;
    float frameTime_;
    std::vector<RecordedInput>* inputs_ = nullptr;
};

// Whoever plays a session: called once before each frame to act on it, or to let it pass.
class Pilot {
  public:
    virtual ~Pilot() = default;
    virtual void Act(Controls& controls) = 0;
};

}  // namespace session
