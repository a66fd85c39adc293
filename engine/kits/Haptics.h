#pragma once

#include <vector>

#include "engine/kits/HapticPlay.h"

namespace engine {

class World;

// Stand-in for the haptics package of one world: every pattern is recorded, and in verbose
// mode also written to the log.
class Haptics {
  public:
    explicit Haptics(World& world);

    void Play(HapticType type, bool fallbackToVibration = false, bool controllerRumble = false);

    const std::vector<HapticPlay>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

    void SetVerbose(bool verbose) { verbose_ = verbose; }
    bool Verbose() const { return verbose_; }

  private:
    World& world_;
    std::vector<HapticPlay> played_;
    bool verbose_ = false;
};

}  // namespace engine
