#pragma once

namespace engine {
struct AdShowRequest;
}

// The game clock stands still while a full-screen advert shows. Sets the request to stop the
// clock when the advert is displayed and to restart it when the advert is hidden or cannot be
// shown; callbacks the request already has run after that.
void StopClockWhileShown(engine::AdShowRequest& request);
