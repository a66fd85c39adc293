#pragma once

#include <functional>
#include <memory>
#include <string>

#include "screens/common/MoreGemsReward.h"
#include "screens/skins/SkinsView.h"
#include "ui/UIController.h"

class Person;
class SkinData;
class SkinsConfig;

namespace engine {
class Template;
}

// Drives the skins menu: lists one character's skins, previews a revealed skin when its entry is
// pressed, sells it or makes an owned one the player's skater, and pays coins for a video.
class SkinsViewController : public UIController<SkinsView> {
  public:
    // The label of an entry whose skin is not revealed yet.
    static constexpr const char* kLockedText = "Locked";

    static void Describe(engine::TypeDescription<SkinsViewController>& type);

    void Init() override;
    void ShowMenu();
    // Fills the list with the skins of the current character; no skin is marked afterwards.
    void PopulateSkins();

  protected:
    void SubscribeToGameEvents() override;

  private:
    void WireButtons();
    std::function<void()> ElementPress(int index);
    void OnElementPressed(int index);
    void Buy();
    void SwitchCharacter(int step);
    // Shows the skin's skater under the spawn location, and its name and description.
    void Preview(const SkinData& skin);
    const Person* Character() const;
    const SkinData* Skin(int character, int skin) const;

    std::shared_ptr<engine::Template> elementTemplate;
    // Sprite resource name.
    std::string lockedIcon;
    int characterIndex = 0;
    int skinIndex = -1;
    std::shared_ptr<SkinsConfig> skinsConfig;
    MoreGemsReward moreGems{"MoreGems_Skins"};
};
