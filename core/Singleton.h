#pragma once

#include "engine/loop/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Objects.h"

// Base of the game's manager components: one registered Instance of T per world. The
// instance reads empty once its component is destroyed, so a reloaded scene never sees the
// previous scene's manager.
template <class T>
class Singleton : public engine::Component {
  public:
    static T* Instance() { return Registered().Get(); }

    virtual void DestroySingleton() { Registered().Reset(); }

  protected:
    // A persistent instance registered first wins: a later persistent one destroys its own
    // object. Otherwise the new instance replaces the registered one.
    void InitializeSingleton(T* newInstance, bool dontDestroyOnLoad) {
        // Registering the winner again must not destroy it.
        if (Instance() && Instance() != newInstance && dontDestroyOnLoad) {
            engine::Destroy(GetGameObject());
            return;
        }
        Registered() = newInstance;
        if (dontDestroyOnLoad) {
            engine::DontDestroyOnLoad(GetGameObject());
        }
    }

  private:
    struct Registration {
        engine::Handle<T> instance;
    };

    static engine::Handle<T>& Registered() {
        return engine::World::Current().Service<Registration>().instance;
    }
};
