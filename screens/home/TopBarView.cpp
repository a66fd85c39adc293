/*
 * Registers the coin label's handle with the engine's type description.
 */
#include "screens/home/TopBarView.h"

#include "engine/assets/TypeDescription.h"
#include "engine/ui/Text.h"

void TopBarView::Describe(engine::TypeDescription<TopBarView>& type) {
    type.Field("gemText", &TopBarView::gemText);
}
