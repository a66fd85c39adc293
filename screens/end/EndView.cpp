/*
 * Registers the end screen's parts under the names its layout data refers to them by. A part that
 * is not listed here would stay unset, so a new field in the class needs its own entry, and
 * renaming a string breaks its link to existing layouts.
 */
#include "screens/end/EndView.h"

#include "engine/assets/TypeDescription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void EndView::Describe(engine::TypeDescription<EndView>& type) {
    type.Field("nextBtn", &EndView::nextBtn)
        .Field("confettiObj", &EndView::confettiObj)
        .Field("scoreTxt", &EndView::scoreTxt)
        .Field("levelTxt", &EndView::levelTxt)
        .Field("claimBtn", &EndView::claimBtn)
        .Field("progressSlider", &EndView::progressSlider)
        .Field("totalCoin", &EndView::totalCoin)
        .Field("earnedCoin", &EndView::earnedCoin)
        .Field("adMultiplier", &EndView::adMultiplier)
        .Field("adReward", &EndView::adReward)
        .Field("adIcon", &EndView::adIcon)
        .Field("slider", &EndView::slider)
        .Field("scoreObjects", &EndView::scoreObjects);
}
