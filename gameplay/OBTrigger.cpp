/*
 * Turns the player's touch into one OBTriggerReached event carrying index, sent at once or after
 * the partner delay. The component then destroys itself but leaves its object in place.
 */
#include "gameplay/OBTrigger.h"

#include "core/Core.h"
#include "core/GameEvents.h"
#include "engine/assets/TypeDescription.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"

void OBTrigger::Describe(engine::TypeDescription<OBTrigger>& type) {
    type.Field("index", &OBTrigger::index).Field("obPartner", &OBTrigger::obPartner);
}

void OBTrigger::Start() {
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetIsKinematic(true);
    }
}

void OBTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other->CompareTag("Player")) {
        return;
    }
    // Built as a local and captured by value, so the delayed publish reads nothing from this
    // component, which is gone by then.
    const GameEvents::OBTriggerReached prompt{index};
    if (obPartner) {
        // Tied to the prompt's object, which stays when this component goes.
        GameSystem::Core::TimerEvent(kPartnerPromptDelay)
            .Subscribe([prompt](std::int64_t) { GameEvents::Publish(prompt); })
            .AddTo(GetGameObject());
    } else {
        GameEvents::Publish(prompt);
    }
    engine::Destroy(this);
}
