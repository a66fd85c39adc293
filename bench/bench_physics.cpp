// One physics step of a stage: 500 static trigger gates and 3 skaters crossing them at 20 units
// per second, moved by transform (kinematic, as the skaters are) or by velocity (dynamic).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/loop/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Vector3;

constexpr int kLanes = 5;
constexpr int kGatesPerLane = 100;
constexpr float kGateSpacing = 2.0f;
// 100 gates * 2 units = 200; the last gate stands at z = 198, so a skater passes its whole lane
// before it wraps.
constexpr float kStageLength = kGatesPerLane * kGateSpacing;
constexpr float kStep = 0.02f;
constexpr float kSpeed = 20.0f;

void MakeGates() {
    for (int lane = 0; lane < kLanes; ++lane) {
        for (int i = 0; i < kGatesPerLane; ++i) {
            auto* gate = engine::GameObject::Create("gate");
            gate->GetTransform()->SetPosition(
                {static_cast<float>(lane) * 3.0f, 0.0f, static_cast<float>(i) * kGateSpacing});
            auto* box = gate->AddComponent<engine::BoxCollider>();
            box->SetSize({2.0f, 2.0f, 0.1f});
            box->SetIsTrigger(true);
        }
    }
}

std::vector<engine::Rigidbody*> MakeSkaters(bool dynamic) {
    std::vector<engine::Rigidbody*> skaters;
    // Skaters take the lanes at x = 0, 3 and 6; the gates at x = 9 and 12 are never crossed.
    for (int lane = 0; lane < 3; ++lane) {
        auto* skater = engine::GameObject::Create("skater");
        skater->GetTransform()->SetPosition({static_cast<float>(lane) * 3.0f, 0.0f, -1.0f});
        skater->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1.0f, 0.5f});
        auto* body = skater->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetIsKinematic(!dynamic);
        if (dynamic) {
            body->SetVelocity(Vector3::Forward() * kSpeed);
        }
        skaters.push_back(body);
    }
    return skaters;
}

void PhysicsStep(benchmark::State& state) {
    const bool dynamic = state.range(0) != 0;
    engine::World world;
    MakeGates();
    std::vector<engine::Rigidbody*> skaters = MakeSkaters(dynamic);
    auto& physics = world.Service<engine::PhysicsWorld>();
    // One untimed step, so first-step work for the new bodies stays out of the measurement.
    physics.Step(kStep);
    for (auto _ : state) {
        for (engine::Rigidbody* skater : skaters) {
            Vector3 position = skater->Position();
            // From z = -1 at 0.4 units a step, a skater passes 200 after 503 steps and returns to
            // the start, so crossings go on however many iterations run.
            if (position.z > kStageLength) {
                skater->SetPosition({position.x, position.y, -1.0f});
            } else if (!dynamic) {
                // Only kinematic skaters are moved here; dynamic ones travel by the velocity
                // MakeSkaters gave them.
                skater->GetTransform()->SetPosition(position +
                                                    Vector3::Forward() * (kSpeed * kStep));
            }
        }
        physics.Step(kStep);
    }
}
BENCHMARK(PhysicsStep)->ArgName("dynamic")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
