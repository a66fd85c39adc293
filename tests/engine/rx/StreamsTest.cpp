/*
 * Tests typed message streams: who receives a published value, in what order, and when a
 * subscription ends. Publishing calls the handlers directly, while timers and delaying operators
 * wait in the world's scheduler until frames are stepped. A subscription lives as long as the
 * object returned by Subscribe, unless AddTo ties it to a component or game object, so the tests
 * keep these objects in variables even where they don't use them again.
 */
#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/rx/MessageBroker.h"
#include "engine/scene/Objects.h"

namespace engine {
namespace {

struct Tick {
    int value;
};
struct Tock {
    int value;
};

// The world is declared first and so outlives the broker. Handlers write to the journal to record
// their order, and each step is 0.1 s of unscaled time.
class Streams : public ::testing::Test {
  protected:
    World world;
    MessageBroker broker;
    std::vector<std::string> journal;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(0.1f);
        }
    }
};

TEST_F(Streams, DeliverSynchronouslyInSubscriptionOrderWithoutBuffering) {
    broker.Publish(Tick{0});  // nobody listens yet: dropped
    auto subscription = broker.Receive<Tick>().Subscribe(
        [&](const Tick& t) { journal.push_back("first " + std::to_string(t.value)); });
    auto other = broker.Receive<Tick>().Subscribe(
        [&](const Tick& t) { journal.push_back("second " + std::to_string(t.value)); });
    // A listener for another message type: it stays silent because streams are separated by type.
    auto third = broker.Receive<Tock>().Subscribe([&](const Tock&) { journal.push_back("tock"); });

    broker.Publish(Tick{1});
    EXPECT_EQ(journal, (std::vector<std::string>{"first 1", "second 1"}));
}

TEST_F(Streams, NestedPublishIsDeliveredBeforeOuterPublishReturns) {
    auto subscription = broker.Receive<Tick>().Subscribe([&](const Tick&) {
        journal.push_back("tick begins");
        // The inner publish runs its handlers on the spot, which puts "tock" between the two lines
        // of the outer handler.
        broker.Publish(Tock{});
        journal.push_back("tick ends");
    });
    auto other = broker.Receive<Tock>().Subscribe([&](const Tock&) { journal.push_back("tock"); });
    broker.Publish(Tick{});
    EXPECT_EQ(journal, (std::vector<std::string>{"tick begins", "tock", "tick ends"}));
}

TEST_F(Streams, SubscribersAddedOrRemovedDuringDelivery) {
    // Declared empty so that the first handler can capture it; it is filled in further down,
    // before anything is published.
    Subscription second;
    std::vector<Subscription> late;
    auto first = broker.Receive<Tick>().Subscribe([&](const Tick& t) {
        journal.push_back("first " + std::to_string(t.value));
        second.Dispose();
        // The vector keeps the new subscription alive after the handler returns, and the check
        // stops a further one from being added at the next tick.
        if (late.empty()) {
            late.push_back(broker.Receive<Tick>().Subscribe(
                [&](const Tick& u) { journal.push_back("late " + std::to_string(u.value)); }));
        }
    });
    second = broker.Receive<Tick>().Subscribe([&](const Tick&) { journal.push_back("second"); });
    // On tick 1 the first handler disposes the second before its turn and adds the late one, which
    // doesn't get the tick in progress. Tick 2 then reaches the first and the late handler.
    broker.Publish(Tick{1});
    broker.Publish(Tick{2});
    EXPECT_EQ(journal, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

TEST_F(Streams, DisposedBrokerEndsEveryStream) {
    auto stream = broker.Receive<Tick>();
    auto subscription = stream.Subscribe([&](const Tick&) { journal.push_back("tick"); });
    broker.Dispose();
    broker.Publish(Tick{});
    // The stream was taken before the broker was disposed, and subscribing to it afterwards is
    // allowed but delivers nothing. A stream asked for after that tests false.
    auto other = stream.Subscribe([&](const Tick&) { journal.push_back("after"); });
    broker.Publish(Tick{});
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(broker.Receive<Tick>());
}

TEST_F(Streams, HandlerMayDisposeTheBrokerMidDelivery) {
    auto owned = std::make_unique<MessageBroker>();
    auto subscription = owned->Receive<Tick>().Subscribe([&](const Tick&) {
        journal.push_back("first");
        // The broker is destroyed while its own Publish is still running; delivery ends there and
        // the second handler isn't called.
        owned.reset();
    });
    auto other =
        owned->Receive<Tick>().Subscribe([&](const Tick&) { journal.push_back("second"); });
    owned->Publish(Tick{});
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
}

TEST_F(Streams, WhereAndFirst) {
    auto subscription =
        broker.Receive<Tick>()
            .Where([](const Tick& t) { return t.value % 2 == 0; })
            .First()
            .Subscribe([&](const Tick& t) { journal.push_back(std::to_string(t.value)); },
                       [&] { journal.push_back("done"); });
    // 1 fails the filter, 2 passes and completes the stream through the second callback, and 4 and
    // 6 come too late.
    for (int i = 1; i <= 6; ++i) {
        broker.Publish(Tick{i});
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"2", "done"}));
}

