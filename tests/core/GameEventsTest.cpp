/*
 * Exercises the game event bus and the MulticastEvent class. Listeners write labels into a
 * journal, so comparing journals shows who was called and in what order. The bus tests cover
 * delivery, nesting, the lifetime of subscriptions and what happens without a broker or in a later
 * world. The last two tests change the handlers of a MulticastEvent from several threads and from
 * inside a raise.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "tests/core/GameTest.h"

namespace game::testing {
namespace {

using Journal = std::vector<std::string>;

// An empty component, needed just as something to tie a subscription to.
class Owner : public engine::Component {};

class GameEventsTest : public GameTest {
  protected:
    // Subscribes for the rest of the test (or until the bus is rebuilt).
    template <class T>
    void Note(Journal& journal, std::string label) {
        // Moving the subscription into the fixture keeps it alive after this call returns; letting
        // go of it would end it.
        held.push_back(Listen<T>(journal, std::move(label)));
    }
    template <class T>
    void NoteTiedTo(engine::Component* owner, Journal& journal, std::string label) {
        // The owner takes over the subscription here and nothing goes into held, so its lifetime
        // follows the component.
        Listen<T>(journal, std::move(label)).AddTo(owner);
    }
    template <class T>
    engine::Subscription Listen(Journal& journal, std::string label) {
        // The journal is captured by reference and must outlive the deliveries, while the label is
        // copied into the handler.
        return GameEvents::Receive<T>().Subscribe(
            [&journal, label](const T&) { journal.push_back(label); });
    }

    // A member of the derived fixture, so it is destroyed before the GameTest base is torn down.
    std::vector<engine::Subscription> held;
};

TEST_F(GameEventsTest, DeliversInSubscriptionOrderToExactTypeOnlyWithoutBuffering) {
    Journal journal;
    GameEvents::Publish(GameEvents::ActivityStart{});  // nobody listens yet: dropped
    Note<GameEvents::ActivityStart>(journal, "first");
    Note<GameEvents::ActivityStart>(journal, "second");
    Note<GameEvents::ActivityComplete>(journal, "complete");

    GameEvents::Publish(GameEvents::ActivityStart{});
    EXPECT_EQ(journal, (Journal{"first", "second"}));

    Note<GameEvents::ActivityStart>(journal, "late");
    EXPECT_EQ(journal.size(), 2u) << "a late subscriber sees no earlier record";
}

TEST_F(GameEventsTest, NestedPublishIsDeliveredBeforeTheInnerPublishReturns) {
    Journal journal;
    auto outer = GameEvents::Receive<GameEvents::ActivityPrepare>().Subscribe([&](const auto&) {
        journal.push_back("outer before");
        // Publishing is synchronous even inside a handler: the inner listener has finished before
        // the next line runs. The second listener of the outer record has to wait until this whole
        // handler returns.
        GameEvents::Publish(GameEvents::ActivityPrepareComplete{});
        journal.push_back("outer after");
    });
    Note<GameEvents::ActivityPrepare>(journal, "second outer");
    Note<GameEvents::ActivityPrepareComplete>(journal, "inner");

    GameEvents::Publish(GameEvents::ActivityPrepare{});
    EXPECT_EQ(journal, (Journal{"outer before", "inner", "outer after", "second outer"}));
}

TEST_F(GameEventsTest, RecordsArriveAsPublished) {
    GameEvents::PlayerNameChanged received;
    auto subscription = GameEvents::Receive<GameEvents::PlayerNameChanged>().Subscribe(
        [&](const auto& record) { received = record; });
    GameEvents::Publish(GameEvents::PlayerNameChanged{"Ada"});
    EXPECT_EQ(received.NewName, "Ada");
}

TEST_F(GameEventsTest, InitEndsEarlierSubscriptionsAndClearsNotifiers) {
    Journal journal;
    auto* owner = engine::GameObject::Create("owner")->AddComponent<Owner>();
    Note<GameEvents::ShowHome>(journal, "untied");
    NoteTiedTo<GameEvents::ShowHome>(owner, journal, "tied");
    Note<GameEvents::ShowHome>(journal, "untied");
    // Three subscriptions asked for the same record type, yet it is listed once.
    ASSERT_EQ(GameEvents::Notifiers(), TypesOf<GameEvents::ShowHome>()) << "asked for once";

    // Rebuilding the bus ends subscriptions whoever holds them, the fixture or a component, so
    // anything that must listen has to subscribe again afterwards.
    GameEvents::Init();
    EXPECT_TRUE(GameEvents::Notifiers().empty());
    GameEvents::Publish(GameEvents::ShowHome{});
    EXPECT_TRUE(journal.empty());

    Note<GameEvents::OBSetup>(journal, "ob");
    Note<GameEvents::ShowHome>(journal, "home");
    // The list starts afresh and keeps the order in which the types were first asked for.
    EXPECT_EQ(GameEvents::Notifiers(), (TypesOf<GameEvents::OBSetup, GameEvents::ShowHome>()));
}

TEST_F(GameEventsTest, TiedSubscriptionEndsWithItsObjectOthersContinue) {
    Journal journal;
    engine::GameObject* object = engine::GameObject::Create("owner");
    auto* owner = object->AddComponent<Owner>();
    NoteTiedTo<GameEvents::ShowHome>(owner, journal, "tied");
    Note<GameEvents::ShowHome>(journal, "untied");

    engine::Destroy(object);
    // The step lets the destruction take effect before the record is published.
    world.Step(kFrame);
    GameEvents::Publish(GameEvents::ShowHome{});
    EXPECT_EQ(journal, (Journal{"untied"}));
}

TEST_F(GameEventsTest, WithoutABrokerRecordsAreDroppedButStillReported) {
    GameEvents::Dispose();
    EXPECT_FALSE(GameEvents::IsInitialized());
    EXPECT_EQ(GameEvents::Broker(), nullptr);

    // Asking for a stream is noted among the notifiers even though no stream can be given.
    const auto stream = GameEvents::Receive<GameEvents::ShowHome>();
    EXPECT_FALSE(stream) << "no stream without a broker";
    EXPECT_EQ(GameEvents::Notifiers(), TypesOf<GameEvents::ShowHome>());

    // Has to exist before the record is published to see it. The type is reported although there
    // is no broker to deliver the record.
    PublishedRecords published;
    GameEvents::Publish(GameEvents::ShowHome{});
    EXPECT_EQ(published.Types(), TypesOf<GameEvents::ShowHome>());

    GameEvents::Init();
    EXPECT_TRUE(GameEvents::IsInitialized());
}

TEST_F(GameEventsTest, PublishedEventReportsEachRecordTypeUntilRemoved) {
    std::vector<std::type_index> seen;
    const auto id = GameEvents::PublishedEvent().Add([&](std::type_index t) { seen.push_back(t); });
    GameEvents::Publish(GameEvents::AddToWallet{5});
    GameEvents::Publish(GameEvents::UpdatedWallet{5});
    // Removing the handler by its id takes effect at once, so the ShowHome published next is
    // missing from the expected types.
    GameEvents::PublishedEvent().Remove(id);
    GameEvents::Publish(GameEvents::ShowHome{});
    EXPECT_EQ(seen, (TypesOf<GameEvents::AddToWallet, GameEvents::UpdatedWallet>()));
}

TEST_F(GameEventsTest, ASubscriptionTiedToADestroyedComponentIsNeverCalled) {
    Journal journal;
    engine::GameObject* object = engine::GameObject::Create("owner");
    auto* owner = object->AddComponent<Owner>();
    NoteTiedTo<GameEvents::ShowHome>(owner, journal, "tied");

    engine::Destroy(owner);  // the component only: its object lives on
    world.Step(kFrame);
    GameEvents::Publish(GameEvents::ShowHome{});
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(object->IsAlive());
}

// Each world is a game of its own: a later world on the same thread starts with a fresh bus,
// and nothing of an earlier world (delayed deliveries included) reaches into it.
TEST(GameEventsWorlds, ALaterWorldOnTheSameThreadSharesNothingWithAnEarlierOne) {
    Journal journal;
    // Declared outside the block so that these subscriptions outlive the world they were made in.
    std::vector<engine::Subscription> firstWorldSubscriptions;
    {
        engine::World first;
        GameEvents::Init();
        firstWorldSubscriptions.push_back(
            GameEvents::Receive<GameEvents::ShowHome>().Delay(0.5f).Subscribe(
                [&](const auto&) { journal.push_back("first world"); }));
        GameEvents::Publish(GameEvents::ShowHome{});  // pending when the world goes
    }
    engine::World second;
    EXPECT_FALSE(GameEvents::IsInitialized()) << "a new world starts with no bus";
    GameEvents::Init();
    auto subscription = GameEvents::Receive<GameEvents::ShowHome>().Subscribe(
        [&](const auto&) { journal.push_back("second world"); });
    GameEvents::Publish(GameEvents::ShowHome{});
    // Sixty steps make one second, twice the delay of 0.5, so a delivery left over from the first
    // world would have had time to arrive.
    for (int i = 0; i < 60; ++i) {
        second.Step(1.0f / 60.0f);
    }
    firstWorldSubscriptions.clear();  // ending them after their world is gone is harmless
    EXPECT_EQ(journal, Journal{"second world"});
}

// Eight threads add 500 handlers each and take back those with an odd index, so 250 per thread
// stay and 2000 calls are expected. A lost addition lowers that number and a lost removal raises
// it.
TEST(MulticastEventTest, ConcurrentAddAndRemoveLoseNoHandler) {
    MulticastEvent<> event;
    std::atomic<int> calls = 0;
    constexpr int kThreads = 8;
    constexpr int kPerThread = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kPerThread; ++i) {
                // Every other handler is removed again at once.
                const auto id = event.Add([&calls] { ++calls; });
                if (i % 2 == 1) {
                    event.Remove(id);
                }
            }
        });
    }
    // The event is raised after the threads have ended, so the test covers concurrent changes to
    // the handlers and not a raise that runs alongside them.
    for (auto& thread : threads) {
        thread.join();
    }
    event.Raise();
    EXPECT_EQ(calls, kThreads * kPerThread / 2);
}

TEST(MulticastEventTest, HandlersChangedDuringARaiseTakeEffectFromTheNextRaise) {
    MulticastEvent<> event;
    Journal journal;
    // Declared ahead of the handler, which captures it by reference. By the time the handler runs,
    // Add has returned and the variable holds the handler's own id.
    MulticastEvent<>::HandlerId first = 0;
    first = event.Add([&] {
        journal.push_back("first");
        event.Remove(first);
        event.Add([&] { journal.push_back("added"); });
    });
    event.Add([&] { journal.push_back("second"); });

    // The first raise works on the handlers present when it began, giving first and second. The
    // second raise no longer has the removed handler and calls the new one last, giving second and
    // added.
    event.Raise();
    event.Raise();
    EXPECT_EQ(journal, (Journal{"first", "second", "second", "added"}));
}

}  // namespace
}  // namespace game::testing
