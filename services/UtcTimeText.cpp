/*
 * Converts between whole-second UTC times and fixed-width text. Parsing checks the shape against a
 * pattern first and the ranges afterwards, so the digit reader needs no error handling of its own.
 */
#include "services/UtcTimeText.h"

#include <charconv>

#include <fmt/format.h>

namespace VarnLibrary {
namespace {

using namespace std::chrono;

// A 'd' stands for any digit; every other character must match exactly.
constexpr std::string_view kPattern = "dddd-dd-ddTdd:dd:ddZ";

// The digits of text[offset, offset + count) as a number; the pattern checked they are digits.
int Number(std::string_view text, std::size_t offset, std::size_t count) {
    int value = 0;
    std::from_chars(text.data() + offset, text.data() + offset + count, value);
    return value;
}

}  // namespace

std::string FormatUtcTime(sys_seconds time) {
    // Rounding down, not towards zero, keeps the time of day non-negative before 1970: one second
    // before the epoch gives 1969-12-31T23:59:59Z.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<sys_seconds> ParseUtcTime(std::string_view text) {
    if (text.size() != kPattern.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) {
            return std::nullopt;
        }
    }
    const year_month_day date{year(Number(text, 0, 4)),
                              month(static_cast<unsigned>(Number(text, 5, 2))),
                              day(static_cast<unsigned>(Number(text, 8, 2)))};
    const int hour = Number(text, 11, 2);
    const int minute = Number(text, 14, 2);
    const int second = Number(text, 17, 2);
    // The pattern lets through digits that form no real time: 2024-02-30 fails date.ok(), and a
    // seconds value of 60 is refused too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace VarnLibrary
