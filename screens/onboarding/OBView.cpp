/*
 * Registers the overlay's list of hands with the engine's type description.
 */
#include "screens/onboarding/OBView.h"

#include "engine/assets/TypeDescription.h"
#include "engine/scene/GameObject.h"

void OBView::Describe(engine::TypeDescription<OBView>& type) {
    type.Field("hands", &OBView::hands);
}
