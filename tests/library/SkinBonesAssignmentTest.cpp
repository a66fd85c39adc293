/*
 * Checks a component that makes a skinned renderer follow another model's skeleton by matching
 * bone names. The fixture builds the model and a separate skin. OwnBones then gives the skin bones
 * of its own, and Assign adds the component and runs one frame. The outcome is read from the
 * skin's renderer, its animator and the log, so OwnBones has to come before Assign.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "library/SkinBonesAssignment.h"

namespace VarnLibrary {
namespace {

using engine::Transform;

// A model with the skeleton Hips > Spine > Head, and a skin to put on it.
class SkinBones : public ::testing::Test {
  protected:
    SkinBones() {
        engine::GameObject* model = engine::GameObject::Create("Model");
        hips = Bone("Hips", model->GetTransform());
        spine = Bone("Spine", hips);
        head = Bone("Head", spine);
        base = model->AddComponent<engine::SkinnedMeshRenderer>();
        base->SetRootBone(hips);
        base->SetBones({hips, spine, head});

        skin = engine::GameObject::Create("Skin");
        animator = skin->AddComponent<engine::Animator>();
        // The renderer sits on a child of the skin, while the component is later added to the skin
        // itself, so it has to search below its own object.
        body = Bone("Body", skin->GetTransform())
                   ->GetGameObject()
                   ->AddComponent<engine::SkinnedMeshRenderer>();
    }

    // Gives the skin's renderer bones of its own with these names, the first as root.
    std::vector<Transform*> OwnBones(const std::vector<std::string>& names) {
        std::vector<Transform*> bones;
        for (const std::string& name : names) {
            bones.push_back(Bone(name, skin->GetTransform()));
        }
        // The list of names must not be empty, since front() needs a first element.
        body->SetRootBone(bones.front());
        body->SetBones(bones);
        return bones;
    }
    void Assign() {
        SkinBonesAssignment* assignment = skin->AddComponent<SkinBonesAssignment>();
        // Set before the first frame runs, so the base renderer is there when the component does
        // its work in that frame.
        assignment->baseSkinRenderer = base;
        world.Step(1.0f / 60.0f);
    }
    static Transform* Bone(const std::string& name, Transform* parent) {
        engine::GameObject* bone = engine::GameObject::Create(name);
        bone->GetTransform()->SetParent(parent, false);
        return bone->GetTransform();
    }

    engine::World world;
    // Captures from the fixture's construction on, so comparing all messages also shows that
    // nothing else was logged.
    engine::ScopedLogCapture log;
    Transform* hips;
    Transform* spine;
    Transform* head;
    engine::SkinnedMeshRenderer* base;
    engine::GameObject* skin;
    engine::Animator* animator;
    engine::SkinnedMeshRenderer* body;
};

TEST_F(SkinBones, TheSkinTakesTheSkeletonsBonesByNameAndKeepsTheMissingOne) {
    const std::vector<Transform*> own = OwnBones({"Hips", "Tail", "Head"});
    Assign();
    // The result follows the skin's own list in length and order. "Hips" and "Head" are replaced,
    // with Head found two levels below the root. "Tail" has no counterpart and keeps the skin's
    // bone, and the skeleton's Spine is not added.
    EXPECT_EQ(body->Bones(), (std::vector<Transform*>{hips, own[1], head}));
    EXPECT_EQ(body->RootBone(), hips);
    EXPECT_FALSE(animator->Enabled());
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Failed to find bone Tail in Hips"});
}

// "Spine" exists in the skeleton and would match, but the root is looked up first. When that
// fails, no bone is replaced, so the skin is never left half on each skeleton.
TEST_F(SkinBones, ASkinWhoseRootTheSkeletonLacksStaysAsItIs) {
    const std::vector<Transform*> own = OwnBones({"Pelvis", "Spine"});
    Assign();
    EXPECT_EQ(body->Bones(), own);
    EXPECT_EQ(body->RootBone(), own[0]);
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"Couldn't find a bone with the same name Pelvis"});
}

TEST_F(SkinBones, WithoutASkinnedRendererBelowItAnErrorIsLogged) {
    // Removed at once rather than at the end of a frame, so the search in Assign finds no
    // renderer. The body pointer must not be used after this.
    engine::DestroyImmediate(body);
    Assign();
    ASSERT_EQ(log.Capture().Entries().size(), 1u);
    EXPECT_EQ(log.Capture().Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(base->RootBone(), hips);
}

}  // namespace
}  // namespace VarnLibrary
