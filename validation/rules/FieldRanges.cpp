/*
 * Compares numbers written in the content files with a table of allowed ranges. CheckFieldRanges
 * starts a RangeWalk for each file that has a document; the walk finds the entries that carry a
 * type name and a "fields" object, and Fields picks the table rows for that type. Match then
 * follows a row's path down into the JSON, and Check reports a number outside the range. The
 * pointer is built up on the way down, so a finding names the exact value. Adding a limit normally
 * takes only a new row in kRanges.
 */
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "validation/ContentCheck.h"
#include "validation/rules/Rules.h"

namespace validation {
namespace {

// A finite number is never greater than infinity, so a range with this max has no upper check.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// The numbers a field may hold. Kinds are the loader's business; this is about values the
// loader accepts but the game cannot use.
struct FieldRange {
    // Compared exactly with the type name written in the JSON. The views point at string literals
    // in the table, so they stay valid.
    std::string_view owner;  // a config asset or component type
    std::string_view field;  // below "fields", '/' between levels, "*" for each list element
    // Both limits are inclusive, except for min when aboveMin is set.
    double min;
    double max;
    bool aboveMin;  // min itself is refused
    std::string_view meaning;
};

// A row takes effect only through an exact match of owner and field, so a misspelt name checks
// nothing instead of failing. An owner may have several rows, and they are applied in table order.
constexpr FieldRange kRanges[] = {
    {"GameplayConfig", "perfectReaction", 0, kNoLimit, true, "seconds of the perfect window"},
    {"GameplayConfig", "goodReaction", 0, kNoLimit, true, "seconds of the good window"},
    {"GameplayConfig", "averageReaction", 0, kNoLimit, true, "seconds of the average window"},
    {"GameplayConfig", "perfectReactionGemValue", 0, kNoLimit, false, "coins"},
    {"GameplayConfig", "goodReactionGemValue", 0, kNoLimit, false, "coins"},
    {"GameplayConfig", "averageReactionGemValue", 0, kNoLimit, false, "coins"},
    {"UpgradeConfig", "maxLevels", 1, kNoLimit, false, "the highest level"},
    {"UpgradeConfig", "rewardedAdUpgradeInterval", 1, kNoLimit, false, "levels"},
    {"UpgradeConfig", "upgradeCosts/*/baseCost", 0, kNoLimit, false, "coins"},
    {"UpgradeConfig", "upgradeCosts/*/multiplier", 0, kNoLimit, false, "a growth factor"},
    {"UpgradeConfig", "accuracy", 0, kNoLimit, false, "seconds added per Accuracy level"},
    {"UpgradeConfig", "blueGemPct", 0, 100, false, "a percentage"},
    {"UpgradeConfig", "goldGemPct", 0, 100, false, "a percentage"},
    {"UpgradeConfig", "offlineEarnings", 0, kNoLimit, false, "coins"},
    {"SkinsConfig", "availableCharacters/*/availableSkins/*/price", 0, kNoLimit, false, "coins"},
    {"TricksConfig", "availableTricks/*/price", 0, kNoLimit, false, "coins"},
    {"LevelSelectionConfig", "minIndex", 0, kNoLimit, false, "an entry of levelSelectionList"},
    {"LevelSelectionConfig", "maxIndex", 0, kNoLimit, false, "an entry of levelSelectionList"},
    {"Obstacle", "obstacleIndex", 0, 2, false, "a move: 0 spin, 1 jump, 2 crouch"},
    {"OBTrigger", "index", 0, 2, false, "a move: 0 spin, 1 jump, 2 crouch"},
    {"Player", "maxSpeed", 0, kNoLimit, true, "units per second"},
    {"Player", "accelRate", 0, kNoLimit, true, "units per second squared"},
    {"Player", "fallDuration", 0, kNoLimit, true, "seconds"},
    {"Player", "jumpHeight", 0, kNoLimit, true, "seconds of flight"},
    {"Player", "jumpHeightMultiplier", 0, kNoLimit, false, "seconds of flight per point"},
    {"Partner", "maxSpeed", 0, kNoLimit, true, "units per second"},
    {"Partner", "accelRate", 0, kNoLimit, true, "units per second squared"},
    {"Partner", "fallDuration", 0, kNoLimit, true, "seconds"},
    {"GemPickup", "purpleGemValue", 0, kNoLimit, false, "coins"},
    {"GemPickup", "blueGemValue", 0, kNoLimit, false, "coins"},
    {"GemPickup", "goldGemValue", 0, kNoLimit, false, "coins"},
    {"CameraManager", "minFov", 0, 180, true, "degrees"},
    {"CameraManager", "maxFov", 0, 180, true, "degrees"},
    {"Camera", "fieldOfView", 0, 180, true, "degrees"},
    {"Camera", "nearClipPlane", 0, kNoLimit, true, "units"},
    {"Rigidbody", "mass", 0, kNoLimit, true, "a mass"},
    {"Rigidbody", "drag", 0, kNoLimit, false, "a drag"},
    {"DOPunchScaleLoop", "interval", 0, kNoLimit, true, "seconds between pulses"},
    {"DOPunchScaleLoop", "duration", 0, kNoLimit, false, "seconds"},
    {"DoScaleBouncy", "factor", 0, kNoLimit, true, "a scale factor"},
    {"Melon", "force", 0, kNoLimit, false, "a force"},
    {"Melon", "radius", 0, kNoLimit, false, "units (0: full force at any distance)"},
};

// Builds the expected text of a finding. "above" marks an excluded min, and the upper limit
// appears only when there is one: blueGemPct gives "0 to 100: a percentage" and fieldOfView "above
// 0 up to 180: degrees".
std::string RangeText(const FieldRange& range) {
    const auto number = [](double value) { return fmt::format("{}", value); };
    std::string text;
    if (range.max == kNoLimit) {
        text = range.aboveMin ? "above " + number(range.min) : number(range.min) + " or more";
    } else {
        text = (range.aboveMin ? "above " + number(range.min) + " up to "
                               : number(range.min) + " to ") +
               number(range.max);
    }
    return text + ": " + std::string(range.meaning);
}

// Walks one document and carries the JSON pointer along as text, so Check can name the place
// without searching for it. It keeps references, so the check and the file must outlive it.
class RangeWalk {
  public:
    RangeWalk(ContentCheck& check, const ContentFile& file) : check_(check), file_(file) {}

