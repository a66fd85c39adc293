#pragma once

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class RectTransform;
template <class T>
class TypeDescription;
}  // namespace engine

namespace VarnLibrary {

// A zone of the gauge: the outer `weight` share of each half swing, measured from its end.
struct SectionData {
    float weight = 0.0f;
    float multiplier = 1.0f;

    static void Describe(engine::TypeDescription<SectionData>& type);
};

// A needle that swings across a gauge while the game runs; the zone under it picks a
// multiplier, and the player stops it to keep the one shown.
class TimingMiniGame : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<TimingMiniGame>& type);

    // Raised with the new multiplier whenever the needle enters another zone's multiplier.
    engine::UIEvent<float>& OnValueChanged() { return onValueChanged; }

    void StartGame() { run = true; }
    // Stops the needle; the multiplier last reported (-1 before any).
    float StopGame();

    // Tested in order: the first zone the needle is beyond wins.
    std::vector<SectionData> sections;
    engine::Handle<engine::RectTransform> needle;
    // The whole swing, in degrees, centred on the gauge.
    float rotationAngle = 90.0f;
    // Maps the swing's phase (0 to 1 and back, over game seconds) to the needle's place.
    engine::AnimationCurve moveSpeed = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  protected:
    void Start() override { correctAngle = rotationAngle * 0.5f; }
    void Update() override;

  private:
    engine::UIEvent<float> onValueChanged;
    bool run = false;
    float correctAngle = 0.0f;
    float currentMult = -1.0f;
};

}  // namespace VarnLibrary
