/*
 * Writes a PreferenceValue through the setter of its kind and checks that a key reads back as that
 * kind and no other. SetValue turns the variant's current alternative into a typed call.
 * ExpectReads takes the same variant as the expectation, so a test can write and verify from one
 * table of values.
 */
#pragma once

#include <bit>
#include <cmath>
#include <string>
#include <type_traits>
#include <variant>

#include <gtest/gtest.h>

#include "engine/storage/PreferenceStore.h"

namespace engine::test {

inline void SetValue(PreferenceStore& store, std::string_view key, const PreferenceValue& value) {
    std::visit(
        [&](const auto& typed) {
            using Kind = std::decay_t<decltype(typed)>;
            // Chosen at compile time for each alternative; whatever is neither an int32 nor a
            // float goes to SetString.
            if constexpr (std::is_same_v<Kind, std::int32_t>) {
                store.SetInt(key, typed);
            } else if constexpr (std::is_same_v<Kind, float>) {
                store.SetFloat(key, typed);
            } else {
                store.SetString(key, typed);
            }
        },
        value);
}

// The key reads back exactly as expected in its kind (floats bit for bit; a NaN as a NaN),
// and as the given default in the two other kinds.
inline void ExpectReads(const PreferenceStore& store, std::string_view key,
                        const PreferenceValue& expected) {
    // These defaults must differ from the values under test: a stored 7.25f would pass even if
    // GetFloat had fallen back.
    constexpr std::int32_t kIntDefault = -7777;
    constexpr float kFloatDefault = 7.25f;
    const std::string stringDefault = "<default>";
    SCOPED_TRACE(::testing::Message() << "key '" << key << "'");
    EXPECT_TRUE(store.HasKey(key));
    const auto* intValue = std::get_if<std::int32_t>(&expected);
    EXPECT_EQ(store.GetInt(key, kIntDefault), intValue ? *intValue : kIntDefault);
    const auto* stringValue = std::get_if<std::string>(&expected);
    EXPECT_EQ(store.GetString(key, stringDefault), stringValue ? *stringValue : stringDefault);
    const auto* floatValue = std::get_if<float>(&expected);
    const float readFloat = store.GetFloat(key, kFloatDefault);
    if (floatValue && std::isnan(*floatValue)) {
        EXPECT_TRUE(std::isnan(readFloat));
    } else {
        // Comparing bits tells -0.0f from 0.0f, which == calls equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(readFloat),
                  std::bit_cast<std::uint32_t>(floatValue ? *floatValue : kFloatDefault))
            << readFloat;
    }
}

}  // namespace engine::test
