#pragma once

namespace engine {

// How a looping tween starts each new cycle.
enum class LoopType {
    Restart,      // from the start again
    Yoyo,         // backwards and forwards in turn
    Incremental,  // from where the last cycle ended, adding the same change again
};

}  // namespace engine
