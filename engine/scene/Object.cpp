#include "engine/scene/Object.h"

namespace engine {
namespace {

std::uint64_t NextInstanceId() {
    thread_local std::uint64_t next = 0;
    return ++next;
}

}  // namespace

Object::Object() : instanceId_(NextInstanceId()), alive_(std::make_shared<bool>(true)) {}

Object::~Object() {
    *alive_ = false;
}

}  // namespace engine
