#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;
class GameObject;

// The trigger contacts an object's colliders report, as streams, for code that watches the
// trigger of another object (an obstacle watching its start trigger). The first request adds
// this relay to the object; its streams end when the object goes.
class ObservableTrigger final : public Component {
  public:
    // Each delivers the other collider of the contact, as OnTriggerEnter / OnTriggerExit do.
    static Observable<Collider*> OnTriggerEnterAsObservable(GameObject* object);
    static Observable<Collider*> OnTriggerExitAsObservable(GameObject* object);

  protected:
    void OnTriggerEnter(Collider* other) override { enter_.OnNext(other); }
    void OnTriggerExit(Collider* other) override { exit_.OnNext(other); }
    void OnDestroy() override;

  private:
    static ObservableTrigger& On(GameObject* object);

    Subject<Collider*> enter_;
    Subject<Collider*> exit_;
};

}  // namespace engine
