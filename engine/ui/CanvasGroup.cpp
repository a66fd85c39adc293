#include "engine/ui/CanvasGroup.h"

#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasRegistry.h"

namespace engine {
namespace {

// Visits the enabled groups from the object upwards until one ignores its parents; stops early
// when visit returns false.
template <class Visit>
void ForEachGroup(const GameObject* object, Visit visit) {
    for (; object; object = object->ParentObject()) {
        for (const CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) {
                continue;
            }
            if (!visit(*group) || group->IgnoreParentGroups()) {
                return;
            }
        }
    }
}

}  // namespace

bool CanvasGroup::AllowInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        allowed = group.Interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        allowed = group.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

void CanvasGroup::OnEnable() {
    GetGameObject()->GetWorld().Service<CanvasRegistry>().AddGroup(GetGameObject(), this);
}

void CanvasGroup::OnDisable() {
    GetGameObject()->GetWorld().Service<CanvasRegistry>().RemoveGroup(GetGameObject(), this);
}

float CanvasGroup::CombinedAlpha(const GameObject* object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

}  // namespace engine
