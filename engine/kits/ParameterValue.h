#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One value of an analytics or advert event parameter: text, an integer, a number or a flag.
class ParameterValue {
  public:
    using Variant = std::variant<std::string, std::int64_t, double, bool>;

    ParameterValue() = default;
    ParameterValue(std::string text) : value_(std::move(text)) {}
    ParameterValue(std::string_view text) : value_(std::string(text)) {}
    ParameterValue(const char* text) : value_(std::string(text)) {}
    ParameterValue(int number) : value_(std::int64_t{number}) {}
    ParameterValue(std::int64_t number) : value_(number) {}
    ParameterValue(double number) : value_(number) {}
    ParameterValue(bool flag) : value_(flag) {}

    const Variant& Value() const { return value_; }
    // The value as the services that take only text receive it: "12", "0.5", "true".
    std::string ToText() const;

    bool operator==(const ParameterValue&) const = default;

  private:
    Variant value_;
};

}  // namespace engine
