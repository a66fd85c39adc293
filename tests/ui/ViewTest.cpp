/*
 * Checks that a View raises its show and hide events before it switches its object, by noting the
 * object's state inside each listener.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "ui/View.h"

namespace game::testing {
namespace {

using Journal = std::vector<std::string>;

TEST(ViewTest, EventsAreRaisedBeforeTheObjectSwitchesEveryTime) {
    engine::World world;
    View* view = engine::GameObject::Create("View")->AddComponent<View>();
    Journal journal;
    auto note = [&](const char* what) {
        return [&journal, view, what] {
            journal.push_back(std::string(what) +
                              (view->GetGameObject()->ActiveSelf() ? " on" : " off"));
        };
    };
    view->OnShow().Add(note("show"));
    view->OnHide().Add(note("hide"));

    view->Hide();
    view->Show();
    // The view is already on, yet the event is raised again, which gives the last entry, show on.
    view->Show();
    EXPECT_EQ(journal, (Journal{"hide on", "show off", "show on"}));
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game::testing
