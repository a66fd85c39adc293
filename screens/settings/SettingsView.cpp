/*
 * Binds the screen's three handles to their field names in the type description; the accessors in
 * the header read them.
 */
#include "screens/settings/SettingsView.h"

#include "engine/assets/TypeDescription.h"
#include "engine/ui/Button.h"
#include "screens/common/ToggleButton.h"

void SettingsView::Describe(engine::TypeDescription<SettingsView>& type) {
    type.Field("btnPrivacy", &SettingsView::btnPrivacy)
        .Field("toggleVibration", &SettingsView::toggleVibration)
        .Field("btnClose", &SettingsView::btnClose);
}
