/*
 * Pins down the JSON text that RecordFieldsJson makes of hand-built event records, and the names
 * RecordName gives them. The tests compare whole strings, so key order, number format and the
 * absence of spaces are part of the contract. An engine::World is constructed first in every test,
 * before the records and game objects that follow.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/Activity.h"
#include "core/GameEvents.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "session/RecordFields.h"

namespace session {
namespace {

using E = GameEvents;

// That every record of the catalogue is described, field for field, is checked where the
// descriptions are compiled; this checks what the descriptions write.
TEST(RecordFieldsTest, WritesEveryFieldUnderItsCatalogueName) {
    engine::World world;
    const E::UpdateMultPointsBar bar{4, 2};
    const E::PlayerNameChanged name{"Zoë \"Ice\" 雪"};
    const E::NewUnlock unlock{true};
    // A quarter is exact in binary, so 0.25 is the right text whether or not the float is widened
    // to double first. The null activity must still appear as a key with the value null.
    const E::ActivityProgress progress{nullptr, 0.25f};
    const E::OBSetup setup;
    const struct {
        E::RecordRef record;
        const char* name;
        const char* fields;
    } cases[] = {
        {&bar, "UpdateMultPointsBar", R"({"MaxValue":4,"Value":2})"},
        {&name, "PlayerNameChanged", R"({"NewName":"Zoë \"Ice\" 雪"})"},
        {&unlock, "NewUnlock", R"({"skin":true})"},
        {&progress, "ActivityProgress", R"({"Activity":null,"Progress":0.25})"},
        {&setup, "OBSetup", "{}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordName(c.record), c.name);
        EXPECT_EQ(RecordFieldsJson(c.record), c.fields) << c.name;
    }
}

TEST(RecordFieldsTest, AReferenceIsItsObjectsPathAndIdUntilTheObjectGoes) {
    engine::World world;
    engine::GameObject* activities = engine::GameObject::Create("Activities");
    engine::GameObject* track = engine::GameObject::Create("Track");
    // The parent supplies the first half of the expected path, "Activities/Track".
    track->GetTransform()->SetParent(activities->GetTransform());
    const E::ActivityStart start{track->AddComponent<Activity>()};

    EXPECT_EQ(RecordFieldsJson(&start), R"({"Activity":{"path":"Activities/Track","id":)" +
                                            std::to_string(track->InstanceId()) + "}}");
    // The record itself is left untouched, so the null written next comes from looking at the
    // object when the JSON is made, not when the record was filled.
    engine::DestroyImmediate(track);
    EXPECT_EQ(RecordFieldsJson(&start), R"({"Activity":null})");
}

TEST(RecordFieldsTest, TextThatIsNotUtf8IsWrittenReplacedRatherThanStoppingTheTrace) {
    engine::World world;
    // The byte FF cannot occur in UTF-8. The expected EF BF BD is U+FFFD, the replacement
    // character, and that literal is not a raw string because the hex escapes have to be
    // processed.
    const E::PlayerNameChanged broken{"A\xff"};
    EXPECT_EQ(RecordFieldsJson(&broken), "{\"NewName\":\"A\xEF\xBF\xBD\"}");
}

}  // namespace
}  // namespace session
