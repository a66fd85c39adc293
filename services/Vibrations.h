#pragma once

// Short haptic patterns through the haptics package, all behind one switch. The switch belongs
// to the current game world: each new world starts with haptics on.
class Vibrations {
  public:
    Vibrations() = delete;

    static bool CanVibrate();
    static void SetCanVibrate(bool value);

    static void LightVibration();
    static void MediumVibration();
    static void HeavyVibration();
    static void SoftVibration();
    static void SelectionVibration();
    static void FailureVibration();
    static void SuccessVibration();
    static void WarningVibration();

    // Confirms the change through the switch as it was before it: success when turning on,
    // warning when turning off, so turning on from off plays nothing.
    static void SetHapticsActive(bool value);
};
