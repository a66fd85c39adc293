#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace VarnLibrary::test {

// Adds T to a new object and lets configure set its fields before it wakes, as content does.
template <class T, class Configure>
T* AddConfigured(const std::string& name, Configure configure) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    configure(*component);
    object->SetActive(true);
    return component;
}

}  // namespace VarnLibrary::test
