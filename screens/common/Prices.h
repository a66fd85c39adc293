#pragma once

#include <cstdint>
#include <optional>

namespace engine {
class Text;
}

// What the menus' buy buttons go by: the price their label shows and the coins the player has.

// The whole number a price label shows; none for a missing label or any other text.
std::optional<int> ShownPrice(const engine::Text* label);
// The scene's wallet balance (the stored one before the wallet is set up).
std::int64_t WalletBalance();
