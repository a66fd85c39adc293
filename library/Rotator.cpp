/*
 * Turns an object a little each frame.
 */
#include "library/Rotator.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/loop/Time.h"

namespace VarnLibrary {

void Rotator::Describe(engine::TypeDescription<Rotator>& type) {
    type.Field("rotationSpeed", &Rotator::rotationSpeed)
        .Field("rotationSpace", &Rotator::rotationSpace);
}

void Rotator::Update() {
    // Scaling by the frame time keeps the speed independent of frame rate: 90 degrees per second
    // over 0.02 s turns 1.8 degrees.
    GetTransform()->Rotate(rotationSpeed * engine::Time::DeltaTime(), rotationSpace);
}

}  // namespace VarnLibrary
