/*
 * Holds the table of keys the game's save may contain and judges keys and values against it.
 * KnownPrefsKeys builds the table on first use, and FindPrefsKey walks it to the first entry whose
 * matcher accepts a key. The entry then takes over: Parse turns typed text into a value of the
 * entry's kind, and Check judges a value that already has one. Parse ends in Check, so typed and
 * ready-made values meet the same limits, and both word their refusals with Describe.
 */
#include "app/PrefsKeys.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <variant>

#include <fmt/format.h>

#include "core/Strings.h"

namespace frostline {
namespace {

namespace Keys = GameSystem::Strings::Prefs;

// Limits are kept as double because it holds every 32-bit int and every float exactly, so one pair
// of fields serves both kinds without rounding.
constexpr double kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr double kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr double kFloatMax = std::numeric_limits<float>::max();
// Unlock state of a skin or trick: locked, available, unlocked.
constexpr double kLastUnlockState = 2;

// The shown name and the matcher each own a copy of the key, so the entry does not depend on the
// storage behind the view.
PrefsKey Exact(std::string_view key, PrefsKind kind, double min, double max) {
    return {std::string(key), kind, min, max,
            [key = std::string(key)](std::string_view candidate) { return candidate == key; }};
}

PrefsKey Int(std::string_view key, double min = kIntMin, double max = kIntMax) {
    return Exact(key, PrefsKind::Int, min, max);
}

// Flags are stored as 1 and 0.
PrefsKey Flag(std::string_view key) {
    return Int(key, 0, 1);
}

// The zero bounds are placeholders: Describe and Check both return for text before they look at
// them.
PrefsKey Text(std::string_view key) {
    return Exact(key, PrefsKind::Text, 0, 0);
}

// Empty text is refused explicitly, since the search alone would find no wrong character in it and
// accept it.
bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// prefix + entry name, where a skin's name ends in "_<index>".
PrefsKey UnlockState(std::string_view prefix, std::string_view entry, bool indexed) {
    return {fmt::format("{}{}", prefix, entry), PrefsKind::Int, 0, kLastUnlockState,
            [prefix = std::string(prefix), indexed](std::string_view key) {
                // The bare prefix with nothing after it names no entry.
                if (!key.starts_with(prefix) || key.size() == prefix.size()) {
                    return false;
                }
                const std::string_view name = key.substr(prefix.size());
                // The last underscore splits the name, so the name may contain others:
                // "Ice_Blue_3" gives "Ice_Blue" and "3". "_3" fails for its empty name and "Blue_"
                // for its empty index. Without indexed, any non-empty rest matches.
                const std::size_t separator = name.rfind('_');
                return !indexed || (separator != std::string_view::npos && separator > 0 &&
                                    IsDigits(name.substr(separator + 1)));
            }};
}

// The order matters for lookup as well as for help, because the first match wins: an exact key
// that began with a family's prefix would have to stand before that family.
std::vector<PrefsKey> BuildKeys() {
    std::vector<PrefsKey> keys = {
        Int(Keys::LevelsCleared),
        Int(Keys::TrackLevelIndex),
        Int(Keys::RinkLevelIndex),
        // The wallet never saves a debt, and the career total only grows from 0.
        Int(Keys::WalletBalance, 0),
        Int(Keys::CareerEarnings, 0),
        Exact(Keys::SkinUnlockProgress, PrefsKind::Float, 0, 1),
        Flag(Keys::NextUnlock),
        Int(Keys::SelectedCharacterIndex),
        Int(Keys::SelectedSkinIndex),
        Flag(Keys::ShowCoinAd),
        Flag(Keys::ShowSkinAd),
        Flag(Keys::ShowGemAd),
        Flag(Keys::OBDone),
        Flag(Keys::OBPartnerMove),
        Flag(Keys::SettingVibration),
        Text(Keys::PlayerName),
    };
    // The enumerators are listed by hand, here and for AnimType below, so a new one has no known
    // key until it is added.
    for (const UpgradeType type : {UpgradeType::None, UpgradeType::Accuracy, UpgradeType::GemValue,
                                   UpgradeType::OfflineEarnings}) {
        keys.push_back(Int(Keys::UpgradeTypeKey(type)));
    }
    for (const AnimType type : {AnimType::None, AnimType::Spin, AnimType::Jump, AnimType::Down}) {
        keys.push_back(Text(Keys::AvailableAnims(type)));
    }
    keys.push_back(UnlockState(Keys::SkinKeyPrefix, "<name>_<index>", true));
    keys.push_back(UnlockState(Keys::TrickKeyPrefix, "<trigger>", false));
    keys.push_back(Flag(Keys::ReviewShown));
    keys.push_back(Flag(Keys::DirectToDataControl));
    keys.push_back(Text(Keys::FirstSessionDate));
    return keys;
}

// The whole text must be the number: "12abc" stops early and fails, as do empty text, a leading
// space or a plus sign. "3000000000" fails for a 32-bit int as out of range. For a float, "nan"
// and "inf" do parse and are left for Check to refuse.
template <class Number>
bool ParseNumber(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
}

}  // namespace

std::string_view ToString(PrefsKind kind) {
    switch (kind) {
        case PrefsKind::Int:
            return "int";
        case PrefsKind::Float:
            return "float";
        case PrefsKind::Text:
            return "text";
    }
    return "?";
}

PrefsKind KindOf(const engine::PreferenceValue& value) {
    // In the order of PreferenceValue's alternatives.
    constexpr PrefsKind kKinds[] = {PrefsKind::Int, PrefsKind::Float, PrefsKind::Text};
    // This catches an alternative added without a kind, but not a changed order, which would still
    // compile.
    static_assert(std::size(kKinds) == std::variant_size_v<engine::PreferenceValue>);
    return kKinds[value.index()];
}

std::string PrefsKey::Describe() const {
    if (kind == PrefsKind::Text) {
        return "text";
    }
    const std::string article = kind == PrefsKind::Int ? "an int" : "a float";
    // The lowest float is the negated maximum, because numeric_limits<float>::min() is the
    // smallest positive normal value. A bound is mentioned only when it is narrower than the
    // kind's own range: 0 to kIntMax reads "an int of at least 0".
    const double lowest = kind == PrefsKind::Int ? kIntMin : -kFloatMax;
    const double highest = kind == PrefsKind::Int ? kIntMax : kFloatMax;
    if (min > lowest && max < highest) {
        return fmt::format("{} from {} to {}", article, min, max);
    }
    if (min > lowest) {
        return fmt::format("{} of at least {}", article, min);
    }
    return article;
}

engine::PreferenceValue PrefsKey::Parse(const std::string& text) const {
    const auto refuse = [&] {
        return std::invalid_argument(
            fmt::format("'{}' is not a value for '{}': it takes {}", text, shown, Describe()));
    };
    // Starting from the text itself already gives the right value for a text key; the numeric
    // kinds replace it below.
    engine::PreferenceValue value = text;
    if (kind == PrefsKind::Int) {
        std::int32_t number = 0;
        if (!ParseNumber(text, number)) {
            throw refuse();
        }
        value = number;
    } else if (kind == PrefsKind::Float) {
        float number = 0.0f;
        if (!ParseNumber(text, number)) {
            throw refuse();
        }
        value = number;
    }
    // Check's message is dropped for one that quotes what was typed: "5" for a key from 0 to 2 is
    // refused as '5', not as "int 5".
    try {
        Check(shown, value);
    } catch (const std::invalid_argument&) {
        throw refuse();
    }
    return value;
}

void PrefsKey::Check(std::string_view key, const engine::PreferenceValue& value) const {
    const auto refuse = [&] {
        std::string given(ToString(KindOf(value)));
        if (KindOf(value) != PrefsKind::Text) {
            given += std::visit([](const auto& v) { return fmt::format(" {}", v); }, value);
        }
        return std::invalid_argument(fmt::format("'{}' takes {}, not {}", key, Describe(), given));
    };
    // The kind is compared first, so the std::get calls below cannot throw. Nothing is converted:
    // an int 1 is refused for a float key.
    if (KindOf(value) != kind) {
        throw refuse();
    }
    if (kind == PrefsKind::Text) {
        return;
    }
    // A NaN compares false with both bounds, so the range tests alone would let it through; hence
    // the separate finite test.
    const double number = kind == PrefsKind::Int
                              ? static_cast<double>(std::get<std::int32_t>(value))
                              : static_cast<double>(std::get<float>(value));
    // A NaN or an infinity would stick in the save and poison everything computed from it.
    if (!std::isfinite(number) || number < min || number > max) {
        throw refuse();
    }
}

// The list is built once and never changes, so the pointers FindPrefsKey returns into it stay
// valid until static objects are destroyed at exit.
const std::vector<PrefsKey>& KnownPrefsKeys() {
    static const std::vector<PrefsKey> keys = BuildKeys();
    return keys;
}

const PrefsKey* FindPrefsKey(std::string_view key) {
    for (const PrefsKey& known : KnownPrefsKeys()) {
        if (known.matches(key)) {
            return &known;
        }
    }
    return nullptr;
}

}  // namespace frostline
