#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

// A non-owning reference to an engine object that reads empty once the object is destroyed,
// so components can hold references to others without dangling. The pointer is taken
// explicitly with Get(), which is null for a dead target. Dereferencing a dead handle is a
// programming error: it is checked in every build and throws std::logic_error, which the frame
// logs against the component whose callback did it.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), alive_(object ? object->AliveFlag() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const {
        T* object = Get();
        if (!object) {
            throw std::logic_error("Dereferenced a handle whose object is gone");
        }
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() {
        object_ = nullptr;
        alive_.reset();
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

  private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
