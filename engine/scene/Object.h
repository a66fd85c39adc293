#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything that lives in a world and can be destroyed: game objects, components.
// Destruction is observable through Handle: a handle to a destroyed object reads empty.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Unique within the world that was current when the object was made (from 1, in creation
    // order, so a replayed game gives its objects the same ids); 0 without a world.
    std::uint64_t InstanceId() const { return instanceId_; }
    bool IsAlive() const { return *alive_; }

    // Shared flag that turns false when the object is destroyed; handles hold it.
    const std::shared_ptr<bool>& AliveFlag() const { return alive_; }

  protected:
    void MarkDestroyed() { *alive_ = false; }

  private:
    std::string name_;
    std::uint64_t instanceId_;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
