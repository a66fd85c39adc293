/*
 * Replaces three callbacks of an advert request with wrappers that set the time scale and then run
 * the callback they replaced.
 */
#include "services/AdClock.h"

#include <utility>

#include "engine/kits/AdShowRequest.h"
#include "engine/loop/Time.h"

void StopClockWhileShown(engine::AdShowRequest& request) {
    // The old callback is moved into the capture before the assignment, so the wrapper calls that
    // one and not itself.
    request.onDisplayed = [then = std::move(request.onDisplayed)] {
        engine::Time::SetTimeScale(0.0f);
        if (then) {
            then();
        }
    };
    request.onHidden = [then = std::move(request.onHidden)] {
        engine::Time::SetTimeScale(1.0f);
        if (then) {
            then();
        }
    };
    request.onFailedToDisplay =
        [then = std::move(request.onFailedToDisplay)](const engine::AdError& error) {
            engine::Time::SetTimeScale(1.0f);
            if (then) {
                then(error);
            }
        };
}
