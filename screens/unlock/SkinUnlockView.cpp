/*
 * Ties the names used in authored content to the view's private handles, which the getters then
 * read. The names are plain strings, so renaming one here without the content that uses it
 * compiles but leaves that handle without its binding.
 */
#include "screens/unlock/SkinUnlockView.h"

#include "engine/assets/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SkinUnlockView::Describe(engine::TypeDescription<SkinUnlockView>& type) {
    type.Field("skinName", &SkinUnlockView::skinName)
        .Field("skinDescription", &SkinUnlockView::skinDescription)
        .Field("spawnLocation", &SkinUnlockView::spawnLocation)
        .Field("unlockBtn", &SkinUnlockView::unlockBtn)
        .Field("continueBtn", &SkinUnlockView::continueBtn)
        .Field("adIcon", &SkinUnlockView::adIcon)
        .Field("trickArea", &SkinUnlockView::trickArea)
        .Field("trickName", &SkinUnlockView::trickName)
        .Field("trickIcon", &SkinUnlockView::trickIcon)
        .Field("unlockText", &SkinUnlockView::unlockText);
}
