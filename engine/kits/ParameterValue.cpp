/*
 * Turns a value into text by visiting its variant, with one overload per alternative.
 */
#include "engine/kits/ParameterValue.h"

#include <fmt/format.h>

namespace engine {

std::string ParameterValue::ToText() const {
    struct Formatter {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        // Gives the shortest text that reads back as the same double: 0.25 becomes "0.25", where
        // std::to_string would give "0.250000".
        std::string operator()(double number) const { return fmt::format("{}", number); }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    };
    return std::visit(Formatter{}, value_);
}

}  // namespace engine
