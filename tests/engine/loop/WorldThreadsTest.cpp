/*
 * Runs two worlds at once on separate threads and checks that neither one's objects, time scale,
 * clock or messages show up in the other. Each thread builds its World first, because the static
 * calls after it act on that thread's current world. Each writes to its own result variables,
 * which the main thread reads only after both joins.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/rx/MessageBroker.h"
#include "engine/scene/Objects.h"

namespace engine {
namespace {

struct Ping {
    int value;
};

// Each thread runs its own world: its own objects, clock and broker.
TEST(Worlds, TwoThreadsDoNotSeeEachOthersState) {
    auto run = [](float timeScale, int pings, int& seenObjects, int& received, float& gameTime) {
        World world;
        Time::SetTimeScale(timeScale);
        for (int i = 0; i < pings; ++i) {
            GameObject::Create("object");
        }
        int count = 0;
        auto subscription =
            MessageBroker::Default().Receive<Ping>().Subscribe([&](const Ping&) { ++count; });
        for (int frame = 0; frame < 100; ++frame) {
            MessageBroker::Default().Publish(Ping{frame});
            world.Step(0.01f);
        }
        // The handler holds count by reference and the world outlives count, so the subscription
        // ends while count still exists.
        subscription.Dispose();
        seenObjects = static_cast<int>(world.Objects().size());
        received = count;
        gameTime = Time::GameTime();
    };
    int objectsA = 0, objectsB = 0, receivedA = 0, receivedB = 0;
    float timeA = 0, timeB = 0;
    std::thread a(run, 1.0f, 3, std::ref(objectsA), std::ref(receivedA), std::ref(timeA));
    std::thread b(run, 0.5f, 7, std::ref(objectsB), std::ref(receivedB), std::ref(timeB));
    a.join();
    b.join();

    EXPECT_EQ(objectsA, 3);
    EXPECT_EQ(objectsB, 7);
    EXPECT_EQ(receivedA, 100);
    EXPECT_EQ(receivedB, 100);
    // 100 steps of 0.01 give 1.0 at scale 1 and 0.5 at scale 0.5; the tolerance absorbs rounding
    // in the sum.
    EXPECT_NEAR(timeA, 1.0f, 1e-3f);
    EXPECT_NEAR(timeB, 0.5f, 1e-3f);
    EXPECT_EQ(World::TryCurrent(), nullptr);
}

}  // namespace
}  // namespace engine
