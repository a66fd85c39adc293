#pragma once

#include <cstdint>
#include <string>

// The move kind of a trick; a move index is its value minus 1. The tricks catalogue exposes
// it as TricksConfig::AnimType.
enum class AnimType : std::int32_t { None = 0, Spin = 1, Jump = 2, Down = 3 };

// The member's name; a value without a member formats as its number.
std::string ToString(AnimType type);
