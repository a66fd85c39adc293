#pragma once

#include "engine/scene/Handle.h"
#include "ui/View.h"

class Leaderboard;

namespace engine {
class Button;
class GameObject;
template <class T>
class TypeDescription;
}  // namespace engine

// The screen that holds the leaderboard, with its close button.
class LeaderboardView : public View {
  public:
    static void Describe(engine::TypeDescription<LeaderboardView>& type);

    ::Leaderboard* Leaderboard() const { return leaderboard.Get(); }
    engine::Button* BtnNext() const { return btnNext.Get(); }
    // The part shown only when the board is opened from the home screen.
    engine::GameObject* PrivateSafeArea() const { return privateSafeArea.Get(); }

  private:
    engine::Handle<::Leaderboard> leaderboard;
    engine::Handle<engine::Button> btnNext;
    engine::Handle<engine::GameObject> privateSafeArea;
};
