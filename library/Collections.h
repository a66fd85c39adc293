#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/SystemRandom.h"
#include "library/EnumValues.h"

namespace VarnLibrary {

// Random picks from lists, sequences, dictionaries and enumerations. Picks draw from the
// engine's global generator unless noted; the picks that name an empty collection in their
// message refuse it with std::out_of_range.
class Collections {
  public:
    Collections() = delete;

    // Both list forms take forwarding references so that the constraints alone pick between
    // them: an indexable list is also a sequence.
    template <std::ranges::random_access_range List>
    requires std::ranges::sized_range<List>
    static std::ranges::range_value_t<List> RandomItem(List&& list) {
        const auto count = static_cast<int>(std::ranges::size(list));
        if (count == 0) {
            throw std::out_of_range("Cannot select a random item from an empty list");
        }
        return std::ranges::begin(list)[engine::Random::Range(0, count)];
    }

    // Any sequence that can be walked twice: counted first, then walked to the drawn index.
    template <std::ranges::forward_range Sequence>
    static std::ranges::range_value_t<Sequence> RandomItem(Sequence&& sequence) {
        const auto count = static_cast<int>(std::ranges::distance(sequence));
        const int index = engine::Random::Range(0, count);
        // An empty sequence has no element at index 0 to walk to.
        if (count == 0) {
            throw std::out_of_range("Index 0 is out of range of an empty sequence");
        }
        return *std::ranges::next(std::ranges::begin(sequence), index);
    }

    // A random declared value of the enumeration of enumType.
    template <DeclaredEnum E>
    static E RandomItem(E /*enumType*/) {
        const auto& values = EnumValues<E>::values;
        return values[engine::Random::Range(0, static_cast<int>(values.size()))];
    }

    // Fisher-Yates, in place, with a fresh time-seeded generator.
    template <std::ranges::random_access_range List>
    static void Shuffle(List& list) {
        engine::SystemRandom random;
        Shuffle(list, random);
    }

    // The same shuffle with the caller's generator (anything with Next(maxExclusive)).
    template <std::ranges::random_access_range List, class Generator>
    static void Shuffle(List& list, Generator& random) {
        auto first = std::ranges::begin(list);
        for (auto n = static_cast<int>(std::ranges::distance(list)); n > 1; --n) {
            const int k = random.Next(n);
            std::ranges::iter_swap(first + k, first + (n - 1));
        }
    }

    template <class Element, class Allocator>
    static Element RemoveRandom(std::vector<Element, Allocator>& list) {
        if (list.empty()) {
            throw std::out_of_range("Cannot remove a random item from an empty list");
        }
        const auto index = engine::Random::Range(0, static_cast<int>(list.size()));
        Element removed = std::move(list[static_cast<std::size_t>(index)]);
        list.erase(list.begin() + index);
        return removed;
    }

    // A random item of items that usedItems does not hold; at least one such item must exist.
    template <std::ranges::forward_range Items, std::ranges::input_range UsedItems>
    static std::ranges::range_value_t<Items> GetUniqueItemFromList(const Items& items,
                                                                   const UsedItems& usedItems) {
        auto unused = items | std::views::filter([&usedItems](const auto& item) {
                          return std::ranges::find(usedItems, item) == std::ranges::end(usedItems);
                      });
        return RandomItem(unused);
    }

    template <class Dictionary>
    static typename Dictionary::key_type RandomKey(const Dictionary& dict) {
        if (dict.empty()) {
            throw std::out_of_range("Cannot select a random key from an empty dictionary");
        }
        std::vector<typename Dictionary::key_type> keys;
        keys.reserve(dict.size());
        for (const auto& entry : dict) {
            keys.push_back(entry.first);
        }
        return keys[static_cast<std::size_t>(
            engine::SystemRandom().Next(static_cast<int>(keys.size())))];
    }

    template <class Dictionary>
    static typename Dictionary::mapped_type RandomValue(const Dictionary& dict) {
        if (dict.empty()) {
            throw std::out_of_range("Cannot select a random value from an empty dictionary");
        }
        std::vector<typename Dictionary::mapped_type> values;
        values.reserve(dict.size());
        for (const auto& entry : dict) {
            values.push_back(entry.second);
        }
        return values[static_cast<std::size_t>(
            engine::SystemRandom().Next(static_cast<int>(values.size())))];
    }
};

}  // namespace VarnLibrary
