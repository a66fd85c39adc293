#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeDescription;
}

// Swells its object from its scale to factor times it over half a second, again and again,
// easing in, so a pickup or a sign keeps drawing the eye.
class DoScaleBouncy : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<DoScaleBouncy>& type);

  protected:
    void Start() override;

  private:
    float factor = 1.25f;
};
