#pragma once

#include <cstdint>

namespace VarnLibrary {

// A payload with the weight of its chance in a weighted pick.
template <class T>
struct WeightedElement {
    T obj{};
    std::int32_t weight = 0;
};

}  // namespace VarnLibrary
