/*
 * Puts a whole object tree on one layer by depth-first recursion, parent before children.
 */
#include "library/GameObjectExt.h"

namespace VarnLibrary {

void GameObjectExt::SetLayerRecursively(engine::GameObject* go, int layerNumber) {
    go->SetLayer(layerNumber);
    for (engine::GameObject* child : go->ChildObjects()) {
        SetLayerRecursively(child, layerNumber);
    }
}

}  // namespace VarnLibrary
