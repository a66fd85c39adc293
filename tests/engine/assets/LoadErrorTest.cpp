#include <gtest/gtest.h>

#include <map>

#include "engine/runtime/RegisterEngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "tests/engine/assets/ContentFolder.h"

namespace engine {
namespace {

enum class Move { None, Spin, Jump };

struct Mover : Component {
    float speed = 0.0f;
    Move move = Move::None;
    Handle<GameObject> target;

    static void Describe(TypeDescription<Mover>& type) {
        type.Field("speed", &Mover::speed)
            .Field("move", &Mover::move)
            .Field("target", &Mover::target);
    }
};

struct Tuning : Asset {
    int count = 0;
    float speed = 0.0f;
    std::vector<Vector3> points;
    std::shared_ptr<Tuning> next;
    Handle<GameObject> anchor;

    static void Describe(TypeDescription<Tuning>& type) {
        type.Field("count", &Tuning::count)
            .Field("speed", &Tuning::speed)
            .Field("points", &Tuning::points)
            .Field("next", &Tuning::next)
            .Field("anchor", &Tuning::anchor);
    }
};

struct BrokenInput {
    const char* what;
    std::map<std::string, std::string> files;  // below Resources/
    const char* load;
    const char* file;      // the file the message must name, if any
    const char* jsonPath;  // the JSON path after it, if any
    const char* reason;
};

const char* const kTwoChildren =
    R"({"root": {"name": "Root", "children": [{"name": "A"}, {"name": "B"}, )";

const BrokenInput kBrokenInputs[] = {
    {"malformed JSON",
     {{"Bad.json", "{\"type\": \"Tuning\",\n \"fields\": {\"speed\": }}"}},
     "Bad",
     "Resources/Bad.json",
     "",
     "line 2, column"},
    {"missing file", {}, "Stages/Nope", "Resources/Stages/Nope.json", "", "no such file"},
    {"not a resource name", {}, "../Secrets", "", "", "not a resource name"},
    {"neither template nor config",
     {{"Odd.json", R"({"kind": 1})"}},
     "Odd",
     "Resources/Odd.json",
     "/",
     "expected a template"},
    {"unknown asset type",
     {{"T.json", R"({"type": "Tunning"})"}},
     "T",
     "Resources/T.json",
     "/type",
     "unknown asset type 'Tunning'"},
    {"unknown field",
     {{"T.json", R"({"type": "Tuning", "fields": {"sped": 1}})"}},
     "T",
     "Resources/T.json",
     "/fields/sped",
     "unknown field 'sped' of Tuning (fields: count, speed"},
    {"number expected",
     {{"T.json", R"({"type": "Tuning", "fields": {"speed": "fast"}})"}},
     "T",
     "Resources/T.json",
     "/fields/speed",
     "expected a number, got a string \"fast\""},
    {"integer expected",
     {{"T.json", R"({"type": "Tuning", "fields": {"count": 1.5}})"}},
     "T",
     "Resources/T.json",
     "/fields/count",
     "expected an integer"},
    {"short vector",
     {{"T.json", R"({"type": "Tuning", "fields": {"points": [[1, 2, 3], [1, 2]]}})"}},
     "T",
     "Resources/T.json",
     "/fields/points/1",
     "expected a Vector3 [x, y, z]"},
    {"missing asset reference",
     {{"T.json", R"({"type": "Tuning", "fields": {"next": "Gone"}})"}},
     "T",
     "Resources/T.json",
     "/fields/next",
     "cannot load 'Gone': "},
    {"asset reference of another type",
     {{"T.json", R"({"type": "Tuning", "fields": {"next": "P"}})"}, {"P.json", R"({"root": {}})"}},
     "T",
     "Resources/T.json",
     "/fields/next",
     "'P' is a Template, not a Tuning"},
    {"object reference in a config",
     {{"T.json", R"({"type": "Tuning", "fields": {"anchor": "Body"}})"}},
     "T",
     "Resources/T.json",
     "/fields/anchor",
     "only possible in templates and scenes"},
    {"asset reference cycle",
     {{"A.json", R"({"type": "Tuning", "fields": {"next": "B"}})"},
      {"B.json", R"({"type": "Tuning", "fields": {"next": "A"}})"}},
     "A",
     "Resources/B.json",
     "/fields/next",
     "load cycle: A -> B -> A"},
    {"unknown component type",
     {{"S.json", std::string(kTwoChildren) + R"({"components": [{"type": "Mover2"}]}]}})"}},
     "S",
     "Resources/S.json",
     "/root/children/2/components/0/type",
     "unknown component type 'Mover2'"},
    {"wrong kind in a component",
     {{"S.json", std::string(kTwoChildren) +
                     R"({"components": [{"type": "Mover", "fields": {"speed": "x"}}]}]}})"}},
     "S",
     "Resources/S.json",
     "/root/children/2/components/0/fields/speed",
     "expected a number, got a string"},
    {"unknown enum name",
     {{"S.json", R"({"root": {"components": [{"type": "Mover", "fields": {"move": "Fly"}}]}})"}},
     "S",
     "Resources/S.json",
     "/root/components/0/fields/move",
     "expected a Move name (None, Spin, Jump), got a string \"Fly\""},
    {"unknown object key",
     {{"S.json", R"({"root": {"nmae": "Root"}})"}},
     "S",
     "Resources/S.json",
     "/root/nmae",
     "unknown key 'nmae'"},
    {"layer out of range",
     {{"S.json", R"({"root": {"layer": 32}})"}},
     "S",
     "Resources/S.json",
     "/root/layer",
     "a layer is 0 to 31"},
    {"dangling path",
     {{"S.json", std::string(kTwoChildren) +
                     R"({"components": [{"type": "Mover", "fields": {"target": "A/Hand"}}]}]}})"}},
     "S",
     "Resources/S.json",
     "/root/children/2/components/0/fields/target",
     "dangling reference: no object 'A/Hand' in this template"},
    {"dangling id",
     {{"S.json",
       R"({"root": {"components": [{"type": "Mover", "fields": {"target": "#hand"}}]}})"}},
     "S",
     "Resources/S.json",
     "/root/components/0/fields/target",
     "no object '#hand'"},
    {"duplicate id",
     {{"S.json", R"({"root": {"id": "a", "children": [{"id": "a"}]}})"}},
     "S",
     "Resources/S.json",
     "/root/children/0/id",
     "the id 'a' is used twice"},
    {"missing nested template",
     {{"S.json", R"({"root": {"children": [{"template": "Props/None"}]}})"}},
     "S",
     "Resources/S.json",
     "/root/children/0/template",
     "cannot load template 'Props/None'"},
    {"nested config instead of template",
     {{"S.json", R"({"root": {"children": [{"template": "T"}]}})"},
      {"T.json", R"({"type": "Tuning"})"}},
     "S",
     "Resources/S.json",
     "/root/children/0/template",
     "'T' is a Tuning, not a Template"},
    {"template nesting itself",
     {{"S.json", R"({"root": {"children": [{"template": "S"}]}})"}},
     "S",
     "Resources/S.json",
     "/root/children/0/template",
     "load cycle: S -> S"},
    {"nesting cycle",
     {{"A.json", R"({"root": {"children": [{"template": "B"}]}})"},
      {"B.json", R"({"root": {"children": [{"children": [{"template": "A"}]}]}})"}},
     "A",
     "Resources/B.json",
     "/root/children/0/children/0/template",
     "load cycle: A -> B -> A"},
    {"override of a missing object",
     {{"S.json", R"({"root": {"children": [{"template": "P", "overrides": [{"path": "Arm"}]}]}})"},
      {"P.json", R"({"root": {"name": "Prop"}})"}},
     "S",
     "Resources/S.json",
     "/root/children/0/overrides/0/path",
     "the template 'P' has no object 'Arm'"},
    {"override of a missing component",
     {{"S.json",
       R"({"root": {"children": [{"template": "P", "overrides": [
            {"component": "Mover", "index": 1, "fields": {"speed": 2}}]}]}})"},
      {"P.json", R"({"root": {"name": "Prop", "components": [{"type": "Mover"}]}})"}},
     "S",
     "Resources/S.json",
     "/root/children/0/overrides/0/component",
     "the object 'Prop' of template 'P' has no Mover number 1"},
    {"override with a wrong kind",
     {{"S.json",
       R"({"root": {"children": [{"template": "P", "overrides": [
            {"component": "Mover", "fields": {"speed": true}}]}]}})"},
      {"P.json", R"({"root": {"name": "Prop", "components": [{"type": "Mover"}]}})"}},
     "S",
     "Resources/S.json",
     "/root/children/0/overrides/0/fields/speed",
     "expected a number, got a boolean true"},
};

