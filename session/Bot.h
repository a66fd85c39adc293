#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "engine/math/Vector2.h"
#include "session/BotProfile.h"
#include "session/Controls.h"
#include "session/SceneView.h"
#include "session/ShopPolicy.h"

class Player;

namespace engine {
class World;
}

namespace session {

// Plays the game as a person at the phone would, from what the scene shows: when the skater
// meets a prompt it presses the move asked for after its reaction delay (or another move, or
// none, as its profile errs), taps through the final jump, and presses its way through the
// end screen, the leaderboard and the home screen, spending coins as its shop policy says.
// Every press goes through the interface; its random choices come from its own seed, apart
// from the game's.
class Bot final : public Pilot {
  public:
    Bot(engine::World& world, BotKind kind, ShopPolicy shop, std::uint32_t seed);

    void Act(Controls& controls) override;

  private:
    // Characters a visit of the skins menu looks at, at most.
    static constexpr int kMostCharacters = 8;
    // Seconds the end screen takes to fill its unlock bar and announce an unlock.
    static constexpr float kEndScreenFill = 1.0f;

    struct PendingPress {
        double at;
        int move;
    };
    // A visit of the skins menu, once per level: where it is in the list, and the first
    // character's entries, to know when the list has come round.
    struct SkinShopping {
        bool visited = false;
        bool listRead = false;
        std::size_t nextEntry = 0;
        int characters = 0;
        std::string firstCharacter;
    };

    void Skate(Controls& controls, const ::Player& skater);
    void NoticePrompt(const ::Player& skater, double now);
    // A press of move after the reaction delay; mistaken lets the profile's errors in.
    void Schedule(int move, double now, bool mistaken);
    void OnScreen(Controls& controls, SceneView::Screen screen);
    // A reward offered for free or for a video (the end screen's claim, an unlock), or the
    // way on without it.
    void OnReward(Controls& controls, SceneView::Element take, SceneView::Element videoIcon,
                  SceneView::Element leave);
    // The upgrade the shop policy buys now on the home screen, if any.
    std::optional<SceneView::Element> UpgradeToBuy();
    // One step through the skins menu: buy what the policy takes, look at the next skin or
    // character, or go back.
    void ShopSkins(Controls& controls);
    // Whether the shop policy pays this price out of this balance.
    bool Buys(int price, int balance) const;
    // Whether the bot sits through a rewarded video on this screen: decided once per visit.
    bool WatchesVideo();
    void Press(Controls& controls, SceneView::Element control);
    float Uniform();
    float Normal();

    engine::World& world_;
    const BotProfile& profile_;
    ShopPolicy shop_;
    SceneView view_;
    std::mt19937 random_;

    // Skating: the press waiting for its moment (game time) and the prompt last seen.
    std::optional<PendingPress> pending_;
    int lastRequired_ = -1;
    float lastReaction_ = 0.0f;
    bool holdSeen_ = false;
    double nextTap_ = 0.0;
    // Where the final jump's taps go, found once per jump.
    std::optional<engine::Vector2> tapPoint_;
    // Screens: the one in view since when (real time), and what was decided there.
    std::optional<SceneView::Screen> screen_;
    double lookingSince_ = 0.0;
    std::optional<bool> watchVideo_;
    bool videoTried_ = false;
    SkinShopping skinShop_;
};

}  // namespace session
