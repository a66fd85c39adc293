#include "engine/tween/TweenSettings.h"

namespace engine {
namespace {

Ease& CurrentDefaultEase() {
    thread_local Ease ease = Ease::OutQuad;
    return ease;
}

}  // namespace

Ease TweenSettings::DefaultEase() {
    return CurrentDefaultEase();
}

void TweenSettings::SetDefaultEase(Ease ease) {
    CurrentDefaultEase() = ease;
}

}  // namespace engine
