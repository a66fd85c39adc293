#pragma once

#include "engine/base/Subscription.h"

namespace frostline {

// Logs every record published on the game's event bus with its fields, as information
// ("published ShowReaction {"index":0}"), so a headless run shows what the game did. Ends when
// destroyed.
class EventTrace {
  public:
    EventTrace();

  private:
    engine::Subscription published_;
};

}  // namespace frostline
