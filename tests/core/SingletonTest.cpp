/*
 * Checks who stays registered when two managers compete, and when Instance goes back to null. A
 * manager that loses is destroyed with the frame, so tests step the world before asking which one
 * survived.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "tests/core/GameTest.h"

namespace game::testing {
namespace {

class Manager : public Singleton<Manager> {
  public:
    void Register(bool dontDestroyOnLoad) { InitializeSingleton(this, dontDestroyOnLoad); }
};

class SingletonTest : public GameTest {
  protected:
    Manager* Make(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<Manager>();
    }
};

TEST_F(SingletonTest, ANonPersistentInstanceAlwaysReplacesTheRegisteredOne) {
    Manager* first = Make("first");
    Manager* second = Make("second");
    first->Register(true);
    second->Register(false);
    EXPECT_EQ(Manager::Instance(), second);
    // The frame would carry out a pending destruction, so the replaced manager is shown to be
    // merely unregistered.
    world.Step(kFrame);
    EXPECT_TRUE(first->IsAlive());
}

TEST_F(SingletonTest, TheFirstPersistentInstanceWinsAndSurvivesRegisteringAgain) {
    Manager* first = Make("first");
    // Read through a handle: the destroyed instance's memory is gone after the frame.
    const engine::Handle<Manager> second(Make("second"));
    first->Register(true);
    second->Register(true);
    // Registering the current instance again must not be taken for a duplicate, or it would
    // destroy itself.
    first->Register(true);
    world.Step(kFrame);

    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_TRUE(first->IsAlive());
    EXPECT_TRUE(first->GetGameObject()->IsPersistent());
    EXPECT_FALSE(second) << "the later persistent instance destroys its own object";
}

TEST_F(SingletonTest, InstanceForgetsADestroyedOrDroppedManager) {
    Manager* manager = Make("manager");
    manager->Register(false);
    manager->DestroySingleton();
    EXPECT_EQ(Manager::Instance(), nullptr);

    // Registered again so that destruction is what clears the instance this time.
    manager->Register(false);
    engine::DestroyImmediate(manager->GetGameObject());
    EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
}  // namespace game::testing
