/*
 * Shows or hides a view by switching its whole object, after telling the listeners.
 */
#include "ui/View.h"

#include "engine/scene/GameObject.h"

void View::Show() {
    onShow.Raise();
    GetGameObject()->SetActive(true);
}

void View::Hide() {
    onHide.Raise();
    GetGameObject()->SetActive(false);
}
