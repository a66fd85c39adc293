#pragma once

#include <string>
#include <string_view>

#include "core/GameEvents.h"

namespace session {

// The record's name in the catalogue ("ShowReaction").
std::string_view RecordName(const GameEvents::RecordRef& record);

// The record's fields as one line of JSON, in declaration order ({"index":0}, {} for none). A
// reference to a component is {"path": its object's path, "id": its object's instance id}, or
// null once the component is gone; ids count from 1 per world, so a replay writes the same.
std::string RecordFieldsJson(const GameEvents::RecordRef& record);

}  // namespace session
