#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "ui/View.h"

class UpgradeButton;

namespace engine {
class Button;
class InputField;
class Text;
template <class T>
class TypeDescription;
}  // namespace engine

// The home screen between levels: play, the menus, the leaderboard, the upgrades, the player's
// name and the number of the next level.
class HomeView : public View {
  public:
    static void Describe(engine::TypeDescription<HomeView>& type);

    engine::Button* StartBtn() const { return startBtn.Get(); }
    engine::Button* SkinsBtn() const { return skinsBtn.Get(); }
    engine::Button* TricksBtn() const { return tricksBtn.Get(); }
    engine::Button* RankingsBtn() const { return rankingsBtn.Get(); }
    // Opens the settings over the home screen.
    engine::Button* SettingsBtn() const { return settingsBtn.Get(); }
    const std::vector<engine::Handle<UpgradeButton>>& UpgradeButtons() const {
        return upgradeButtons;
    }
    engine::InputField* NameInput() const { return nameInput.Get(); }
    engine::Text* LevelNumber() const { return levelNumber.Get(); }

  private:
    engine::Handle<engine::Button> startBtn;
    engine::Handle<engine::Button> skinsBtn;
    engine::Handle<engine::Button> tricksBtn;
    engine::Handle<engine::Button> rankingsBtn;
    engine::Handle<engine::Button> settingsBtn;
    std::vector<engine::Handle<UpgradeButton>> upgradeButtons;
    engine::Handle<engine::InputField> nameInput;
    engine::Handle<engine::Text> levelNumber;
};
