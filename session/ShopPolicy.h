#pragma once

#include <optional>
#include <string_view>

namespace session {

// What a bot buys on the home screen before each level: nothing; whatever it can afford, the
// cheapest first; or only what leaves it a reserve of coins.
enum class ShopPolicy { None, Greedy, Saver };

std::string_view ToString(ShopPolicy policy);
std::optional<ShopPolicy> ParseShopPolicy(std::string_view name);

}  // namespace session
