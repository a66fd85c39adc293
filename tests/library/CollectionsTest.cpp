/*
 * Checks random picks, removal and shuffling on lists, sequences, maps and enums. Picks use the
 * random sequence of the fixture's world, so they are tested by properties that hold for any draw,
 * or by seeding twice. Shuffle also accepts a generator, and a scripted one makes its swaps
 * predictable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/World.h"
#include "engine/math/Random.h"
#include "library/Collections.h"

// The values have a gap and do not start at 0, so a pick that merely cast a small number to the
// enum would give undeclared ones.
enum class Suit { Hearts = 3, Spades = 7 };

// Lists the values a random pick may return. It has to stand before the first use of the template
// for Suit.
template <>
struct VarnLibrary::EnumValues<Suit> {
    static constexpr std::array values{Suit::Hearts, Suit::Spades};
};

namespace {

using VarnLibrary::Collections;

// Answers Next with scripted values and counts the draws.
struct ScriptedGenerator {
    std::vector<int> answers;
    std::vector<int> bounds;
    int Next(int maxExclusive) {
        bounds.push_back(maxExclusive);
        // Answers are used in order. A draw beyond the script throws from at() instead of reading
        // past the end.
        return answers.at(bounds.size() - 1);
    }
};

// Gives the exception's text, or a fixed phrase when nothing is thrown, so a missing throw shows
// up as a plain mismatch. Other exception types pass through.
template <class Action>
std::string OutOfRangeMessage(Action action) {
    try {
        action();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    return "no std::out_of_range";
}

// The picks draw from the current world's random sequence.
class CollectionsTest : public ::testing::Test {
  protected:
    engine::World world;
};

TEST_F(CollectionsTest, EmptyCollectionsAreRefusedWithTheirMessages) {
    std::vector<int> emptyList;
    const std::map<std::string, int> emptyDict;
    const std::list<int> emptySequence;
    const std::vector<int> used{1, 2};
    EXPECT_EQ(OutOfRangeMessage([&] { Collections::RandomItem(emptyList); }),
              "Cannot select a random item from an empty list");
    EXPECT_EQ(OutOfRangeMessage([&] { Collections::RemoveRandom(emptyList); }),
              "Cannot remove a random item from an empty list");
    EXPECT_EQ(OutOfRangeMessage([&] { Collections::RandomKey(emptyDict); }),
              "Cannot select a random key from an empty dictionary");
    EXPECT_EQ(OutOfRangeMessage([&] { Collections::RandomValue(emptyDict); }),
              "Cannot select a random value from an empty dictionary");
    EXPECT_THROW(Collections::RandomItem(emptySequence), std::out_of_range);
    EXPECT_THROW(Collections::GetUniqueItemFromList(used, used), std::out_of_range)
        << "every item used";
}

TEST_F(CollectionsTest, OneElementCollectionsAlwaysGiveThatElement) {
    const std::vector<std::string> list{"only"};
    const std::list<std::string> sequence{"only"};
    const std::map<int, std::string> dict{{4, "only"}};
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(Collections::RandomItem(list), "only");
        EXPECT_EQ(Collections::RandomItem(sequence), "only");
        EXPECT_EQ(Collections::RandomKey(dict), 4);
        EXPECT_EQ(Collections::RandomValue(dict), "only");
    }
}

TEST_F(CollectionsTest, PicksDrawFromTheEngineGenerator) {
    const std::vector<int> list{10, 20, 30, 40, 50};
    engine::Random::InitState(7);
    std::vector<int> first;
    for (int draw = 0; draw < 10; ++draw) {
        first.push_back(Collections::RandomItem(list));
    }
    // The same seed restarts the sequence, so ten equal picks show that no other source of chance
    // is involved.
    engine::Random::InitState(7);
    std::vector<int> again;
    for (int draw = 0; draw < 10; ++draw) {
        again.push_back(Collections::RandomItem(list));
    }
    EXPECT_EQ(first, again);
}

TEST_F(CollectionsTest, UniqueItemNeverRepeatsAUsedOne) {
    const std::vector<int> items{1, 2, 3, 4};
    const std::vector<int> used{1, 2, 4};
    for (int draw = 0; draw < 20; ++draw) {
        // 3 is the only item not yet used, so every draw has to return it.
        EXPECT_EQ(Collections::GetUniqueItemFromList(items, used), 3);
    }
}

TEST_F(CollectionsTest, RemoveRandomTakesTheElementOut) {
    std::vector<int> list{1, 2, 3};
    const int removed = Collections::RemoveRandom(list);
    EXPECT_EQ(list.size(), 2u);
    // The values are distinct, so the removed one must be gone altogether; a duplicate in the list
    // would break this check.
    EXPECT_THAT(list, ::testing::Not(::testing::Contains(removed)));
}

TEST_F(CollectionsTest, ShuffleSwapsDownFromTheEndAndSkipsShortLists) {
    std::vector<int> list{0, 1, 2, 3};
    ScriptedGenerator generator{{0, 1, 0}, {}};
    Collections::Shuffle(list, generator);
    // Four elements need three draws. The first covers indexes 0 to 3, so an element may also stay
    // where it is, and index 0 needs no draw of its own.
    EXPECT_EQ(generator.bounds, (std::vector<int>{4, 3, 2}));
    // swap(0, 3) -> 3 1 2 0; swap(1, 2) -> 3 2 1 0; swap(0, 1) -> 2 3 1 0
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1, 0}));

    for (std::vector<int> shortList : {std::vector<int>{}, std::vector<int>{9}}) {
        const std::vector<int> before = shortList;
        // Has no answers, so even one draw would throw.
        ScriptedGenerator untouched;
        Collections::Shuffle(shortList, untouched);
        EXPECT_TRUE(untouched.bounds.empty()) << "no number drawn";
        EXPECT_EQ(shortList, before);
    }

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    Collections::Shuffle(many);
    // The order depends on the world's generator here, so only the contents are compared.
    EXPECT_THAT(many, ::testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(CollectionsTest, RandomEnumValuesAreTheDeclaredOnes) {
    std::set<Suit> seen;
    for (int draw = 0; draw < 50; ++draw) {
        // The argument just selects the enum type; it does not limit the result, as Spades has to
        // come up too.
        seen.insert(Collections::RandomItem(Suit::Hearts));
    }
    EXPECT_EQ(seen, (std::set<Suit>{Suit::Hearts, Suit::Spades}));
}

}  // namespace
