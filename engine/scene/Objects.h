#pragma once

#include <string>
#include <vector>

#include "engine/loop/World.h"

// The familiar engine's static object operations, on the current thread's world.
namespace engine {

// Destroys the object (a game object with its children, or one component) at the end of the
// frame, or after delaySeconds of game time.
inline void Destroy(Object* object, float delaySeconds = 0.0f) {
    World::Current().Destroy(object, delaySeconds);
}
inline void DestroyImmediate(Object* object) {
    World::Current().DestroyImmediate(object);
}
inline void DontDestroyOnLoad(GameObject* object) {
    World::Current().DontDestroyOnLoad(object);
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}

class SceneManager {
  public:
    // Replaces the scene at the start of the next frame; persistent objects stay.
    static void LoadScene(const std::string& name) { World::Current().LoadScene(name); }
    static const std::string& ActiveSceneName() { return World::Current().ActiveSceneName(); }
};

}  // namespace engine