TEST_F(Streams, DelayFrameDeliversInThatLaterFrame) {
    std::vector<std::int64_t> frames;
    auto subscription = broker.Receive<Tick>().DelayFrame(2).Subscribe(
        [&](const Tick&) { frames.push_back(Time::FrameCount()); });
    Step();
    const auto published = Time::FrameCount();
    broker.Publish(Tick{});
    // Published in frame 1, the tick is due in frame 3. The steps run frames 2 to 4, so an early,
    // late or repeated delivery would show.
    Step(3);
    EXPECT_EQ(frames, std::vector<std::int64_t>{published + 2});
}

TEST_F(Streams, ZeroTimerFiresAtNextSchedulerStepNeverInsideTheCall) {
    int fired = 0;
    auto subscription = rx::Timer(0.0f).Subscribe([&](std::int64_t) { ++fired; });
    EXPECT_EQ(fired, 0);
    Step();
    EXPECT_EQ(fired, 1);
    Step(3);
    EXPECT_EQ(fired, 1) << "a timer fires once";
}

TEST_F(Streams, TimersAndDelaysFollowScaledGameTime) {
    int timer = 0, delayed = 0;
    auto subscription = rx::Timer(1.0f).Subscribe([&](std::int64_t) { ++timer; });
    auto other = broker.Receive<Tick>().Delay(1.0f).Subscribe([&](const Tick&) { ++delayed; });
    broker.Publish(Tick{});
    Time::SetTimeScale(0.0f);
    Step(30);
    EXPECT_EQ(timer + delayed, 0) << "time scale 0 stops them";
    // At half speed a step adds 0.05 s: 19 steps reach 0.95 s, just short of the 1 s delay, and
    // two more reach 1.05 s.
    Time::SetTimeScale(0.5f);
    Step(19);
    EXPECT_EQ(timer + delayed, 0);
    Step(2);
    EXPECT_EQ(timer, 1);
    EXPECT_EQ(delayed, 1);
}

TEST_F(Streams, AddToEndsSubscriptionWithTheObject) {
    struct Owner : Component {};
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    int tied = 0, free = 0;
    // The returned subscription isn't stored, as AddTo hands its lifetime to the owner.
    broker.Receive<Tick>().Subscribe([&](const Tick&) { ++tied; }).AddTo(owner);
    auto subscription = broker.Receive<Tick>().Subscribe([&](const Tick&) { ++free; });
    int everyFrame = 0;
    rx::EveryUpdate().Subscribe([&](std::int64_t) { ++everyFrame; }).AddTo(owner);
    Step(2);

    Destroy(owner->GetGameObject());
    broker.Publish(Tick{});  // still alive until the end of the frame
    Step();
    broker.Publish(Tick{});
    Step(2);
    // The tied handler got the publish before the frame's end and missed the later one, which the
    // free handler also received. The update stream ran in the two steps before Destroy and in the
    // step that ended with it.
    EXPECT_EQ(tied, 1);
    EXPECT_EQ(free, 2);
    EXPECT_EQ(everyFrame, 3);
}

