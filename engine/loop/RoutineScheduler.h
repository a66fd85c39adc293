#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"

namespace engine {

class World;

// Owns the started routines of a world and resumes those whose wait is over, once per frame
// after the updates, in the order they were started.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component* owner);
    void Tick();

    std::size_t RunningCount() const;

  private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(RoutineState& state);
    bool IsDue(const RoutineState& state) const;

    World& world_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::uint64_t nextId_ = 0;
};

}  // namespace engine
