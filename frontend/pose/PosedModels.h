#pragma once

namespace engine {
class World;
}

namespace frontend {

class LocalOverrides;

// Poses every skater model of the world for this frame: each active animator whose object has
// body-part children (Torso, Head, ArmL, ArmR, LegL, LegR) gets the pose of its current
// state's motion, written into the overrides as local matrices of the model and its parts.
// Models without those parts are left as authored. Returns how many models were posed.
int PoseModels(engine::World& world, LocalOverrides& overrides);

}  // namespace frontend
