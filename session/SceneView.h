#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
// skater, the level, which screen is up, which buttons take presses, whether an advert covers
// everything. Controls are named by the ends of their object paths below the canvas, as the
// screens publish them for bots and tests.
class SceneView {
  public:
    enum class Control {
        Spin,
        Jump,
        Crouch,
        Play,
        Claim,
        ClaimVideoIcon,
        EndNext,
        LeaderboardNext,
    };
    enum class Screen { Home, End, Leaderboard };
    static constexpr std::size_t kControlCount = 8;
    static constexpr std::size_t kScreenCount = 3;

    static std::string_view PathOf(Control control);
    static Control MoveButton(int move) { return static_cast<Control>(move); }

    explicit SceneView(engine::World& world);

    // Finds the scene's objects again when the scene was loaded anew; call before reading.
    void Refresh();

    ::Player* Skater();
    // The prepared or running level, if it is a skating level.
    SkateBaseActivity* Level() const;
    bool AdvertShowing() const;
    // The topmost of the screens that are up, if any.
    std::optional<Screen> TopScreen() const;
    bool Shown(Control control) const;
    // The control's button, once the scene has it.
    engine::Selectable* Button(Control control) const;
    // Shown and taking presses.
    bool Pressable(Control control) const;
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
    std::array<engine::Handle<engine::GameObject>, kControlCount> controls_;
    std::array<engine::Handle<engine::GameObject>, kScreenCount> screens_;
    engine::Handle<::Player> skater_;
};

}  // namespace session
