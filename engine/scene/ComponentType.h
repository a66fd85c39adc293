#pragma once

namespace engine::detail {

// One address per component type, so a lookup of a final type compares addresses instead of
// running a dynamic cast (which compares type names).
template <class T>
inline constexpr char kComponentType = 0;

}  // namespace engine::detail
