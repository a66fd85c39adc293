#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The menus' offer of 500 coins: the first payout of an installation is free, every later one
// needs a rewarded video. The skins and tricks menus share the free payout (ShowGemAd). The
// video's callbacks may come after the menu is gone; they keep only what they need.
class MoreGemsReward {
  public:
    static constexpr std::int32_t kCoins = 500;

    // placement: where the video is shown, "MoreGems_Skins" or "MoreGems_Tricks".
    explicit MoreGemsReward(std::string placement);

    // Makes the menu's button pay out; adIcon is the video icon on it.
    void Wire(engine::Button* moreGems, engine::GameObject* adIcon);
    // Shows the video icon exactly while payouts need a video.
    void ShowAdIcon() const;

  private:
    struct State {
        std::string placement;
        engine::Handle<engine::Button> moreGems;
        engine::Handle<engine::GameObject> adIcon;
    };

    static void Press(const std::shared_ptr<const State>& state);
    static void Grant(const State& state);
    static void ShowAdIcon(const State& state);
    static void SetPressable(const State& state, bool pressable);

    std::shared_ptr<State> state_;
};
