#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <type_traits>

namespace VarnLibrary {

// The declared values of an enumeration, which C++ cannot list by itself. An enumeration takes
// part in the random enum picks once it lists its values here:
//
//   template <> struct VarnLibrary::EnumValues<AnimType> {
//       static constexpr std::array values{AnimType::None, AnimType::Spin, ...};
//   };
template <class E>
struct EnumValues;

template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires {
    { EnumValues<E>::values.size() } -> std::convertible_to<std::size_t>;
    { EnumValues<E>::values[0] } -> std::convertible_to<E>;
};

}  // namespace VarnLibrary
