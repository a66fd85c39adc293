/*
 * Checks the component searches by tag, the recursive layer setter, the get-or-add helpers and the
 * two ways of destroying children, on small object trees built fresh in each test. ChildOf builds
 * the trees, and the order in which it is called is the sibling order that the list and
 * destruction checks rely on. Marker is the component searched for, Absent stands for a type that
 * is on no object, and DestroyProbe writes the destruction order into a vector owned by the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/World.h"
#include "engine/scene/Handle.h"
#include "library/Components.h"
#include "library/GameObjectExt.h"
#include "library/TransformExt.h"

namespace {

using VarnLibrary::Components;
using VarnLibrary::GameObjectExt;
using VarnLibrary::TransformExt;

struct Marker : engine::Component {};
struct Absent : engine::Component {};

// Records the order in which objects are destroyed.
struct DestroyProbe : engine::Component {
    // Set this before the object is destroyed, since OnDestroy uses it without a check. It points
    // at a local vector of the test, so the probe must be gone before the test body returns.
    std::vector<std::string>* log = nullptr;
    void OnDestroy() override { log->push_back(GetGameObject()->Name()); }
};

engine::GameObject* ChildOf(engine::GameObject* parent, const std::string& name,
                            const std::string& tag = "Untagged") {
    auto* child = engine::GameObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform());
    child->SetTag(tag);
    return child;
}

class ComponentsTest : public ::testing::Test {
  protected:
    // GameObject::Create takes no world as an argument, so the fixture keeps one alive for the
    // whole test body.
    engine::World world;
};

TEST_F(ComponentsTest, TaggedSearchesCoverDescendantsAndInactiveOnRequest) {
    auto* root = engine::GameObject::Create("root");
    auto* plain = ChildOf(root, "plain")->AddComponent<Marker>();
    auto* hidden = ChildOf(root, "hidden", "Finish");
    auto* hiddenMarker = hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    // The parent "a" has neither the tag nor a Marker, so the search has to go on below an object
    // that does not match.
    auto* visibleMarker = ChildOf(ChildOf(root, "a"), "deep", "Finish")->AddComponent<Marker>();

    // "hidden" comes first and has the tag, but it is inactive, so the default search passes over
    // it and finds "deep".
    EXPECT_EQ(Components::FindComponentInChildWithTag<Marker>(root, "Finish"), visibleMarker);
    EXPECT_EQ(Components::FindComponentInChildWithTag<Marker>(root, "Finish", true), hiddenMarker);
    EXPECT_EQ(Components::FindComponentInChildWithTag<Marker>(root, "Player"), nullptr);
    EXPECT_EQ(Components::FindComponentsInChildrenWithTag<Marker>(root, "Finish", true),
              (std::vector<Marker*>{hiddenMarker, visibleMarker}));
    // "a" is Untagged as well but carries no Marker, so tag and component must both match.
    EXPECT_EQ(Components::FindComponentsInChildrenWithTag<Marker>(root, "Untagged"),
              (std::vector<Marker*>{plain}));
}

TEST_F(ComponentsTest, TaggedListIsAbsentWithoutAnyComponentAndEmptyWithoutTheTag) {
    auto* root = engine::GameObject::Create("root");
    ChildOf(root, "child")->AddComponent<Marker>();

    // No object here has an Absent, which gives nullopt. A Marker does exist but under another
    // tag, which gives an empty list instead.
    EXPECT_EQ(Components::FindComponentsInChildrenWithTag<Absent>(root, "Finish"), std::nullopt);
    const auto none = Components::FindComponentsInChildrenWithTag<Marker>(root, "Finish");
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

TEST_F(ComponentsTest, EmptyTagIsAMissingArgument) {
    auto* root = engine::GameObject::Create("root");
    EXPECT_THAT([&] { Components::FindComponentInChildWithTag<Marker>(root, ""); },
                ::testing::ThrowsMessage<std::invalid_argument>(::testing::HasSubstr("tag")));
    EXPECT_THAT([&] { Components::FindComponentsInChildrenWithTag<Marker>(root, ""); },
                ::testing::ThrowsMessage<std::invalid_argument>(::testing::HasSubstr("tag")));
}

TEST_F(ComponentsTest, SetLayerRecursivelyReachesInactiveDescendants) {
    auto* root = engine::GameObject::Create("root");
    auto* inactive = ChildOf(root, "inactive");
    inactive->SetActive(false);
    // This object is active itself and only its parent is not, so the layer has to pass through an
    // inactive object to reach it.
    auto* belowInactive = ChildOf(inactive, "below");

    GameObjectExt::SetLayerRecursively(root, 5);
    for (auto* object : {root, inactive, belowInactive}) {
        EXPECT_EQ(object->Layer(), 5) << object->Name();
    }
}

TEST_F(ComponentsTest, GetOrAddAndLazyGetComponents) {
    auto* with = engine::GameObject::Create("with");
    auto* without = engine::GameObject::Create("without");
    auto* marker = with->AddComponent<Marker>();

    const std::vector<engine::GameObject*> objects{with, without};
    // An object without the component yields nullptr in its place, so results keep the positions
    // of the input.
    auto found = GameObjectExt::GetComponents<Marker>(objects);
    EXPECT_THAT(std::vector<Marker*>(found.begin(), found.end()),
                ::testing::ElementsAre(marker, nullptr));

    // Keep this after the list check: the call for "without" adds a Marker, and the nullptr
    // expected above would no longer hold.
    EXPECT_EQ(GameObjectExt::GetOrAddComponent<Marker>(with), marker);
    auto* added = GameObjectExt::GetOrAddComponent<Marker>(without);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(without->GetComponent<Marker>(), added);
}

TEST_F(ComponentsTest, DestroyAllChildrenGoesLastFirstAtTheEndOfTheFrame) {
    std::vector<std::string> destroyed;
    auto* parent = engine::GameObject::Create("parent");
    std::vector<engine::Handle<engine::GameObject>> children;
    for (const char* name : {"first", "second", "third"}) {
        auto* child = ChildOf(parent, name);
        child->AddComponent<DestroyProbe>()->log = &destroyed;
        children.emplace_back(child);
    }

    TransformExt::DestroyAllChildren(parent->GetTransform());
    EXPECT_TRUE(destroyed.empty()) << "not before the end of the frame";
    // Destruction is only queued by the call above; finishing one frame carries it out.
    world.Step(1.0f / 60.0f);
    EXPECT_THAT(destroyed, ::testing::ElementsAre("third", "second", "first"));
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
}

TEST_F(ComponentsTest, DestroyImmediateAllChildrenGoesLastFirstAtOnce) {
    std::vector<std::string> destroyed;
    auto* parent = engine::GameObject::Create("parent");
    for (const char* name : {"first", "second"}) {
        ChildOf(parent, name)->AddComponent<DestroyProbe>()->log = &destroyed;
    }

    TransformExt::DestroyImmediateAllChildren(parent->GetTransform());
    // No frame is stepped here, so the log must already be full when the call returns.
    EXPECT_THAT(destroyed, ::testing::ElementsAre("second", "first"));
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
}

}  // namespace
