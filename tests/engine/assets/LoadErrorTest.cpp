/*
 * Feeds a table of broken content files to the loader and checks that each failure is reported
 * once, with the file, the JSON path and the reason. Helper functions generate the inputs that are
 * too deep or too large to write by hand, and the fixture registers the types that the JSON names.
 * Each table row becomes one test: its files are written to a content folder, one of them is
 * loaded, and the error text is compared with the row and with the single log entry.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/LoadLimits.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "tests/engine/assets/ContentFolder.h"

namespace engine {
namespace {

// The fixture registers these values by name, since JSON refers to them as text.
enum class Move { None, Spin, Jump };

// A component with one field of each kind the template rows break: a number, an enum, an object
// reference and a list. The list also serves to pile up field values in the fan-out row.
struct Mover : Component {
    float speed = 0.0f;
    Move move = Move::None;
    Handle<GameObject> target;
    std::vector<float> weights;

    static void Describe(TypeDescription<Mover>& type) {
        type.Field("speed", &Mover::speed)
            .Field("move", &Mover::move)
            .Field("target", &Mover::target)
            .Field("weights", &Mover::weights);
    }
};

// The config counterpart of Mover. Its next field lets configs refer to each other, which the
// cycle and wrong-type rows need, and anchor is an object reference, which a config may declare
// but not fill with an object's path.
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

// One row of the table. The three expectations are substrings of the error, not the whole text, so
// a row can quote just the part that matters.
struct BrokenInput {
    const char* what;
    std::map<std::string, std::string> files;  // below Resources/
    // The resource name passed to the loader, without folder or ".json". It need not match the
    // file expected in the message: loading A can report a fault in B.json.
    const char* load;
    std::string file;      // the file the message must name, if any
    std::string jsonPath;  // the JSON path after it (or its start), if any
    std::string reason;
};

// Text left open after two children and a comma. A row appends a third child and then "]}}" to
// close the list, the root and the file, so its faults lie under /root/children/2 and show that
// the path counts list positions.
const char* const kTwoChildren =
    R"({"root": {"name": "Root", "children": [{"name": "A"}, {"name": "B"}, )";

// A template whose root has a child with a child... levels deep.
std::string DeepChildren(int levels) {
    // Each level adds an object and an array, so DeepChildren(1) is {"root": {"children": [{}]}}
    // with 4 nested containers, and 20,000 levels give 40,002.
    std::string text = R"({"root": )";
    for (int i = 0; i < levels; ++i) {
        text += R"({"children": [)";
    }
    text += "{}";
    for (int i = 0; i < levels; ++i) {
        text += "]}";
    }
    return text + "}";
}

// DeepArrays(2) writes "points": [[]]. The two closing braces end the fields object and the file,
// so the text is well formed and depth is the one thing wrong with it from the parser's view.
std::string DeepArrays(int levels) {
    return R"({"type": "Tuning", "fields": {"points": )" + std::string(levels, '[') +
           std::string(levels, ']') + "}}";
}

// Templates <prefix>0 (the given root) to <prefix><last>, each nesting the one before it four
// times: small files whose objects multiply.
std::map<std::string, std::string> FanOutTemplates(const std::string& prefix, int last,
                                                   const std::string& firstRoot) {
    // File 0 holds the given root. Every later file is a root with four copies of the one before,
    // so with a single-object root the counts go 1, 5, 21 and reach 1,398,101 for file 10, from
    // eleven tiny files.
    std::map<std::string, std::string> files{{prefix + "0.json", R"({"root": )" + firstRoot + "}"}};
    for (int i = 1; i <= last; ++i) {
        const std::string nested = R"({"template": ")" + prefix + std::to_string(i - 1) + R"("})";
        files[prefix + std::to_string(i) + ".json"] = R"({"root": {"children": [)" + nested + ", " +
                                                      nested + ", " + nested + ", " + nested +
                                                      "]}}";
    }
    return files;
}

// Templates C0 to C<count - 1>, each nesting the next.
std::map<std::string, std::string> TemplateChain(std::size_t count) {
    // TemplateChain(3) makes C0 nest C1 and C1 nest C2, which is a plain empty root that ends the
    // chain. The count must be at least 1, because count - 1 is unsigned and would wrap at zero.
    std::map<std::string, std::string> files;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        files["C" + std::to_string(i) + ".json"] =
            R"({"root": {"children": [{"template": "C)" + std::to_string(i + 1) + R"("}]}})";
    }
    files["C" + std::to_string(count - 1) + ".json"] = R"({"root": {}})";
    return files;
}

// Weights(3) is "[0, 0, 0]". The first zero is written outside the loop to get the commas right,
// so a count below 1 still yields one element.
std::string Weights(int count) {
    std::string list = "[0";
    for (int i = 1; i < count; ++i) {
        list += ", 0";
    }
    return list + "]";
}

// Number rows separate two limits: 1e999 does not fit a double, while 1e300 and -3.5e38 do but
// exceed a float. Expected paths are JSON pointers, where "~" inside a key is written ~0 and "/"
// is written ~1, so the key a/b~c appears as a~1b~0c. The chain row uses one file more than
// kMaxLoadDepth. In the field value row, V6 expands to 4,096 copies of V0 with 1,000 weights each.
// Limits are taken from the constants, so changing one also changes the expected text, but the
// fan-out sizes are fixed and must stay above their limits.
const BrokenInput kBrokenInputs[] = {
    {"malformed JSON",
     {{"Bad.json", "{\"type\": \"Tuning\",\n \"fields\": {\"speed\": }}"}},
     "Bad",
     "Resources/Bad.json",
     "/fields/speed",
     "malformed JSON: parse error at line 2, column"},
    {"number overflowing a double",
     {{"T.json", R"({"type": "Tuning", "fields": {"speed": 1e999}})"}},
     "T",
     "Resources/T.json",
     "/fields/speed",
     "the number 1e999 is out of range"},
    {"negative overflow inside a list",
     {{"T.json", R"({"type": "Tuning", "fields": {"points": [[0, 0, 0], [0, -1e999, 0]]}})"}},
     "T",
     "Resources/T.json",
     "/fields/points/1/1",
     "the number -1e999 is out of range"},
    {"float field out of float range",
     {{"T.json", R"({"type": "Tuning", "fields": {"speed": 1e300}})"}},
     "T",
     "Resources/T.json",
     "/fields/speed",
     "the number 1e+300 is out of the range of a float"},
    {"vector component out of float range",
     {{"S.json", R"({"root": {"transform": {"position": [0, -3.5e38, 0]}}})"}},
     "S",
     "Resources/S.json",
     "/root/transform/position/1",
     "out of the range of a float"},
    {"duplicate field",
     {{"T.json", R"({"type": "Tuning", "fields": {"speed": 1, "count": 2, "speed": 3}})"}},
     "T",
     "Resources/T.json",
     "/fields/speed",
     "the key 'speed' is written twice in this object"},
    {"duplicate object key",
     {{"S.json", R"({"root": {"children": [{"name": "A"}, {"name": "B", "name": "C"}]}})"}},
     "S",
     "Resources/S.json",
     "/root/children/1/name",
     "the key 'name' is written twice"},
    {"key holding pointer characters",
     {{"T.json", R"({"type": "Tuning", "fields": {"a/b~c": 1}})"}},
     "T",
     "Resources/T.json",
     "/fields/a~1b~0c",
     "unknown field 'a/b~c'"},
    {"children nested past the depth limit",
     {{"Deep.json", DeepChildren(20'000)}},
     "Deep",
     "Resources/Deep.json",
     "/root/children/0/children/0/children/0/",
     "more than " + std::to_string(kMaxJsonDepth) +
         " nested objects and arrays, the limit for one file"},
    {"arrays nested past the depth limit",
     {{"T.json", DeepArrays(20'000)}},
     "T",
     "Resources/T.json",
     "/fields/points/0/0/0/0/",
     "more than " + std::to_string(kMaxJsonDepth) + " nested objects and arrays"},
    {"templates nested past the load depth limit", TemplateChain(kMaxLoadDepth + 1), "C0",
     "Resources/C0.json", "/root/children/0/template",
     "more than " + std::to_string(kMaxLoadDepth) +
         " assets loading one another, the limit: C0 -> C1 -> C2"},
    {"template fan-out past the object limit", FanOutTemplates("F", 10, "{}"), "F10",
     "Resources/F10.json", "/root/children/0/template",
     "the template would hold more than " + std::to_string(kMaxObjectsPerLoad) +
         " objects, the limit for one load"},
    {"template fan-out past the field value limit",
     FanOutTemplates(
         "V", 6,
         R"({"components": [{"type": "Mover", "fields": {"weights": )" + Weights(1000) + "}}]}"),
     "V6", "Resources/V6.json", "/root/children/0/template",
     "the template would hold more than " + std::to_string(kMaxFieldValuesPerLoad) +
         " field values, the limit for one load"},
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

// Gives every row a new world and content folder, so files written for one row cannot satisfy a
// reference that another row expects to be missing.
class LoadErrors : public ::testing::TestWithParam<BrokenInput> {
  protected:
    // The members are constructed before this body runs, so the world already exists when the
    // current registry is fetched.
    LoadErrors() {
        TypeRegistry& registry = TypeRegistry::Current();
        RegisterEngineTypes(registry);
        // The names appear in this order in the "expected a Move name (None, Spin, Jump)" message
        // that one row checks.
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
    // All files go in before the load, because the loaded one may refer to the others. Rows about
    // a missing file or a bad name have an empty map and write nothing.
    for (const auto& [path, text] : input.files) {
        content.Write("Resources/" + path, text);
    }
    // Capturing starts just before the load, so the entry count below covers that load and not the
    // setup.
    ScopedLogCapture log;
    // Asking for the base type Asset lets one test load both templates and configs, so a row's
    // failure comes from its content and not from the requested type.
    const LoadResult<Asset> result = Resources::TryLoad<Asset>(input.load);

    EXPECT_FALSE(result);
    // Joins file and path the way the message does, as in "Resources/T.json: /fields/speed". A
    // path that is the start of the real one also matches, which the depth rows rely on. When both
    // are empty the search text is empty and is found at position 0, so such a row is checked by
    // its reason alone.
    const std::string located = input.file + (input.jsonPath.empty() ? "" : ": " + input.jsonPath);
    EXPECT_NE(result.error.find(located), std::string::npos)
        << "expected \"" << located << "\" in: " << result.error;
    EXPECT_NE(result.error.find(input.reason), std::string::npos)
        << "expected \"" << input.reason << "\" in: " << result.error;
    // One failed load means one log entry, even when the fault lies several files down. The assert
    // stops the test here because the next lines index the first entry.
    ASSERT_EQ(log.Capture().Entries().size(), 1u);
    EXPECT_EQ(log.Capture().Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Capture().Entries()[0].message, result.error);
    // This second load comes after the log checks, so whatever it logs cannot disturb the count.
    EXPECT_EQ(Resources::Load<Asset>(input.load), nullptr) << "a failed load is not cached";
}

INSTANTIATE_TEST_SUITE_P(BrokenInputs, LoadErrors, ::testing::ValuesIn(kBrokenInputs),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "number overflowing a double" becomes
                             // "numberoverflowingadouble". Names must also be unique, so two
                             // descriptions may not differ in spaces or punctuation alone.
                             std::string name = info.param.what;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

}  // namespace
}  // namespace engine
