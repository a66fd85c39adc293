#pragma once

#include <functional>

namespace engine {
class Component;
}

namespace VarnLibrary {

// Calls call after the given seconds of game time, whatever becomes of the owner's activity in
// between; never once the owner is destroyed.
void CallAfterSeconds(engine::Component& owner, float seconds, std::function<void()> call);

}  // namespace VarnLibrary