    // The three shapes are tested independently: a config asset has its type and fields at the
    // top, a template has one root, a scene has a list of objects. A document with none of them
    // gives no finding.
    void Document(const engine::Json& document) {
        if (const auto type = document.find("type"); type != document.end() && type->is_string()) {
            Fields(type->get<std::string>(), document, "");
        }
        if (const auto root = document.find("root"); root != document.end()) {
            Object(*root, "/root");
        }
        if (const auto objects = document.find("objects");
            objects != document.end() && objects->is_array()) {
            for (std::size_t i = 0; i < objects->size(); ++i) {
                Object((*objects)[i], "/objects/" + std::to_string(i));
            }
        }
    }

  private:
    // Recurses through the children and extends the pointer at each level, for example to
    // /root/children/0/components/2. Nested templates are not followed, so only what this file
    // writes is checked.
    void Object(const engine::Json& node, const std::string& pointer) {
        if (!node.is_object()) {
            return;
        }
        ForEach(node, "components", pointer, [&](const engine::Json& entry, const std::string& at) {
            if (const auto type = entry.find("type"); type != entry.end() && type->is_string()) {
                Fields(type->get<std::string>(), entry, at);
            }
        });
        // An override gives the type under "component" instead of "type", but its fields have the
        // same layout and are held to the same ranges.
        ForEach(node, "overrides", pointer, [&](const engine::Json& entry, const std::string& at) {
            if (const auto type = entry.find("component");
                type != entry.end() && type->is_string()) {
                Fields(type->get<std::string>(), entry, at);
            }
        });
        ForEach(node, "children", pointer,
                [&](const engine::Json& child, const std::string& at) { Object(child, at); });
    }

    // Calls visit for each element of the list under key, together with the element's pointer. An
    // absent key, or a value that is no array, means there is nothing to visit.
    template <class Visit>
    static void ForEach(const engine::Json& node, const char* key, const std::string& pointer,
                        Visit visit) {
        const auto list = node.find(key);
        if (list == node.end() || !list->is_array()) {
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            visit((*list)[i], pointer + "/" + key + "/" + std::to_string(i));
        }
    }

    // Tries each row of the owner on the fields this entry writes. A field left to its default is
    // not in the JSON and is not checked.
    void Fields(const std::string& owner, const engine::Json& entry, const std::string& pointer) {
        const auto fields = entry.find("fields");
        if (fields == entry.end() || !fields->is_object()) {
            return;
        }
        for (const FieldRange& range : kRanges) {
            if (range.owner == owner) {
                Match(range, range.field, *fields, pointer + "/fields");
            }
        }
    }

    void Match(const FieldRange& range, std::string_view rest, const engine::Json& value,
               const std::string& pointer) {
        if (rest.empty()) {
            Check(range, value, pointer);
            return;
        }
        const std::string_view head = rest.substr(0, rest.find('/'));
        // Without a '/' the head is the whole rest and the tail is empty, which makes the next
        // call check the value.
        const std::string_view tail =
            head.size() == rest.size() ? std::string_view() : rest.substr(head.size() + 1);
        if (head == "*") {
            if (value.is_array()) {
                for (std::size_t i = 0; i < value.size(); ++i) {
                    Match(range, tail, value[i], pointer + "/" + std::to_string(i));
                }
            }
        } else if (value.is_object()) {
            if (const auto found = value.find(std::string(head)); found != value.end()) {
                Match(range, tail, *found, pointer + "/" + std::string(head));
            }
        }
    }

    void Check(const FieldRange& range, const engine::Json& value, const std::string& pointer) {
        if (!value.is_number()) {
            return;
        }
        const double number = value.get<double>();
        // With aboveMin a maxSpeed of 0 is refused; without it a drag of 0 is accepted. max itself
        // is accepted either way, so a fieldOfView of 180 passes.
        const bool low = range.aboveMin ? number <= range.min : number < range.min;
        if (low || number > range.max) {
            const std::string_view field = range.field.substr(range.field.rfind('/') + 1);
            check_.Report(file_, pointer, fmt::format("{} is {}", field, value.dump()),
                          RangeText(range));
        }
    }

    ContentCheck& check_;
    const ContentFile& file_;
};

}  // namespace

// Works on the JSON alone and does not need the file's objects to have been built. A file without
// a document is passed over.
void CheckFieldRanges(ContentCheck& check) {
    for (const ContentFile& file : check.Folder().Files()) {
        if (const engine::Json* document = check.Document(file)) {
            RangeWalk(check, file).Document(*document);
        }
    }
}

}  // namespace validation