class LoadErrors : public ::testing::TestWithParam<BrokenInput> {
  protected:
    LoadErrors() {
        TypeRegistry& registry = TypeRegistry::Current();
        RegisterEngineTypes(registry);
        registry.RegisterEnum<Move>(
            "Move", {{"None", Move::None}, {"Spin", Move::Spin}, {"Jump", Move::Jump}});
        registry.RegisterComponent<Mover>("Mover");
        registry.RegisterAsset<Tuning>("Tuning");
    }

    World world;
    test::ContentFolder content;
};

TEST_P(LoadErrors, NameTheFileAndTheJsonPath) {
    const BrokenInput& input = GetParam();
    for (const auto& [path, text] : input.files) {
        content.Write("Resources/" + path, text);
    }
    ScopedLogCapture log;
    const LoadResult<Asset> result = Resources::TryLoad<Asset>(input.load);

    EXPECT_FALSE(result);
    const std::string located =
        std::string(input.file) + (*input.jsonPath ? std::string(": ") + input.jsonPath : "");
    EXPECT_NE(result.error.find(located), std::string::npos)
        << "expected \"" << located << "\" in: " << result.error;
    EXPECT_NE(result.error.find(input.reason), std::string::npos)
        << "expected \"" << input.reason << "\" in: " << result.error;
    ASSERT_EQ(log.Capture().Entries().size(), 1u);
    EXPECT_EQ(log.Capture().Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Capture().Entries()[0].message, result.error);
    EXPECT_EQ(Resources::Load<Asset>(input.load), nullptr) << "a failed load is not cached";
}

INSTANTIATE_TEST_SUITE_P(BrokenInputs, LoadErrors, ::testing::ValuesIn(kBrokenInputs),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

}  // namespace
}  // namespace engine
