#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "ui/View.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
template <class T>
class TypeDescription;
}  // namespace engine

// The end-of-level screen: the level, the coins earned and their multiplied reward, the
// balance, the progress toward the next unlock, and the claim and go-on buttons.
class EndView : public View {
  public:
    static void Describe(engine::TypeDescription<EndView>& type);

    // Goes on without claiming; shown only while a claim needs a rewarded video.
    engine::Button* NextBtn() const { return nextBtn.Get(); }
    engine::GameObject* ConfettiObj() const { return confettiObj.Get(); }
    engine::Text* ScoreTxt() const { return scoreTxt.Get(); }
    engine::Text* LevelTxt() const { return levelTxt.Get(); }
    engine::Button* ClaimBtn() const { return claimBtn.Get(); }
    engine::Image* ProgressSlider() const { return progressSlider.Get(); }
    engine::Text* TotalCoin() const { return totalCoin.Get(); }
    const std::vector<engine::Handle<engine::Text>>& EarnedCoin() const { return earnedCoin; }
    engine::Text* ADMultiplier() const { return adMultiplier.Get(); }
    engine::Text* ADReward() const { return adReward.Get(); }
    // The video mark on the claim button.
    engine::GameObject* AdIcon() const { return adIcon.Get(); }
    // The group of the unlock progress bar.
    engine::GameObject* Slider() const { return slider.Get(); }
    // The group of the score display.
    engine::GameObject* ScoreObjects() const { return scoreObjects.Get(); }

  private:
    engine::Handle<engine::Button> nextBtn;
    engine::Handle<engine::GameObject> confettiObj;
    engine::Handle<engine::Text> scoreTxt;
    engine::Handle<engine::Text> levelTxt;
    engine::Handle<engine::Button> claimBtn;
    engine::Handle<engine::Image> progressSlider;
    engine::Handle<engine::Text> totalCoin;
    std::vector<engine::Handle<engine::Text>> earnedCoin;
    engine::Handle<engine::Text> adMultiplier;
    engine::Handle<engine::Text> adReward;
    engine::Handle<engine::GameObject> adIcon;
    engine::Handle<engine::GameObject> slider;
    engine::Handle<engine::GameObject> scoreObjects;
};
