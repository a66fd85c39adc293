/*
 * Binds the tricks menu's handles to their keys in the type description. The selectedSkinName and
 * selectedSkinDescription labels are filled from the player's skin, not from the trick that was
 * pressed.
 */
#include "screens/tricks/TricksView.h"

#include "engine/assets/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void TricksView::Describe(engine::TypeDescription<TricksView>& type) {
    type.Field("backBtn", &TricksView::backBtn)
        .Field("startBtn", &TricksView::startBtn)
        .Field("buyBtn", &TricksView::buyBtn)
        .Field("moreGems", &TricksView::moreGems)
        .Field("coins", &TricksView::coins)
        .Field("price", &TricksView::price)
        .Field("selectedSkinName", &TricksView::selectedSkinName)
        .Field("selectedSkinDescription", &TricksView::selectedSkinDescription)
        .Field("tricksHolder", &TricksView::tricksHolder)
        .Field("spawnLocation", &TricksView::spawnLocation)
        .Field("adIcon", &TricksView::adIcon);
}
