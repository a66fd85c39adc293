#pragma once

#include <string>

#include "screens/home/HomeView.h"
#include "ui/UIController.h"

// Drives the home screen: starts the level, opens the menus, the leaderboard and the settings,
// and stores the name the player types.
class HomeViewController : public UIController<HomeView> {
  public:
    // Shown in the name field while no name is stored.
    static constexpr const char* kDefaultName = "Player";

    static void Describe(engine::TypeDescription<HomeViewController>& type);

    void Init() override;

  protected:
    void SubscribeToGameEvents() override;

  private:
    void WireButtons();
    void OnNameEntered(const std::string& name);
    void FillLabels();
};
