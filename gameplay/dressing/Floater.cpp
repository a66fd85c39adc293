/*
 * Moves the object's height along a sine wave computed from the game clock. Start records the rest
 * height and a random time offset, and Update does nothing until that has happened.
 */
#include "gameplay/dressing/Floater.h"

#include <cmath>

#include "engine/assets/TypeDescription.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"

void Floater::Describe(engine::TypeDescription<Floater>& type) {
    type.Field("amplitude", &Floater::amplitude)
        .Field("speed", &Floater::speed)
        .Field("minOffset", &Floater::minOffset)
        .Field("maxOffset", &Floater::maxOffset);
}

void Floater::Start() {
    timeOffset = engine::Random::Range(minOffset, maxOffset);
    isActive = true;
    tempPos = GetTransform()->Position();
    tempVal = tempPos.y;
}

void Floater::Update() {
    if (!isActive) {
        return;
    }
    engine::Transform* transform = GetTransform();
    // Only y is replaced, so movement in x and z from elsewhere is kept.
    engine::Vector3 position = transform->Position();
    // The offset is in seconds and is scaled by speed: with speed 2, an offset of 0.5 shifts the
    // phase by 1 radian.
    position.y = tempVal + amplitude * std::sin(speed * (engine::Time::GameTime() + timeOffset));
    transform->SetPosition(position);
}
