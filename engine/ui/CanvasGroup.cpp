#include "engine/ui/CanvasGroup.h"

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

// Whether every group that applies has the flag set.
bool AllGroupsAllow(const GameObject* object, bool (CanvasGroup::*flag)() const) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        allowed = (group.*flag)();
        return allowed;
    });
    return allowed;
}

}  // namespace

bool CanvasGroup::AllowInteraction(const GameObject* object) {
    return AllGroupsAllow(object, &CanvasGroup::Interactable);
}

bool CanvasGroup::AllowRaycasts(const GameObject* object) {
    return AllGroupsAllow(object, &CanvasGroup::BlocksRaycasts);
}

void CanvasGroup::OnEnable() {
    CanvasRegistry::Of(*this).AddGroup(GetGameObject(), this);
}

void CanvasGroup::OnDisable() {
    CanvasRegistry::Of(*this).RemoveGroup(GetGameObject(), this);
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
