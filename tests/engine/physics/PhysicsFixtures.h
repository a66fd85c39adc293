/*
 * Provides the building blocks for physics tests: box objects, kinematic bodies, a component that
 * moves its object and one that records trigger events. A test assembles a scene from them inside
 * a live World, advances it with StepFrames and then compares the recorded lines, whose order is
 * the order in which the events arrived.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::test {

// One fixed step per frame.
constexpr float kStep = 0.02f;

// Writes "enter <other>" / "exit <other>" lines, named after the other collider's object.
class TriggerLog : public Component {
  public:
    // Keeps only a pointer, so the vector must outlive this component. Several logs may share one
    // vector to record their events in a single order.
    explicit TriggerLog(std::vector<std::string>& lines) : lines_(&lines) {}

  protected:
    void OnTriggerEnter(Collider* other) override {
        lines_->push_back("enter " + other->GetGameObject()->Name());
    }
    void OnTriggerExit(Collider* other) override {
        lines_->push_back("exit " + other->GetGameObject()->Name());
    }

  private:
    std::vector<std::string>* lines_;
};

// Moves its object by transform every fixed step, the way the skaters move.
class TransformMover : public Component {
  public:
    explicit TransformMover(Vector3 velocity) : velocity_(velocity) {}

  protected:
    void FixedUpdate() override {
        // Moving in world space keeps the object's own rotation from turning the velocity.
        GetTransform()->Translate(velocity_ * Time::FixedDeltaTime(), Space::World);
    }

  private:
    Vector3 velocity_;
};

inline GameObject* MakeBox(const std::string& name, Vector3 position, Vector3 size,
                           bool isTrigger) {
    GameObject* object = GameObject::Create(name);
    // Placed before the collider is added, so the box starts out at its final position.
    object->GetTransform()->SetPosition(position);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(isTrigger);
    return object;
}

inline Rigidbody* AddKinematicBody(GameObject* object) {
    auto* body = object->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    return body;
}

// Advances the world by frames * kStep seconds, so 50 frames make one second.
inline void StepFrames(World& world, int frames) {
    for (int i = 0; i < frames; ++i) {
        world.Step(kStep);
    }
}

}  // namespace engine::test
