/*
 * Draws a gem's kind when an ActivityStart event arrives, then pays it out on the player's touch.
 * The draw sets both the visible model and the stored value, and the trigger publishes that value
 * to the wallet before the object is destroyed. A touch before the draw would therefore publish 0.
 */
#include "gameplay/GemPickup.h"

#include "core/GameEvents.h"
#include "core/PrefsManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeDescription.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

namespace {

// Percent per GemValue level above 1: gold first, then blue among the rest.
constexpr float kGoldPercentPerLevel = 0.5f;
constexpr float kBluePercentPerLevel = 4.0f;

}  // namespace

void GemPickup::Describe(engine::TypeDescription<GemPickup>& type) {
    type.Field("pickupEffect", &GemPickup::pickupEffect)
        .Field("modelPurpleGem", &GemPickup::modelPurpleGem)
        .Field("modelBlueGem", &GemPickup::modelBlueGem)
        .Field("modelGoldGem", &GemPickup::modelGoldGem)
        .Field("purpleGemValue", &GemPickup::purpleGemValue)
        .Field("blueGemValue", &GemPickup::blueGemValue)
        .Field("goldGemValue", &GemPickup::goldGemValue);
}

// Subscribed at creation rather than on the first frame: the very first level starts in the
// frame its stage is spawned, before a first-frame subscription would exist.
void GemPickup::Awake() {
    // AddTo ties the subscription to this component, which the lambda needs because it captures
    // this.
    GameEvents::Receive<GameEvents::ActivityStart>()
        .Subscribe([this](const GameEvents::ActivityStart&) { SelectRandonGem(); })
        .AddTo(this);
}

// Gold and blue use separate rolls, so blue's percentage applies only to gems that missed gold. At
// upgrade level 5, levelsAboveFirst is 4: gold takes about 2%, and blue 16% of the other 98%,
// about 15.7% overall.
void GemPickup::SelectRandonGem() {
    const float levelsAboveFirst =
        static_cast<float>(GameSystem::PrefsManager::GetUpgradeLevel(UpgradeType::GemValue) - 1);
    if (engine::Random::Range(0.0f, 100.0f) <= levelsAboveFirst * kGoldPercentPerLevel) {
        Become(modelGoldGem.Get(), goldGemValue);
    } else if (engine::Random::Range(0.0f, 100.0f) <= levelsAboveFirst * kBluePercentPerLevel) {
        Become(modelBlueGem.Get(), blueGemValue);
    } else {
        // No model is switched here, so the purple one stays as authored.
        value = purpleGemValue;
    }
}

void GemPickup::Become(engine::GameObject* model, int gemValue) {
    if (engine::GameObject* purple = modelPurpleGem.Get()) {
        purple->SetActive(false);
    }
    if (model) {
        model->SetActive(true);
    }
    // The value is set even when the model handle is empty, so pay never depends on the visuals.
    value = gemValue;
}

void GemPickup::OnTriggerEnter(engine::Collider* other) {
    if (!other->CompareTag("Player")) {
        return;
    }
    GameEvents::Publish(GameEvents::AddToWallet{value});
    if (pickupEffect) {
        engine::Instantiate(pickupEffect, GetTransform()->Position(),
                            engine::Quaternion::Identity());
    }
    engine::Destroy(GetGameObject());
}