TEST_F(Streams, AddToAComponentEndsWithTheComponentWhileItsObjectLivesOn) {
    struct Owner : Component {};
    GameObject* object = GameObject::Create("owner");
    auto* tiedToComponent = object->AddComponent<Owner>();
    int componentCalls = 0, objectCalls = 0;
    // One subscription is tied to the component and one to its object, so destroying the component
    // must end the first and leave the second.
    broker.Receive<Tick>().Subscribe([&](const Tick&) { ++componentCalls; }).AddTo(tiedToComponent);
    broker.Receive<Tick>().Subscribe([&](const Tick&) { ++objectCalls; }).AddTo(object);

    Destroy(tiedToComponent);
    Step();  // the component is freed at the end of this frame
    broker.Publish(Tick{});
    EXPECT_EQ(componentCalls, 0);
    EXPECT_EQ(objectCalls, 1);

    Destroy(object);
    Step();
    broker.Publish(Tick{});
    EXPECT_EQ(objectCalls, 1);
}

TEST_F(Streams, ASubscriptionEndsWhenDroppedOrReplaced) {
    int calls = 0;
    {
        auto scoped = broker.Receive<Tick>().Subscribe([&](const Tick&) { ++calls; });
        broker.Publish(Tick{});
    }
    broker.Publish(Tick{});
    EXPECT_EQ(calls, 1);

    auto held = broker.Receive<Tick>().Subscribe([&](const Tick&) { calls += 10; });
    // The new subscription is made first and then replaces the old one, which ends it. The next
    // tick adds 100 and not 10, so 1 becomes 101.
    held = broker.Receive<Tick>().Subscribe([&](const Tick&) { calls += 100; });
    broker.Publish(Tick{});
    EXPECT_EQ(calls, 101);
    EXPECT_FALSE(held.IsDisposed());
    held.Dispose();
    EXPECT_TRUE(held.IsDisposed());
}

// Time-based operators keep state (pending values, timers) that must go with the subscription,
// whether or not the broker outlives it.
TEST_F(Streams, DelayingOperatorsReleaseTheirStateWithTheSubscription) {
    using Delaying = Observable<Tick> (*)(const Observable<Tick>&);
    // The lambdas capture nothing, so they convert to the plain function pointer type and all
    // operators run through the same checks.
    const std::vector<std::pair<std::string, Delaying>> operators = {
        {"DelayFrame", [](const Observable<Tick>& s) { return s.DelayFrame(3); }},
        {"Delay", [](const Observable<Tick>& s) { return s.Delay(1.0f); }},
        {"GroupBursts",
         [](const Observable<Tick>& s) {
             // GroupBursts yields vectors, so the first tick is picked out to give the same stream
             // type as the other operators.
             return s.GroupBursts(1.0f).Select([](const std::vector<Tick>& b) { return b[0]; });
         }},
    };
    for (const bool brokerGoesFirst : {false, true}) {
        for (const auto& [name, delaying] : operators) {
            SCOPED_TRACE(name + (brokerGoesFirst ? ", broker first" : ", subscription first"));
            auto source = std::make_unique<MessageBroker>();
            // The handler holds a copy of this token. A use count of 1 at the end proves that the
            // handler, and whatever kept it, has been freed.
            auto token = std::make_shared<int>(0);
            int delivered = 0;
            auto subscription =
                delaying(source->Receive<Tick>()).Subscribe([token, &delivered](const Tick&) {
                    ++delivered;
                });
            source->Publish(Tick{});  // now pending in the scheduler
            if (brokerGoesFirst) {
                source.reset();
            }
            subscription.Dispose();
            // In the "subscription first" round the broker goes here; in the other round the
            // pointer is already empty and this does nothing.
            source.reset();
            // 20 steps make 2 s, well past both 3 frames and 1 s, so a delivery still pending
            // would have happened.
            Step(20);
            EXPECT_EQ(delivered, 0);
            EXPECT_EQ(token.use_count(), 1) << "the operator's state is still held";
            EXPECT_EQ(world.Streams().PendingCount(), 0u);
        }
    }
}

TEST_F(Streams, GroupBurstsCollectsTapsUntilQuiet) {
    std::vector<std::size_t> bursts;
    auto subscription = broker.Receive<Tick>().GroupBursts(0.25f).Subscribe(
        [&](const std::vector<Tick>& burst) { bursts.push_back(burst.size()); });
    broker.Publish(Tick{});
    Step();
    broker.Publish(Tick{});  // 0.1 s later: same burst
    // Four steps make 0.4 s of quiet, longer than the 0.25 s gap, so the first two ticks close as
    // a burst of 2 before the third arrives.
    Step(4);
    broker.Publish(Tick{});  // alone
    Step(4);
    EXPECT_EQ(bursts, (std::vector<std::size_t>{2, 1}));
}

}  // namespace
}  // namespace engine
