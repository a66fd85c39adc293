/*
 * Plays whole sessions with bots of different skill and checks the summaries, the reasons for
 * getting stuck and the published onboarding records. Options() sets up a session, PlayLevels()
 * runs it until the levels are done or one exceeds its time limit, and Summaries() then holds the
 * finished levels. A new save begins with the onboarding level, which the idle bot cannot pass, so
 * PastOnboarding() prepares a store in which it is already won.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "engine/base/Subscription.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "session/RecordFields.h"
#include "session/Session.h"

namespace session {
namespace {

using ::testing::HasSubstr;

SessionOptions Options(BotKind bot, std::uint32_t seed,
                       std::shared_ptr<engine::PreferenceStore> store = nullptr) {
    SessionOptions options;
    options.bot = bot;
    options.seed = seed;
    // Left null unless the test wants a session to continue from an existing save.
    options.store = std::move(store);
    options.levelTimeLimit = 120.0;
    return options;
}

// A save that has won the onboarding level, as the perfect bot plays it.
std::shared_ptr<engine::MemoryPreferenceStore> PastOnboarding() {
    auto store = std::make_shared<engine::MemoryPreferenceStore>();
    // The session shares ownership of the store, so the progress it saves is still there after the
    // session ends.
    Session first(Options(BotKind::Perfect, 1, store));
    EXPECT_TRUE(first.PlayLevels(1).finished);
    return store;
}

// Level by level, the total must hold perfect grades alone, and the multiplier must reach its
// maximum.
TEST(BotTest, ThePerfectBotWinsTheFirstTenLevelsPerfectlyOnTheHighestEndPoint) {
    Session game(Options(BotKind::Perfect, 1));
    const PlayOutcome outcome = game.PlayLevels(10);
    ASSERT_TRUE(outcome.finished) << outcome.stuck;
    ASSERT_EQ(game.Summaries().size(), 10u);
    for (const LevelSummary& level : game.Summaries()) {
        SCOPED_TRACE(level.level);
        const MoveGrades total = level.Total();
        EXPECT_GT(total.perfect, 0);
        EXPECT_EQ(total.good + total.average + total.fall, 0) << "every obstacle perfect";
        // Without this check, a level with no multiplier points would pass the next one as 0
        // equals 0.
        EXPECT_GT(level.maxMultiplierPoints, 0);
        EXPECT_EQ(level.multiplierPoints, level.maxMultiplierPoints) << "the highest end point";
    }
    EXPECT_EQ(game.Summaries().front().level, 1);
    EXPECT_EQ(game.Summaries().back().level, 10);
}

// Falling costs grades and multiplier points but never blocks a level once the onboarding is won.
TEST(BotTest, TheIdleBotFallsAtEveryObstacleAndStillFinishesEveryLevelAfterTheOnboarding) {
    Session game(Options(BotKind::Idle, 2, PastOnboarding()));
    const PlayOutcome outcome = game.PlayLevels(4);
    ASSERT_TRUE(outcome.finished) << outcome.stuck;
    std::vector<std::string> kinds;
    for (const LevelSummary& level : game.Summaries()) {
        SCOPED_TRACE(level.level);
        const MoveGrades total = level.Total();
        EXPECT_GT(total.fall, 0);
        EXPECT_EQ(total.perfect + total.good + total.average, 0) << "a fall at every obstacle";
        EXPECT_EQ(level.multiplierPoints, 0);
        kinds.push_back(level.kind);
    }
    // Makes sure the four levels played include a Rink, so the fall checks are not limited to one
    // kind.
    EXPECT_THAT(kinds, ::testing::Contains("Rink")) << "both kinds of level";
}

TEST(BotTest, TheIdleBotWaitsAtTheOnboardingLevelsFirstPromptUntilTheSessionCallsItStuck) {
    SessionOptions options = Options(BotKind::Idle, 2);
    // Shorter than the usual 120 seconds, as the test has to wait it out; the message below
    // repeats this number.
    options.levelTimeLimit = 30.0;
    Session game(options);
    const PlayOutcome outcome = game.PlayLevels(1);
    EXPECT_FALSE(outcome.finished);
    EXPECT_THAT(outcome.stuck, HasSubstr("level 1 (Track0) did not end within 30 s of play"));
    EXPECT_THAT(outcome.stuck, HasSubstr("waits at an onboarding prompt"));
    // A level that did not end leaves no summary.
    EXPECT_TRUE(game.Summaries().empty());
}

TEST(BotTest, TheHumanBotWithAFixedSeedPlaysTheSameEveryRun) {
    const auto play = [](std::uint32_t seed) {
        Session game(Options(BotKind::Human, seed));
        EXPECT_TRUE(game.PlayLevels(5).finished);
        return game.Summaries();
    };
    const std::vector<LevelSummary> first = play(5);
    // Compares complete summaries from two separate sessions with the same seed, so a single
    // different grade would show.
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first) << "the seed decides the bot's presses";
    // Counts everything below perfect over the five levels; a total of zero would mean this bot
    // plays like the perfect one.
    int mistakes = 0;
    for (const LevelSummary& level : first) {
        const MoveGrades total = level.Total();
        mistakes += total.good + total.average + total.fall;
    }
    EXPECT_GT(mistakes, 0) << "a human is not perfect";
}

// Runs one seed alone and then twice at once. State shared between sessions could make a threaded
// result differ from the lone one.
TEST(BotTest, SessionsSideBySideOnThreadsPlayAsEachWouldAlone) {
    const auto play = [](std::uint32_t seed) {
        Session game(Options(BotKind::Novice, seed));
        EXPECT_TRUE(game.PlayLevels(2).finished);
        return game.Summaries();
    };
    const std::vector<LevelSummary> alone = play(8);
    std::vector<LevelSummary> onThreads[2];
    // Each session is created and played on its own thread and fills its own element, which is
    // read after the joins.
    std::thread first([&] { onThreads[0] = play(8); });
    std::thread second([&] { onThreads[1] = play(8); });
    first.join();
    second.join();
    EXPECT_EQ(onThreads[0], alone);
    EXPECT_EQ(onThreads[1], alone);
}

// The records of the onboarding, in the order published: "OBTriggerReached 0",
// "ButtonPressed 0", "ActivityStart"...
class OnboardingRecords {
  public:
    OnboardingRecords() {
        auto& published = GameEvents::RecordPublished();
        // The handler keeps a pointer to this object, so the object must stay where it was built
        // for as long as it listens.
        const auto handler = published.Add([this](const GameEvents::RecordRef& record) {
            using E = GameEvents;
            // The record is a variant of pointers, so get_if yields a pointer to a pointer, hence
            // the double step to Index.
            if (const auto* prompt = std::get_if<const E::OBTriggerReached*>(&record)) {
                lines_.push_back("OBTriggerReached " + std::to_string((*prompt)->Index));
            } else if (const auto* press = std::get_if<const E::ButtonPressed*>(&record)) {
                lines_.push_back("ButtonPressed " + std::to_string((*press)->index));
            } else if (std::holds_alternative<const E::OBSetup*>(record) ||
                       std::holds_alternative<const E::ActivityStart*>(record) ||
                       std::holds_alternative<const E::ActivitySatisfied*>(record) ||
                       std::holds_alternative<const E::ActivityComplete*>(record)) {
                lines_.emplace_back(RecordName(record));
            }
        });
        // Ending the subscription removes the handler. The member is declared after lines_ and so
        // is destroyed first, before the list the handler writes to.
        subscription_ = engine::Subscription([&published, handler] { published.Remove(handler); });
    }
    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
    engine::Subscription subscription_;
};

TEST(BotTest, TheOnboardingLevelPlayedByABotPublishesTheOnboardingRecordsInOrder) {
    Session game(Options(BotKind::Human, 3));
    // Created after the session but before any play, so it hears the onboarding from its setup on
    // and stops listening before the session is destroyed.
    const OnboardingRecords records;
    ASSERT_TRUE(game.PlayLevels(1).finished);
    const std::vector<std::string>& lines = records.Lines();

    std::vector<std::string> onboarding;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        // Presses are left out of the ordered list and serve to answer the prompts below.
        if (line->starts_with("ButtonPressed")) {
            continue;
        }
        onboarding.push_back(*line);
        // Each prompt is answered by the press of the move it teaches.
        if (line->starts_with("OBTriggerReached")) {
            // Searches forward from the prompt, so it finds the first press that follows it.
            const auto press = std::find_if(line, lines.end(), [](const std::string& next) {
                return next.starts_with("ButtonPressed");
            });
            ASSERT_NE(press, lines.end());
            // Compares the last characters, which are the whole index while indices have one
            // digit: "OBTriggerReached 2" must be followed by "ButtonPressed 2".
            EXPECT_EQ(press->back(), line->back()) << *line << " answered by " << *press;
        }
    }
    EXPECT_EQ(onboarding, (std::vector<std::string>{"OBSetup", "ActivityStart",
                                                    "OBTriggerReached 0", "OBTriggerReached 1",
                                                    "OBTriggerReached 2", "OBTriggerReached 0",
                                                    "ActivitySatisfied", "ActivityComplete"}))
        << "each move taught in turn, then the couple spin, then the landing and the end";
}

}  // namespace
}  // namespace session
