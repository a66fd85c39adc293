#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "ui/View.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
template <class T>
class TypeDescription;
}  // namespace engine

// The in-game HUD: one button per move, the reaction word, the camera flash, the multiplier bar
// and the tap prompt of the final spin.
class GameView : public View {
  public:
    static void Describe(engine::TypeDescription<GameView>& type);

    // The button at position i performs move i: spin, jump, crouch.
    const std::vector<engine::Handle<engine::Button>>& FigureBtns() const { return figureBtns; }
    engine::Text* ReactionTxt() const { return reactionTxt.Get(); }
    // Kept outside the view's own object, so it shows while the rest of the HUD is hidden.
    engine::Text* TapTxt() const { return tapTxt.Get(); }
    engine::Animator* CameraFlashAnim() const { return cameraFlashAnim.Get(); }
    engine::Image* BarImg() const { return barImg.Get(); }

  private:
    std::vector<engine::Handle<engine::Button>> figureBtns;
    engine::Handle<engine::Text> reactionTxt;
    engine::Handle<engine::Text> tapTxt;
    engine::Handle<engine::Animator> cameraFlashAnim;
    engine::Handle<engine::Image> barImg;
};
