/*
 * Keeps a tree of local poses and derives the world values from it on demand. The local setters
 * store a changed value and call WorldChanged, which clears the cache of the whole subtree; the
 * getters then refill only what is asked for, pulling from the parent first. World setters convert
 * into the parent's frame and go through the local ones. Points and vectors use the composed
 * matrix, while Rotation and LossyScale are combined on their own.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// A zero scale gives 0 instead of infinity or NaN: (6, 5, 1) by (2, 0, 1) is (3, 0, 1).
Vector3 Divide(Vector3 value, Vector3 scale) {
    auto safe = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {safe(value.x, scale.x), safe(value.y, scale.y), safe(value.z, scale.z)};
}

}  // namespace

void Transform::WorldChanged() {
    cached_ = 0;
    ++worldVersion_;
    // The walk doesn't stop at a child whose cache is already empty, since that child's version
    // must advance too for readers that compare it.
    for (Transform* child : children_) {
        child->WorldChanged();
    }
}

// Setting the value an object already has changes nothing below it: layout code sets the same
// values every frame. The comparisons are exact, so no change, however small, is lost.
void Transform::SetLocalPosition(Vector3 position) {
    if (localPosition_ == position) {
        return;
    }
    localPosition_ = position;
    WorldChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (localRotation_.x == rotation.x && localRotation_.y == rotation.y &&
        localRotation_.z == rotation.z && localRotation_.w == rotation.w) {
        return;
    }
    localRotation_ = rotation;
    WorldChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (localScale_ == scale) {
        return;
    }
    localScale_ = scale;
    WorldChanged();
}

Vector3 Transform::Position() const {
    if (!(cached_ & kPosition)) {
        // The local position is a point in the parent's frame, so the parent's matrix applies and
        // not this object's own. Under an unrotated root at (10, 0, 0) with scale 2, local (3, 0,
        // 0) becomes (16, 0, 0).
        position_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
        cached_ |= kPosition;
    }
    return position_;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    if (!(cached_ & kRotation)) {
        rotation_ = parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
        cached_ |= kRotation;
    }
    return rotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent * local, so local is inverse(parent) * world; quaternion products
    // don't commute, so the order matters.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    if (!(cached_ & kScale)) {
        // A per-axis product that ignores rotation, hence only approximate when a rotated child
        // sits under a non-uniformly scaled parent. The matrix axes carry the exact result.
        lossyScale_ = parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
        cached_ |= kScale;
    }
    return lossyScale_;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    // Position doesn't depend on this object's own rotation, so the second call leaves the first
    // one's result intact.
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    Vector3 worldDelta = relativeTo == Space::Self ? TransformDirection(translation) : translation;
    SetPosition(Position() + worldDelta);
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplied on the right, delta turns about the object's own axes; on the left, as in the
        // other branch, about the world's.
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * Rotation());
    }
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - Position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (direction.SqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

void Transform::ComposeLocalToWorld() const {
    // The columns of this object's local-to-world matrix: its scaled, rotated axes as its
    // parent places them, and its origin.
    const Vector3 x = localRotation_ * Vector3(localScale_.x, 0.0f, 0.0f);
    const Vector3 y = localRotation_ * Vector3(0.0f, localScale_.y, 0.0f);
    const Vector3 z = localRotation_ * Vector3(0.0f, 0.0f, localScale_.z);
    if (parent_) {
        // Axes are offsets, so they take the parent's rotation and scale without its origin; only
        // the origin is transformed as a point.
        axisX_ = parent_->TransformVector(x);
        axisY_ = parent_->TransformVector(y);
        axisZ_ = parent_->TransformVector(z);
        origin_ = parent_->TransformPoint(localPosition_);
    } else {
        axisX_ = x;
        axisY_ = y;
        axisZ_ = z;
        origin_ = localPosition_;
    }
    cached_ |= kMatrix;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    if (!(cached_ & kMatrix)) {
        ComposeLocalToWorld();
    }
    return origin_ + axisX_ * localPoint.x + axisY_ * localPoint.y + axisZ_ * localPoint.z;
}

// Inverts the 3x3 axes by cross products over the determinant. For axes (2, 0, 0), (0, 3, 0) and
// (0, 0, 4), yz is (12, 0, 0), the determinant 24 and the first row (0.5, 0, 0).
bool Transform::ComposeWorldToLocal() const {
    if (!(cached_ & kInverse)) {
        if (!(cached_ & kMatrix)) {
            ComposeLocalToWorld();
        }
        const Vector3 yz = Vector3::Cross(axisY_, axisZ_);
        const float determinant = Vector3::Dot(axisX_, yz);
        // Set before the determinant is tested, so a matrix without an inverse is also remembered
        // and not retried until WorldChanged clears the bits.
        cached_ |= kInverse;
        if (determinant != 0.0f) {
            inverseRowX_ = yz / determinant;
            inverseRowY_ = Vector3::Cross(axisZ_, axisX_) / determinant;
            inverseRowZ_ = Vector3::Cross(axisX_, axisY_) / determinant;
            cached_ |= kInvertible;
        }
    }
    return cached_ & kInvertible;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    if (ComposeWorldToLocal()) {
        const Vector3 offset = worldPoint - origin_;
        return {Vector3::Dot(inverseRowX_, offset), Vector3::Dot(inverseRowY_, offset),
                Vector3::Dot(inverseRowZ_, offset)};
    }
    // Through each parent in turn, where a flat axis maps to zero.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    // Undoes the local pose in reverse: translation, then rotation, then scale.
    return Divide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(Vector3 localDirection) const {
    // Rotation alone, so the length is kept; TransformVector also applies scale.
    return Rotation() * localDirection;
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(Rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    if (!(cached_ & kMatrix)) {
        ComposeLocalToWorld();
    }
    return axisX_ * localVector.x + axisY_ * localVector.y + axisZ_ * localVector.z;
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    if (ComposeWorldToLocal()) {
        return {Vector3::Dot(inverseRowX_, worldVector), Vector3::Dot(inverseRowY_, worldVector),
                Vector3::Dot(inverseRowZ_, worldVector)};
    }
    Vector3 inParent = parent_ ? parent_->InverseTransformVector(worldVector) : worldVector;
    return Divide(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refusing itself or a descendant as parent keeps the tree free of cycles, on which Root and
    // WorldChanged would not end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) {
        return;
    }
    // The world pose and activity must be read before detaching, while the old parent still
    // determines them.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    const bool wasActive = GetGameObject()->ActiveInHierarchy();
    DetachFromParent();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    WorldChanged();
    GetGameObject()->GetWorld().NoteHierarchyChange();
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 6 under a parent of scale 2 becomes local 3; an axis the parent flattens to
        // 0 becomes local 0.
        SetLocalScale(parent_ ? Divide(scale, parent_->LossyScale()) : scale);
    }
    // Moving under an inactive parent deactivates the object, and the other way round.
    GetGameObject()->OnHierarchyChanged(wasActive);
}

void Transform::DetachFromParent() {
    if (!parent_) {
        return;
    }
    auto& siblings = parent_->children_;
    // std::remove keeps the order of the remaining siblings, on which their indices depend.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    WorldChanged();
}

Transform* Transform::Root() {
    Transform* node = this;
    while (node->parent_) {
        node = node->parent_;
    }
    return node;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this node, so a transform counts as its own child; a null ancestor gives false.
    for (const Transform* node = this; node; node = node->parent_) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (!parent_) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal, so the upper limit is the number of other siblings: among three
    // children, index 9 becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
    // Without a '/', find returns npos and head is the whole path, which marks the last name.
    std::string_view head = path.substr(0, path.find('/'));
    for (Transform* child : children_) {
        if (child->Name() != head) {
            continue;
        }
        if (head.size() == path.size()) {
            return child;
        }
        // A failed search below one child goes on to the next of the same name: for "Arm/Hand", a
        // second "Arm" is tried if the first has no "Hand".
        if (Transform* found = child->Find(path.substr(head.size() + 1))) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
