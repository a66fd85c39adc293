/*
 * Turns an object tree into live objects in passes: first all objects with their parents and
 * transforms, then all components, then all field values, and last the activation of the roots.
 * Each pass relies on the one before being complete for the whole tree, so they can't be merged
 * into one loop. The objects list keeps the tree's order, which lets parent and reference indices
 * be used on it directly.
 */
#include "engine/assets/ObjectTreeBuilder.h"

#include "engine/assets/ComponentType.h"
#include "engine/assets/FieldApplier.h"
#include "engine/assets/ObjectTree.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

std::vector<GameObject*> ObjectTreeBuilder::Build(const ObjectTree& tree, Transform* parent,
                                                  const std::optional<Pose>& pose) {
    std::vector<GameObject*> objects;
    std::vector<GameObject*> roots;
    std::vector<GameObject*> activeRoots;
    objects.reserve(tree.objects.size());
    for (const AuthoredObject& authored : tree.objects) {
        GameObject* object = GameObject::Create(authored.name);
        Transform* transform = object->GetTransform();
        const bool isRoot = authored.parent == AuthoredObject::kNoParent;
        // Roots stay inactive until the whole tree is configured.
        object->SetActive(isRoot ? false : authored.active);
        // The parent has already been created, because a tree lists a parent before its children.
        transform->SetParent(isRoot ? parent : objects[authored.parent]->GetTransform(), false);
        object->SetTag(authored.tag);
        object->SetLayer(authored.layer);
        transform->SetLocalPosition(authored.position);
        transform->SetLocalRotation(authored.rotation);
        transform->SetLocalScale(authored.scale);
        if (isRoot) {
            // Set after parenting because the pose is in world space. It replaces the authored
            // position and rotation but leaves the scale, and with several roots each one gets the
            // same pose.
            if (pose) {
                transform->SetPositionAndRotation(pose->position, pose->rotation);
            }
            roots.push_back(object);
            // A root authored as inactive is still returned but never activated here.
            if (authored.active) {
                activeRoots.push_back(object);
            }
        }
        objects.push_back(object);
    }
    // Parallel to the tree: components[i][c] is the live counterpart of component c of object i.
    // All are added before any field is applied, since a reference may name a component on a later
    // object.
    std::vector<std::vector<Component*>> components(tree.objects.size());
    for (std::size_t i = 0; i < tree.objects.size(); ++i) {
        for (const AuthoredComponent& authored : tree.objects[i].components) {
            components[i].push_back(authored.type->AddTo(*objects[i]));
        }
    }
    for (std::size_t i = 0; i < tree.objects.size(); ++i) {
        const auto& authoredComponents = tree.objects[i].components;
        for (std::size_t c = 0; c < authoredComponents.size(); ++c) {
            ApplyFields(authoredComponents[c].fields,
                        authoredComponents[c].type->FieldOwner(components[i][c]), objects);
        }
    }
    World::Current().ActivateTogether(activeRoots);
    return roots;
}

}  // namespace engine
