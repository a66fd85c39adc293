/*
 * Binds the menu's buttons, texts, transforms and ad icon to their keys in the type description.
 * The keys are strings separate from the C++ member names, so renaming a member does not change
 * its key. The controller reaches the handles through the header's accessors.
 */
#include "screens/skins/SkinsView.h"

#include "engine/assets/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void SkinsView::Describe(engine::TypeDescription<SkinsView>& type) {
    type.Field("backBtn", &SkinsView::backBtn)
        .Field("startBtn", &SkinsView::startBtn)
        .Field("buyBtn", &SkinsView::buyBtn)
        .Field("prevChar", &SkinsView::prevChar)
        .Field("nextChar", &SkinsView::nextChar)
        .Field("moreGems", &SkinsView::moreGems)
        .Field("coins", &SkinsView::coins)
        .Field("price", &SkinsView::price)
        .Field("selectedSkinName", &SkinsView::selectedSkinName)
        .Field("selectedSkinDescription", &SkinsView::selectedSkinDescription)
        .Field("skinsHolder", &SkinsView::skinsHolder)
        .Field("spawnLocation", &SkinsView::spawnLocation)
        .Field("adIcon", &SkinsView::adIcon);
}
