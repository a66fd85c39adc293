#pragma once

#include <cstdint>
#include <string>

// The kinds of upgrade sold for coins. The upgrades config exposes it as
// UpgradeConfig::UpgradeType.
enum class UpgradeType : std::int32_t { None = 0, Accuracy = 1, GemValue = 2, OfflineEarnings = 3 };

// The member's name; a value without a member formats as its number.
std::string ToString(UpgradeType type);
