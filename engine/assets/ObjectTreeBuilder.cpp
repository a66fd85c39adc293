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
    objects.reserve(tree.objects.size());
    for (const ObjectSpec& spec : tree.objects) {
        GameObject* object = GameObject::Create(spec.name);
        const bool isRoot = spec.parent == ObjectSpec::kNoParent;
        // Roots stay inactive until the whole tree is configured.
        object->SetActive(isRoot ? false : spec.active);
        object->GetTransform()->SetParent(isRoot ? parent : objects[spec.parent]->GetTransform(),
                                          false);
        object->SetTag(spec.tag);
        object->SetLayer(spec.layer);
        Transform* transform = object->GetTransform();
        transform->SetLocalPosition(spec.position);
        transform->SetLocalRotation(spec.rotation);
        transform->SetLocalScale(spec.scale);
        if (isRoot) {
            if (pose) {
                transform->SetPositionAndRotation(pose->position, pose->rotation);
            }
            roots.push_back(object);
        }
        objects.push_back(object);
    }
    std::vector<std::vector<Component*>> components(tree.objects.size());
    for (std::size_t i = 0; i < tree.objects.size(); ++i) {
        for (const ComponentSpec& spec : tree.objects[i].components) {
            components[i].push_back(spec.type->AddTo(*objects[i]));
        }
    }
    for (std::size_t i = 0; i < tree.objects.size(); ++i) {
        const auto& specs = tree.objects[i].components;
        for (std::size_t c = 0; c < specs.size(); ++c) {
            ApplyFields(specs[c].fields, specs[c].type->FieldOwner(components[i][c]), objects);
        }
    }
    std::vector<GameObject*> activeRoots;
    for (std::size_t i = 0; i < tree.objects.size(); ++i) {
        if (tree.objects[i].parent == ObjectSpec::kNoParent && tree.objects[i].active) {
            activeRoots.push_back(objects[i]);
        }
    }
    World::Current().ActivateTogether(activeRoots);
    return roots;
}

}  // namespace engine
