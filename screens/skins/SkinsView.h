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

// The skins menu: the characters' skins, a live preview of the one pressed, buy or play with
// it, and coins for a video.
class SkinsView : public View {
  public:
    static void Describe(engine::TypeDescription<SkinsView>& type);

    engine::Button* BackBtn() const { return backBtn.Get(); }
    // Shown while the previewed skin is owned.
    engine::Button* StartBtn() const { return startBtn.Get(); }
    // Shown while the previewed skin is available but not owned.
    engine::Button* BuyBtn() const { return buyBtn.Get(); }
    engine::Button* PrevChar() const { return prevChar.Get(); }
    engine::Button* NextChar() const { return nextChar.Get(); }
    engine::Button* MoreGems() const { return moreGems.Get(); }
    engine::Text* Coins() const { return coins.Get(); }
    engine::Text* Price() const { return price.Get(); }
    engine::Text* SelectedSkinName() const { return selectedSkinName.Get(); }
    engine::Text* SelectedSkinDescription() const { return selectedSkinDescription.Get(); }
    // One child per skin of the listed character; surplus children are switched off.
    engine::Transform* SkinsHolder() const { return skinsHolder.Get(); }
    // Holds the previewed skater, at most one.
    engine::Transform* SpawnLocation() const { return spawnLocation.Get(); }
    engine::GameObject* ADIcon() const { return adIcon.Get(); }

  private:
    engine::Handle<engine::Button> backBtn;
    engine::Handle<engine::Button> startBtn;
    engine::Handle<engine::Button> buyBtn;
    engine::Handle<engine::Button> prevChar;
    engine::Handle<engine::Button> nextChar;
    engine::Handle<engine::Button> moreGems;
    engine::Handle<engine::Text> coins;
    engine::Handle<engine::Text> price;
    engine::Handle<engine::Text> selectedSkinName;
    engine::Handle<engine::Text> selectedSkinDescription;
    engine::Handle<engine::Transform> skinsHolder;
    engine::Handle<engine::Transform> spawnLocation;
    engine::Handle<engine::GameObject> adIcon;
};
