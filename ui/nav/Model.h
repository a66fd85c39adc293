#pragma once

#include "engine/scene/Component.h"

namespace UINavSystem {

// Base of the components that hold the data a screen shows.
class Model : public engine::Component {};

}  // namespace UINavSystem
