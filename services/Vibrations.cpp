/*
 * Plays a fixed haptic pattern for each kind of feedback. The public methods go through Play,
 * which checks the switch first, so while it is off a request does nothing and is not kept for
 * later. Both the switch and the haptics service are looked up in the current world at each call.
 */
#include "services/Vibrations.h"

#include "engine/kits/Haptics.h"
#include "engine/loop/World.h"

namespace {

// The world's haptics switch.
struct VibrationSwitch {
    bool canVibrate = true;
};

VibrationSwitch& Switch() {
    return engine::World::Current().Service<VibrationSwitch>();
}

// The pattern alone: no fallback to a plain vibration, no controller rumble.
void Play(engine::HapticType type) {
    if (Switch().canVibrate) {
        engine::World::Current().Service<engine::Haptics>().Play(type, false, false);
    }
}

}  // namespace

bool Vibrations::CanVibrate() {
    return Switch().canVibrate;
}

void Vibrations::SetCanVibrate(bool value) {
    Switch().canVibrate = value;
}

void Vibrations::LightVibration() {
    Play(engine::HapticType::LightImpact);
}
void Vibrations::MediumVibration() {
    Play(engine::HapticType::MediumImpact);
}
void Vibrations::HeavyVibration() {
    Play(engine::HapticType::HeavyImpact);
}
void Vibrations::SoftVibration() {
    Play(engine::HapticType::Selection);
}
void Vibrations::SelectionVibration() {
    Play(engine::HapticType::Selection);
}
void Vibrations::FailureVibration() {
    Play(engine::HapticType::Failure);
}
void Vibrations::SuccessVibration() {
    Play(engine::HapticType::Success);
}
void Vibrations::WarningVibration() {
    Play(engine::HapticType::Warning);
}

void Vibrations::SetHapticsActive(bool value) {
    if (value) {
        SuccessVibration();
    } else {
        WarningVibration();
    }
    // Changed last, because Play reads the switch: with the order reversed, turning haptics off
    // would silence its own warning.
    SetCanVibrate(value);
}
