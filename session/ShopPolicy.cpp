/*
 * Converts shop policies to names and back, with the enum's value as the index into one table.
 */
#include "session/ShopPolicy.h"

#include <array>
#include <cstddef>

namespace session {
namespace {

// Must follow the order of ShopPolicy: Saver is 2 and finds "saver".
constexpr std::array<std::string_view, 3> kNames = {"none", "greedy", "saver"};

}  // namespace

std::string_view ToString(ShopPolicy policy) {
    return kNames[static_cast<std::size_t>(policy)];
}

std::optional<ShopPolicy> ParseShopPolicy(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<ShopPolicy>(i);
        }
    }
    return std::nullopt;
}

}  // namespace session
