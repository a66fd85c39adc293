#pragma once

namespace engine {

// How Rigidbody::AddForce interprets its vector. Force and Acceleration act over the next
// physics step; Impulse and VelocityChange change the velocity at once. Force and Impulse are
// divided by the mass, the other two are not.
enum class ForceMode {
    Force = 0,
    Impulse = 1,
    VelocityChange = 2,
    Acceleration = 5,
};

}  // namespace engine
