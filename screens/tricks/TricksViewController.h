#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Handle.h"
#include "screens/common/MoreGemsReward.h"
#include "screens/tricks/TricksView.h"
#include "ui/UIController.h"

class Player;
class TricksConfig;

namespace engine {
class Template;
}

// Drives the tricks menu: lists every trick, has the player's skater perform a revealed one when
// its entry is pressed, sells a revealed trick that is not owned, and pays coins for a video.
class TricksViewController : public UIController<TricksView> {
  public:
    // The label of an entry whose trick is not revealed yet.
    static constexpr const char* kLockedText = "Locked";

    static void Describe(engine::TypeDescription<TricksViewController>& type);

    void Init() override;
    // Opens the menu with a fresh preview of the selected skin.
    void ShowMenu();
    void PopulateTricks();

  protected:
    void SubscribeToGameEvents() override;

  private:
    void WireButtons();
    void SpawnPreview();
    std::function<void()> ElementPress(int index);
    void OnElementPressed(int index);
    void Buy();

    std::shared_ptr<engine::Template> elementTemplate;
    std::shared_ptr<TricksConfig> tricksConfig;
    // The trick the buy button buys: the last pressed trick that is revealed but not owned.
    int trickIndex = 0;
    engine::Handle<Player> spawned;
    MoreGemsReward moreGems{"MoreGems_Tricks"};
};
