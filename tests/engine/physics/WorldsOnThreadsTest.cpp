/*
 * Plays the same small scene once alone and then on four threads at once, each with a World of its
 * own, and expects identical results. Objects are created without naming a world, so each thread
 * has to find its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixtures.h"

namespace engine::test {
namespace {

// A ball dropped through a trigger onto a floor; returns where it rests and what it met.
std::string PlayOneWorld() {
    std::vector<std::string> log;
    World world;
    MakeBox("floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}, false);
    MakeBox("mist", {0.0f, 2.0f, 0.0f}, {10.0f, 0.1f, 10.0f}, true);
    GameObject* ball = GameObject::Create("ball");
    ball->GetTransform()->SetPosition({0.0f, 5.0f, 0.0f});
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<TriggerLog>(log);
    StepFrames(world, 100);
    // std::to_string keeps six decimals, so resting heights must agree to that precision.
    std::string result = std::to_string(ball->GetTransform()->Position().y);
    for (const std::string& line : log) {
        result += " " + line;
    }
    return result;
}

TEST(PhysicsWorlds, RunIndependentlyOnThreads) {
    const std::string alone = PlayOneWorld();
    // Sized before the threads start: each writes only its own element, and the references stay
    // valid.
    std::vector<std::string> results(4);
    std::vector<std::thread> threads;
    for (std::string& result : results) {
        threads.emplace_back([&result] { result = PlayOneWorld(); });
    }
    for (std::thread& thread : threads) {
        // All threads must finish before their results are read.
        thread.join();
    }
    for (const std::string& result : results) {
        EXPECT_EQ(result, alone);
    }
    // Equal results could also mean equally empty logs, so the contact itself is checked too.
    EXPECT_NE(alone.find("enter mist exit mist"), std::string::npos) << alone;
}

}  // namespace
}  // namespace engine::test
