/*
 * Gives an object its id and a shared alive flag that handles can still read after its
 * destruction.
 */
#include "engine/scene/Object.h"

#include "engine/loop/World.h"

namespace engine {

Object::Object()
    : instanceId_(World::TryCurrent() ? World::TryCurrent()->NextInstanceId() : 0),
      alive_(std::make_shared<bool>(true)) {}

Object::~Object() {
    *alive_ = false;
}

}  // namespace engine
