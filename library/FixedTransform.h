#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace VarnLibrary {

// The update phase in which a pinned value is applied.
enum class UpdateType : std::int32_t {
    None = 0,
    FixedUpdate = 1,
    Update = 2,
    LateUpdate = 3,
};

struct FixedData {
    UpdateType updateType = UpdateType::None;
    engine::Vector3 value;

    static void Describe(engine::TypeDescription<FixedData>& type);
};

// Pins its object's world position, world rotation (Euler degrees) and world scale to fixed
// values whatever its parents do, each in the update phase its record names.
class FixedTransform : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<FixedTransform>& type);

    FixedData fixedPosition;
    FixedData fixedRotation;
    // Applied as local scale divided by the parent's local scale, which keeps the world scale
    // when the parent is the only scaled ancestor.
    FixedData fixedScale;

  protected:
    void FixedUpdate() override { Apply(UpdateType::FixedUpdate); }
    void Update() override { Apply(UpdateType::Update); }
    void LateUpdate() override { Apply(UpdateType::LateUpdate); }

  private:
    void Apply(UpdateType phase);
};

}  // namespace VarnLibrary
