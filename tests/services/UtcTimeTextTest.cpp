/*
 * Checks that UTC times are written and read in one exact text form, and that near misses give no
 * value.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "services/UtcTimeText.h"

namespace VarnLibrary {
namespace {

using namespace std::chrono;

TEST(UtcTimeText, WritesAndReadsTheIso8601UtcForm) {
    // A leap day with two-digit parts everywhere, one second short of two minutes before
    // midnight's end would be easy to get wrong.
    const sys_seconds time = sys_days{year{2024} / 2 / 29} + 23h + 59min + 58s;
    EXPECT_EQ(FormatUtcTime(time), "2024-02-29T23:59:58Z");
    EXPECT_EQ(ParseUtcTime("2024-02-29T23:59:58Z"), time);
    EXPECT_EQ(FormatUtcTime(sys_days{year{1999} / 12 / 31}), "1999-12-31T00:00:00Z");
}

TEST(UtcTimeText, RefusesEveryOtherText) {
    for (const char* text :
         {"", "2024-05-01", "2024-05-01 09:30:00Z", "2024-05-01T09:30:00", "2024-05-01T09:30:00z",
          "2024-05-01T09:30:00+00:00", "2023-02-29T00:00:00Z", "2024-13-01T00:00:00Z",
          "2024-05-01T24:00:00Z", "2024-05-01T09:60:00Z", "2024-05-0lT09:30:00Z",
          " 2024-05-01T09:30:00Z"}) {
        // The list mixes wrong shapes with impossible values, such as 29 February 2023 or hour 24.
        EXPECT_EQ(ParseUtcTime(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace VarnLibrary
