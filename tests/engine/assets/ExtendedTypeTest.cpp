/*
 * Checks that a module can add fields to a type another module registered. The test registers
 * three types, extends two of them, then loads a JSON config whose keys mix each owner's fields
 * with the added ones. Registration has to come before Extend, and both before the load that reads
 * those keys.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TypeDescription.h"
#include "engine/loop/World.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "tests/engine/assets/ContentFolder.h"

namespace engine {
namespace {

// A lower module's config whose list names a type of a module above it, which describes it.
struct Route {
    std::string name;
    static void Describe(TypeDescription<Route>& type) { type.Field("name", &Route::name); }
};
struct Leg : Asset {
    int length = 0;
    static void Describe(TypeDescription<Leg>& type) { type.Field("length", &Leg::length); }
};
// Describe leaves legs out on purpose, so the key "legs" in Daily.json is known just through the
// Extend call below.
struct Schedule : Asset {
    int start = 0;
    std::vector<Route> routes;
    std::vector<std::shared_ptr<Leg>> legs;
    static void Describe(TypeDescription<Schedule>& type) {
        type.Field("start", &Schedule::start).Field("routes", &Schedule::routes);
    }
};

TEST(ExtendedTypes, FieldsAddedByAnotherModuleAreReadWithTheOwnersOwn) {
    World world;
    test::ContentFolder content;
    TypeRegistry& registry = TypeRegistry::Current();
    RegisterEngineTypes(registry);
    registry.RegisterStruct<Route>("Route");
    registry.RegisterAsset<Schedule>("Schedule");
    registry.RegisterAsset<Leg>("Leg");
    registry.Extend<Schedule>(
        [](TypeDescription<Schedule>& type) { type.Field("legs", &Schedule::legs); });
    // The setter appends "!", so "North" arriving as "North!" proves the added property's setter
    // ran, even for a Route nested in a list.
    registry.Extend<Route>([](TypeDescription<Route>& type) {
        type.Property(
            "shout", [](const Route& route) { return route.name; },
            [](Route& route, const std::string& shout) { route.name = shout + "!"; });
    });

    content.Write("Resources/Legs/Short.json", R"({"type": "Leg", "fields": {"length": 3}})");
    content.Write("Resources/Daily.json",
                  R"({"type": "Schedule", "fields": {"start": 8, "legs": ["Legs/Short"],
                                                       "routes": [{"shout": "North"}]}})");
    const auto schedule = Resources::Load<Schedule>("Daily");
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->start, 8);
    ASSERT_EQ(schedule->legs.size(), 1u);
    EXPECT_EQ(schedule->legs[0]->length, 3);
    ASSERT_EQ(schedule->routes.size(), 1u);
    EXPECT_EQ(schedule->routes[0].name, "North!") << "a struct's added field";
    EXPECT_NE(registry.FindAsset("Schedule")->FindField("legs"), nullptr);

    // Leg's own Describe already has "length", so adding it again must throw instead of replacing
    // the first description.
    EXPECT_THROW(registry.Extend<Leg>(
                     [](TypeDescription<Leg>& type) { type.Field("length", &Leg::length); }),
                 std::logic_error)
        << "a field of that name exists";
    // The callback is empty, so the exception can come from nothing but the missing registration.
    EXPECT_THROW(registry.Extend<World>([](TypeDescription<World>&) {}), std::logic_error)
        << "World was never registered";
}

}  // namespace
}  // namespace engine
