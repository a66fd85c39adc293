#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Collider;
class GameObject;
class Template;
template <class T>
class TypeDescription;
}  // namespace engine

// A gem that pays coins when the player skates through it. Its colour, and so its value, is
// drawn when the level starts; the GemValue upgrade makes blue and gold gems likelier.
class GemPickup : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<GemPickup>& type);

    int PurpleGemValue() const { return purpleGemValue; }
    int BlueGemValue() const { return blueGemValue; }
    // What the gem pays: 0 until the level starts.
    int Value() const { return value; }

    void SelectRandonGem();

  protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    void Become(engine::GameObject* model, int gemValue);

    std::shared_ptr<engine::Template> pickupEffect;
    engine::Handle<engine::GameObject> modelPurpleGem;
    engine::Handle<engine::GameObject> modelBlueGem;
    engine::Handle<engine::GameObject> modelGoldGem;
    int purpleGemValue = 1;
    int blueGemValue = 2;
    int goldGemValue = 5;
    int value = 0;
};
