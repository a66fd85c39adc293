/*
 * Registers the home screen's widget handles with the engine's type description under their member
 * names, so its button, text and input references can be filled from data.
 */
#include "screens/home/HomeView.h"

#include "engine/assets/TypeDescription.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "progression/UpgradeButton.h"

// The accessors pass on whatever these handles hold, so a field left out here stays empty for the
// controller.
void HomeView::Describe(engine::TypeDescription<HomeView>& type) {
    type.Field("startBtn", &HomeView::startBtn)
        .Field("skinsBtn", &HomeView::skinsBtn)
        .Field("tricksBtn", &HomeView::tricksBtn)
        .Field("rankingsBtn", &HomeView::rankingsBtn)
        .Field("settingsBtn", &HomeView::settingsBtn)
        .Field("upgradeButtons", &HomeView::upgradeButtons)
        .Field("nameInput", &HomeView::nameInput)
        .Field("levelNumber", &HomeView::levelNumber);
}
