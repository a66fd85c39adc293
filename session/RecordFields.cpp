/*
 * Turns a record of any catalogued type into its name or a line of JSON. std::visit recovers the
 * concrete type, the description table supplies names and members, and the ToJson overloads
 * convert each value.
 */
#include "session/RecordFields.h"

#include <cstdint>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/Activity.h"
#include "engine/runtime/PressPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "gameplay/Obstacle.h"
#include "gameplay/SkaterBase.h"
#include "session/RecordDescriptions.h"

namespace session {
namespace {

using Json = nlohmann::ordered_json;

template <class Value>
Json ToJson(const Value& value) {
    return value;
}

// More specialised than the template above, so overload resolution picks it for handles.
template <class Target>
Json ToJson(const engine::Handle<Target>& handle) {
    const Target* target = handle.Get();
    if (!target) {
        return nullptr;
    }
    const engine::GameObject& object = *target->GetGameObject();
    return Json{{"path", engine::PressPath::PathOf(object)}, {"id", object.InstanceId()}};
}

}  // namespace

std::string_view RecordName(const GameEvents::RecordRef& record) {
    return std::visit(
        [](const auto* typed) {
            return DescriptionOf<std::remove_cvref_t<decltype(*typed)>>().name;
        },
        record);
}

std::string RecordFieldsJson(const GameEvents::RecordRef& record) {
    // Starting from an object rather than a null value makes a record without fields come out as
    // {}.
    Json fields = Json::object();
    std::visit(
        [&](const auto* typed) {
            // ordered_json keeps the order of insertion, so the fields come out as they are
            // described.
            VisitFields(*typed, [&](std::string_view name, const auto& value) {
                fields[std::string(name)] = ToJson(value);
            });
        },
        record);
    // Text that is not UTF-8 (a name typed on a broken keyboard) must not stop a trace.
    return fields.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace session
