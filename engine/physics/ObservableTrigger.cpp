/*
 * Relays an object's trigger callbacks into two streams, adding the relay component on first
 * request and completing both streams when it is destroyed.
 */
#include "engine/physics/ObservableTrigger.h"

#include "engine/scene/GameObject.h"

namespace engine {

Observable<Collider*> ObservableTrigger::OnTriggerEnterAsObservable(GameObject* object) {
    return On(object).enter_.AsObservable();
}

Observable<Collider*> ObservableTrigger::OnTriggerExitAsObservable(GameObject* object) {
    return On(object).exit_.AsObservable();
}

// Reuses an existing relay, so all subscribers share its subjects; object must not be null.
ObservableTrigger& ObservableTrigger::On(GameObject* object) {
    if (auto* relay = object->GetComponent<ObservableTrigger>()) {
        return *relay;
    }
    return *object->AddComponent<ObservableTrigger>();
}

void ObservableTrigger::OnDestroy() {
    enter_.OnCompleted();
    exit_.OnCompleted();
}

}  // namespace engine
