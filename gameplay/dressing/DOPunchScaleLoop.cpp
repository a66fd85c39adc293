/*
 * Repeats a scale punch on a target transform at a fixed interval. Start sets the first due time
 * and subscribes a step callback, which compares the world clock with nextPunch and calls Punch
 * when it is due. Punch keeps the running tween in a field so that the next pulse can finish it
 * first.
 */
#include "gameplay/dressing/DOPunchScaleLoop.h"

#include <fmt/format.h>

#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/loop/Clock.h"
#include "engine/loop/StreamScheduler.h"
#include "engine/loop/World.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kVibrato = 10;
constexpr float kElasticity = 1.0f;

}  // namespace

void DOPunchScaleLoop::Describe(engine::TypeDescription<DOPunchScaleLoop>& type) {
    type.Field("target", &DOPunchScaleLoop::target)
        .Field("interval", &DOPunchScaleLoop::interval)
        .Field("duration", &DOPunchScaleLoop::duration)
        .Field("power", &DOPunchScaleLoop::power);
}

void DOPunchScaleLoop::Start() {
    // A pulse every frame would pile up tweens without end.
    if (!(interval > 0.0f)) {
        // The negated comparison also brings NaN here, which a plain interval <= 0 would let
        // through.
        engine::Log::Error(fmt::format("DOPunchScaleLoop: interval {} is not a positive number "
                                       "of seconds; the object does not pulse",
                                       interval),
                           Name());
        return;
    }
    engine::World& world = engine::World::Current();
    nextPunch = world.GetClock().time + interval;
    ticks = world.Streams().EveryStep([this, &world] {
        if (world.GetClock().time + engine::kClockTolerance >= nextPunch) {
            // Counting on from the due time keeps the rhythm from drifting: with interval 1, a
            // pulse due at 5.0 but run at 5.02 is followed by one due at 6.0. A step plays at most
            // one pulse, so pulses missed in a long step follow on the next steps.
            nextPunch += interval;
            Punch();
        }
    });
}

void DOPunchScaleLoop::Punch() {
    engine::Transform* pulsed = target.Get();
    if (!pulsed) {
        return;
    }
    // A pulse still springing back would make the next one start from a swollen scale.
    punch.Kill(true);
    punch = engine::Tweens::PunchScale(pulsed, power, duration, kVibrato, kElasticity);
}
