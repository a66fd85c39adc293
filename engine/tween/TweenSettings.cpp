#include "engine/tween/TweenSettings.h"

#include "engine/loop/World.h"

namespace engine {
namespace {

// The settings of one world.
struct TweenDefaults {
    Ease ease = Ease::OutQuad;
};

}  // namespace

Ease TweenSettings::DefaultEase() {
    return World::Current().Service<TweenDefaults>().ease;
}

void TweenSettings::SetDefaultEase(Ease ease) {
    World::Current().Service<TweenDefaults>().ease = ease;
}

}  // namespace engine
