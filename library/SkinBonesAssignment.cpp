/*
 * Rebinds a skinned mesh to another model's skeleton by matching bone names. Execute finds the
 * skin, uses the name of its root bone to locate the matching bone in the base renderer, then
 * looks up each of the skin's bones at or below that point. The renderer is written to only at the
 * end, so an early return leaves its bones as they were.
 */
#include "library/SkinBonesAssignment.h"

#include <algorithm>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"

namespace VarnLibrary {
namespace {

// The source skeleton: the base's root bone if it has the name, else the first of its bones
// that has.
engine::Transform* FindSkeleton(const engine::SkinnedMeshRenderer& base,
                                const std::string& rootName) {
    // The root bone is tried separately because a renderer's bone list need not contain it.
    if (engine::Transform* root = base.RootBone(); root && root->Name() == rootName) {
        return root;
    }
    for (engine::Transform* bone : base.Bones()) {
        if (bone && bone->Name() == rootName) {
            return bone;
        }
    }
    return nullptr;
}

}  // namespace

void SkinBonesAssignment::Describe(engine::TypeDescription<SkinBonesAssignment>& type) {
    type.Field("baseSkinRenderer", &SkinBonesAssignment::baseSkinRenderer);
}

void SkinBonesAssignment::Start() {
    // An unset handle is passed over quietly here, so other code can fill it in later and call
    // Execute itself, which logs an error if it is still empty.
    if (baseSkinRenderer) {
        Execute();
    }
}

void SkinBonesAssignment::Execute() {
    const engine::SkinnedMeshRenderer* base = baseSkinRenderer.Get();
    if (!base) {
        engine::Log::Error("SkinBonesAssignment on '" + Name() + "' has no baseSkinRenderer",
                           Name());
        return;
    }
    // This comes before the skin is looked up, so the animator stays off even if a later check
    // returns.
    if (engine::Animator* animator = GetComponent<engine::Animator>()) {
        animator->SetEnabled(false);
    }
    engine::SkinnedMeshRenderer* skin = GetComponentInChildren<engine::SkinnedMeshRenderer>();
    if (!skin) {
        engine::Log::Error(
            "SkinBonesAssignment: no SkinnedMeshRenderer found on '" + Name() + "' or below it",
            Name());
        return;
    }
    const engine::Transform* ownRoot = skin->RootBone();
    if (!ownRoot) {
        engine::Log::Error("SkinBonesAssignment: the SkinnedMeshRenderer of '" +
                               skin->GetGameObject()->Name() + "' has no root bone",
                           Name());
        return;
    }
    const std::string& rootName = ownRoot->Name();
    engine::Transform* skeleton = FindSkeleton(*base, rootName);
    if (!skeleton) {
        engine::Log::Info("Couldn't find a bone with the same name " + rootName, Name());
        return;
    }
    const std::vector<engine::Transform*> skeletonBones =
        skeleton->GetComponentsInChildren<engine::Transform>(true);
    std::vector<engine::Transform*> bones = skin->Bones();
    // Works on a copy of the list, replacing entries in place. Vertex weights refer to bones by
    // index, so order and length must stay the same: null or unmatched entries are kept, never
    // removed.
    for (engine::Transform*& bone : bones) {
        if (!bone) {
            continue;
        }
        // Names are compared exactly, and if several bones share one, the first in the list is
        // used.
        const auto match = std::ranges::find(skeletonBones, bone->Name(), &engine::Transform::Name);
        if (match == skeletonBones.end()) {
            engine::Log::Info(
                "Failed to find bone " + bone->Name() + " in " + skeleton->GetGameObject()->Name(),
                Name());
            continue;
        }
        bone = *match;
    }
    skin->SetRootBone(base->RootBone());
    skin->SetBones(bones);
}

}  // namespace VarnLibrary
