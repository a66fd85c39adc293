/*
 * Describes the scene name as the one field content can set.
 */
#include "library/SceneField.h"

#include "engine/assets/TypeRegistry.h"

namespace VarnLibrary {

void SceneField::Describe(engine::TypeDescription<SceneField>& type) {
    type.Field("m_sceneName", &SceneField::m_sceneName);
}

}  // namespace VarnLibrary
