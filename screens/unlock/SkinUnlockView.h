#pragma once

#include "engine/scene/Handle.h"
#include "ui/View.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
template <class T>
class TypeDescription;
}  // namespace engine

// The unlock reward over the end screen: the next skin (a live skater) or trick (its name and
// picture), to take now or to leave buyable in the menus.
class SkinUnlockView : public View {
  public:
    static void Describe(engine::TypeDescription<SkinUnlockView>& type);

    // Shown for a skin only.
    engine::Text* SkinName() const { return skinName.Get(); }
    engine::Text* SkinDescription() const { return skinDescription.Get(); }
    // Holds the offered skin's skater.
    engine::Transform* SpawnLocation() const { return spawnLocation.Get(); }
    // Takes the item: free the first time, then for a rewarded video.
    engine::Button* UnlockBtn() const { return unlockBtn.Get(); }
    // Goes on without the item; offered once taking it needs a video.
    engine::Button* ContinueBtn() const { return continueBtn.Get(); }
    engine::GameObject* AdIcon() const { return adIcon.Get(); }
    // The trick's name and picture; shown for a trick only.
    engine::GameObject* TrickArea() const { return trickArea.Get(); }
    engine::Text* TrickName() const { return trickName.Get(); }
    engine::Image* TrickIcon() const { return trickIcon.Get(); }
    engine::Text* UnlockText() const { return unlockText.Get(); }

  private:
    engine::Handle<engine::Text> skinName;
    engine::Handle<engine::Text> skinDescription;
    engine::Handle<engine::Transform> spawnLocation;
    engine::Handle<engine::Button> unlockBtn;
    engine::Handle<engine::Button> continueBtn;
    engine::Handle<engine::GameObject> adIcon;
    engine::Handle<engine::GameObject> trickArea;
    engine::Handle<engine::Text> trickName;
    engine::Handle<engine::Image> trickIcon;
    engine::Handle<engine::Text> unlockText;
};
