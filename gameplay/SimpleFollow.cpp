/*
 * Eases an object towards a goal that is rebuilt in each physics step from the target's position,
 * a spin flag and a height offset. The subscriptions made in Start switch the flag, the Rise
 * routine changes the offset frame by frame, and FixedUpdate is where both reach the transform.
 */
#include "gameplay/SimpleFollow.h"

#include "core/GameEvents.h"
#include "engine/assets/TypeDescription.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "gameplay/Player.h"

namespace {

constexpr float kRiseSeconds = 0.5f;

// Move events can come from other skaters too, so the type decides. An event with an empty handle
// fails as well, because casting null gives null.
bool IsPlayer(const engine::Handle<SkaterBase>& skater) {
    return dynamic_cast<const Player*>(skater.Get()) != nullptr;
}

}  // namespace

void SimpleFollow::Describe(engine::TypeDescription<SimpleFollow>& type) {
    type.Field("targetPoint", &SimpleFollow::targetPoint)
        .Field("jumpOffset", &SimpleFollow::jumpOffset)
        .Field("followSpeed", &SimpleFollow::followSpeed);
}

void SimpleFollow::Start() {
    GameEvents::Receive<GameEvents::MoveStarted>()
        .Where([](const GameEvents::MoveStarted& evnt) { return IsPlayer(evnt.Skater); })
        .Subscribe([this](const GameEvents::MoveStarted&) { spinMove = true; })
        .AddTo(this);
    GameEvents::Receive<GameEvents::MoveEnded>()
        .Where([](const GameEvents::MoveEnded& evnt) { return IsPlayer(evnt.Skater); })
        .Subscribe([this](const GameEvents::MoveEnded&) { spinMove = false; })
        .AddTo(this);
}

void SimpleFollow::FixedUpdate() {
    const engine::Transform* target = targetPoint.Get();
    if (!target) {
        return;
    }
    engine::Transform* transform = GetTransform();
    const engine::Vector3 position = transform->Position();
    const engine::Vector3 goal{spinMove ? 0.0f : target->Position().x,
                               target->Position().y + riseValue, position.z};
    // With a step of 0.02 s and followSpeed 5 the factor is 0.1, so each step closes a tenth of
    // the remaining gap.
    transform->SetPosition(
        engine::Vector3::Lerp(position, goal, engine::Time::FixedDeltaTime() * followSpeed));
}

void SimpleFollow::JumpMoveMade() {
    StartRoutine(Rise());
}

engine::Routine SimpleFollow::Rise() {
    float time = 0.0f;
    while (time / kRiseSeconds <= 1.0f) {
        time += engine::Time::DeltaTime();
        riseValue = jumpOffset * engine::Mathf::Clamp01(time / kRiseSeconds);
        co_await engine::NextFrame{};
    }
    // Sinking starts from the time the climb reached, which may lie past kRiseSeconds; Clamp01
    // hides that excess and makes the last pass end at exactly 0.
    while (time / kRiseSeconds > 0.0f) {
        time -= engine::Time::DeltaTime();
        riseValue = jumpOffset * engine::Mathf::Clamp01(time / kRiseSeconds);
        co_await engine::NextFrame{};
    }
}
