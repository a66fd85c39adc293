#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"

class Player;
class SkateBaseActivity;

namespace engine {
class GameObject;
class Selectable;
class World;
}  // namespace engine

namespace session {

// What a player sees of the game and may press, read from the scene without changing it: the
// skater, the level, which screen is up, which buttons take presses, what their labels say,
// whether an advert covers everything. Elements are named by the ends of their object paths
// below the canvas, as the screens publish them for bots and tests (docs/screens.md).
class SceneView {
  public:
    enum class Element {
        Spin,
        Jump,
        Crouch,
        Play,
        AccuracyUpgrade,
        AccuracyUpgradeVideoIcon,
        AccuracyUpgradeCost,
        GemValueUpgrade,
        GemValueUpgradeVideoIcon,
        GemValueUpgradeCost,
        SkinsButton,
        Coins,
        Claim,
        ClaimVideoIcon,
        EndNext,
        LeaderboardNext,
        SkinsBack,
        NextCharacter,
        SkinsList,
        SkinsBuy,
        SkinsPrice,
        Unlock,
        UnlockVideoIcon,
        UnlockContinue,
    };
    enum class Screen { Home, End, Skins, Leaderboard, Unlock };
    static constexpr std::size_t kElementCount = 24;
    static constexpr std::size_t kScreenCount = 5;
    // What an entry of a menu's list reads while its item is locked.
    static constexpr std::string_view kLockedEntry = "Locked";

    // An entry of a menu's list: its button and what its label reads.
    struct Entry {
        engine::Selectable* button;
        std::string label;
    };

    static std::string_view PathOf(Element element);
    static Element MoveButton(int move) { return static_cast<Element>(move); }

    explicit SceneView(engine::World& world);

    // Finds the scene's objects again when the scene was loaded anew; call before reading.
    void Refresh();

    // The level's skater, while a skating level is prepared or running.
    ::Player* Skater() const;
    // The prepared or running level, if it is a skating level.
    SkateBaseActivity* Level() const;
    bool AdvertShowing() const;
    // The topmost of the screens that are up, if any.
    std::optional<Screen> TopScreen() const;
    bool Shown(Element element) const;
    // The element's button, once the scene has it.
    engine::Selectable* Button(Element element) const;
    // Shown and taking presses.
    bool Pressable(Element element) const;
    // The whole number a shown label reads ("1250"); none for any other text.
    std::optional<int> Number(Element label) const;
    // The shown entries of a list, in order.
    std::vector<Entry> Entries(Element list) const;
    // The one move button that takes presses while the others do not, as an onboarding prompt
    // leaves the HUD.
    std::optional<int> OnlyPressableMove() const;
    // Where a tap meets no interface element, for taps on the scene itself; none if the whole
    // screen is covered.
    std::optional<engine::Vector2> FreeScreenPoint() const;
    // What keeps the game where it is, in words, for a session that is stuck.
    std::string Describe();

  private:
    void Resolve();

    engine::World& world_;
    // Any object found; gone once the scene is replaced.
    engine::Handle<engine::GameObject> anchor_;
    std::uint64_t resolvedAt_ = 0;
    std::array<engine::Handle<engine::GameObject>, kElementCount> elements_;
    std::array<engine::Handle<engine::GameObject>, kScreenCount> screens_;
};

}  // namespace session
