/*
 * Tells advert formats apart and gives each a lowercase name, which AdKit reports with ad revenue;
 * other values give "?".
 */
#pragma once

#include <string_view>

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };

constexpr std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    return "?";
}

}  // namespace engine
