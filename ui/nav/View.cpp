/*
 * Switches a view by setting its own GameObject active or inactive.
 */
#include "ui/nav/View.h"

#include "engine/scene/GameObject.h"

namespace UINavSystem {

void View::Toggle(bool state) {
    GetGameObject()->SetActive(state);
}

}  // namespace UINavSystem
