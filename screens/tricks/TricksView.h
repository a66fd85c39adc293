#pragma once

#include "engine/scene/Handle.h"
#include "ui/View.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
template <class T>
class TypeDescription;
}  // namespace engine

// The tricks menu: every trick in a list, the player's skater performing the one pressed, buy
// a revealed trick, play, and coins for a video.
class TricksView : public View {
  public:
    static void Describe(engine::TypeDescription<TricksView>& type);

    engine::Button* BackBtn() const { return backBtn.Get(); }
    engine::Button* StartBtn() const { return startBtn.Get(); }
    // Buys the trick whose price is shown.
    engine::Button* BuyBtn() const { return buyBtn.Get(); }
    engine::Button* MoreGems() const { return moreGems.Get(); }
    engine::Text* Coins() const { return coins.Get(); }
    engine::Text* Price() const { return price.Get(); }
    // The player's selected skin.
    engine::Text* SelectedSkinName() const { return selectedSkinName.Get(); }
    engine::Text* SelectedSkinDescription() const { return selectedSkinDescription.Get(); }
    // One child per trick; surplus children are switched off.
    engine::Transform* TricksHolder() const { return tricksHolder.Get(); }
    // Holds the preview skater.
    engine::Transform* SpawnLocation() const { return spawnLocation.Get(); }
    engine::GameObject* ADIcon() const { return adIcon.Get(); }

  private:
    engine::Handle<engine::Button> backBtn;
    engine::Handle<engine::Button> startBtn;
    engine::Handle<engine::Button> buyBtn;
    engine::Handle<engine::Button> moreGems;
    engine::Handle<engine::Text> coins;
    engine::Handle<engine::Text> price;
    engine::Handle<engine::Text> selectedSkinName;
    engine::Handle<engine::Text> selectedSkinDescription;
    engine::Handle<engine::Transform> tricksHolder;
    engine::Handle<engine::Transform> spawnLocation;
    engine::Handle<engine::GameObject> adIcon;
};
