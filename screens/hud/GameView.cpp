/*
 * Registers the HUD's widget handles with the engine's type description.
 */
#include "screens/hud/GameView.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeDescription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GameView::Describe(engine::TypeDescription<GameView>& type) {
    // The order of the entries in figureBtns matters, because a button's position is the move
    // number it sends.
    type.Field("figureBtns", &GameView::figureBtns)
        .Field("reactionTxt", &GameView::reactionTxt)
        .Field("tapTxt", &GameView::tapTxt)
        .Field("cameraFlashAnim", &GameView::cameraFlashAnim)
        .Field("barImg", &GameView::barImg);
}
