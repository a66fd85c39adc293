/*
 * Converts a map of preference values to JSON and back, checking on the way in. Writing visits
 * each variant and wraps it in a one-member object that names its kind; reading hands each entry
 * to ValueOf, which picks the type by that name and checks the value before narrowing it. The
 * first bad entry throws, so a caller gets a complete map or none.
 */
#include "session/PreferenceJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace session {
namespace {

using Json = nlohmann::ordered_json;

// Both directions share these names: after a change to one, values written under the old name are
// refused as an unknown kind.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kText = "text";

engine::PreferenceValue ValueOf(const std::string& key, const Json& entry) {
    const auto refuse = [&](std::string_view why) {
        return std::invalid_argument(fmt::format("'{}': {}", key, why));
    };
    if (!entry.is_object() || entry.size() != 1) {
        throw refuse(R"(expected one kind and its value, as {"int": 3}, {"float": 0.5} or )"
                     R"({"text": "..."})");
    }
    const auto member = entry.begin();
    const std::string& kind = member.key();
    const Json& value = member.value();
    if (kind == kInt) {
        // The JSON type is tested first, since reading a string as a number would throw the
        // library's own exception instead. 3.0 is refused too, being a floating-point value to the
        // library.
        if (!value.is_number_integer() ||
            value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
            value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
            throw refuse("an int must be a whole number of 32 bits");
        }
        return static_cast<std::int32_t>(value.get<std::int64_t>());
    }
    if (kind == kFloat) {
        // Anything but a number becomes NAN, so the one check below refuses it too; a whole number
        // such as 1 is accepted and read as 1.0.
        const double number = value.is_number() ? value.get<double>() : NAN;
        if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
            throw refuse("a float must be a finite number within 32 bits");
        }
        return static_cast<float>(number);
    }
    if (kind == kText) {
        if (!value.is_string()) {
            throw refuse("text must be a JSON string");
        }
        return value.get<std::string>();
    }
    throw refuse(fmt::format("unknown kind '{}' (int, float or text)", kind));
}

}  // namespace

nlohmann::ordered_json PreferencesToJson(const engine::PreferenceMap& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values) {
        std::visit(
            [&, &key = key](const auto& typed) {
                using Kind = std::decay_t<decltype(typed)>;
                if constexpr (std::is_same_v<Kind, std::int32_t>) {
                    object[key] = Json{{kInt, typed}};
                } else if constexpr (std::is_same_v<Kind, float>) {
                    // 0.1f is stored as 0.10000000149011612, which narrows back to the same float.
                    object[key] = Json{{kFloat, static_cast<double>(typed)}};
                } else {
                    object[key] = Json{{kText, typed}};
                }
            },
            value);
    }
    return object;
}

engine::PreferenceMap PreferencesFromJson(const nlohmann::ordered_json& object) {
    if (!object.is_object()) {
        throw std::invalid_argument("the values must be a JSON object of keys");
    }
    engine::PreferenceMap values;
    for (const auto& [key, entry] : object.items()) {
        values.insert_or_assign(key, ValueOf(key, entry));
    }
    return values;
}

}  // namespace session
