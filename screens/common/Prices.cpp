/*
 * Reads the two figures a purchase is decided by, accepting a label as a price only when its
 * entire text parses as a number.
 */
#include "screens/common/Prices.h"

#include <charconv>
#include <string>
#include <system_error>

#include "core/PrefsManager.h"
#include "core/Wallet.h"
#include "engine/ui/Text.h"

std::optional<int> ShownPrice(const engine::Text* label) {
    if (!label) {
        return std::nullopt;
    }
    const std::string& text = label->GetText();
    int price = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
    // Empty text, "1,200", "50 G" and numbers too large for an int all end up here.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return price;
}

std::int64_t WalletBalance() {
    const Wallet* wallet = Wallet::Instance();
    return wallet ? wallet->Balance() : GameSystem::PrefsManager::WalletBalance();
}
