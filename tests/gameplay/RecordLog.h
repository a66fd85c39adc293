#pragma once

#include <string>
#include <vector>

#include "engine/base/Subscription.h"

namespace game::testing {

// The records a level publishes, as short lines ("ShowReaction 0", "AddToWallet 10"), in the
// order published. Subscribes to the current bus, so arm it again after a scene load.
class RecordLog {
  public:
    void Arm();
    const std::vector<std::string>& Lines() const { return lines_; }
    // The lines that start with prefix, in order.
    std::vector<std::string> Only(const std::string& prefix) const;
    // The lines from the first one equal to from up to and including the first `to` after it.
    std::vector<std::string> Between(const std::string& from, const std::string& to) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game::testing
