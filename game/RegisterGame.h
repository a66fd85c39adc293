#pragma once

namespace engine {
class World;
}

// Assembles the whole game in a world: the engine's and every subsystem's types, so content can
// name them, and the start-up steps that core's GameManager runs for the subsystems above it.
// Every program that boots the Game scene (the app, tests, benchmarks) calls this once per
// world, before the scene loads.
void RegisterGame(engine::World& world);
