#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { Self, World };

// Position, rotation and scale of a game object relative to its parent, and the hierarchy.
// World values are composed from the parents when first asked for and kept until this object
// or one of its parents moves, so an object at rest costs nothing to ask again.
class Transform final : public Component {
  public:
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    // Moves by translation in this object's own frame (Space::Self) or in world axes.
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    // Rotates by Euler angles in degrees about the own or the world axes.
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const;
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    // Changes whenever this object's world pose may have changed (its own or a parent's move,
    // a new parent), so a reader can skip work for an object at rest.
    std::uint64_t WorldVersion() const { return worldVersion_; }

    Transform* Parent() const { return parent_; }
    // Keeps the world pose by default, as the familiar engine does.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

  private:
    friend class GameObject;
    friend class World;

    void DetachFromParent();
    // Forgets the world values of this object and everything below it.
    void WorldChanged();

    void ComposeLocalToWorld() const;
    // False when a zero scale leaves the matrix without an inverse.
    bool ComposeWorldToLocal() const;

    enum Cached : std::uint8_t {
        kPosition = 1,
        kRotation = 2,
        kScale = 4,
        kMatrix = 8,
        kInverse = 16,
        kInvertible = 32
    };

    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Vector3 position_;
    mutable Quaternion rotation_ = Quaternion::Identity();
    mutable Vector3 lossyScale_ = Vector3::One();
    // The local-to-world matrix: axes (columns) and origin.
    mutable Vector3 axisX_;
    mutable Vector3 axisY_;
    mutable Vector3 axisZ_;
    mutable Vector3 origin_;
    // The rows of the inverse of the axes' matrix.
    mutable Vector3 inverseRowX_;
    mutable Vector3 inverseRowY_;
    mutable Vector3 inverseRowZ_;
    mutable std::uint8_t cached_ = 0;
    std::uint64_t worldVersion_ = 0;
};

}  // namespace engine
