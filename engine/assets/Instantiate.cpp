/*
 * Both overloads go through one Build, which rejects a null template and hands the tree to
 * ObjectTreeBuilder. They differ only in the pose: without one the root keeps its authored local
 * placement.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/ObjectTreeBuilder.h"
#include "engine/assets/Template.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

GameObject* Build(const std::shared_ptr<Template>& original, Transform* parent,
                  const std::optional<Pose>& pose) {
    if (!original) {
        Log::Error("Instantiate: the template is null (was it loaded?)");
        return nullptr;
    }
    // A template document has a single root object, so the first root returned is the whole
    // instance.
    return ObjectTreeBuilder::Build(original->Tree(), parent, pose).front();
}

}  // namespace

GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent) {
    return Build(original, parent, std::nullopt);
}

GameObject* Instantiate(const std::shared_ptr<Template>& original, Vector3 position,
                        Quaternion rotation, Transform* parent) {
    return Build(original, parent, Pose{position, rotation});
}

}  // namespace engine
