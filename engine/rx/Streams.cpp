/*
 * Builds cold streams that schedule a separate entry for each subscription, in the world current
 * at that moment.
 */
#include "engine/rx/Observable.h"

namespace engine::rx {

Observable<std::int64_t> Timer(float seconds) {
    return Observable<std::int64_t>([seconds](Observer<std::int64_t> observer) {
        return World::Current().Streams().AfterSeconds(seconds, [observer] {
            observer.Next(0);
            observer.Completed();
        });
    });
}

Observable<std::int64_t> EveryUpdate() {
    return Observable<std::int64_t>([](Observer<std::int64_t> observer) {
        World& world = World::Current();
        // The captured world keeps the frame count tied to the scheduler that runs this entry,
        // whichever world is current later.
        return world.Streams().EveryStep(
            [observer, &world] { observer.Next(world.GetClock().frameCount); });
    });
}

}  // namespace engine::rx
