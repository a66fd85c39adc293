/*
 * Reads the state of the game from its scene and answers questions about it for whoever drives the
 * game. Resolve walks the hierarchy and keeps a handle to each known element and screen; the
 * queries about these look only at the handles, so Refresh has to come first. A handle without a
 * living object reads as null, which the queries turn into false, null or an empty result. The
 * level and its skater come from the current activity instead, and the advert state from a
 * service.
 */
#include "session/SceneView.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "core/ActivityManager.h"
#include "engine/kits/AdMediation.h"
#include "engine/loop/World.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "gameplay/Player.h"
#include "gameplay/SkateBaseActivity.h"
#include "gameplay/Stage.h"

namespace session {
namespace {

// Indexed by the value of Element, so the two lists must keep the same order: Spin is 0 and finds
// the first path.
constexpr std::array<std::string_view, SceneView::kElementCount> kElementPaths = {
    "GameScreen/View/FigureButtons/Spin",
    "GameScreen/View/FigureButtons/Jump",
    "GameScreen/View/FigureButtons/Crouch",
    "HomeScreen/View/PlayButton",
    "HomeScreen/View/AccuracyUpgrade",
    "HomeScreen/View/AccuracyUpgrade/AdIcon",
    "HomeScreen/View/AccuracyUpgrade/Price/Cost",
    "HomeScreen/View/GemValueUpgrade",
    "HomeScreen/View/GemValueUpgrade/AdIcon",
    "HomeScreen/View/GemValueUpgrade/Price/Cost",
    "HomeScreen/View/SkinsButton",
    "TopBar/View/Coins/Amount",
    "EndScreen/View/ClaimButton",
    "EndScreen/View/ClaimButton/AdIcon",
    "EndScreen/View/NextButton",
    "LeaderboardScreen/View/NextButton",
    "SkinsScreen/View/Header/BackButton",
    "SkinsScreen/View/Card/NextCharacter",
    "SkinsScreen/View/SkinsList/Holder",
    "SkinsScreen/View/BuyButton",
    "SkinsScreen/View/BuyButton/Price",
    "UnlockScreen/View/UnlockButton",
    "UnlockScreen/View/UnlockButton/AdIcon",
    "UnlockScreen/View/ContinueButton",
};
// An array given too few paths fills up with empty views; this catches that, but not a wrong
// order.
static_assert(std::ranges::none_of(kElementPaths, &std::string_view::empty),
              "every element has its path");
constexpr std::array<std::string_view, SceneView::kScreenCount> kScreenPaths = {
    "HomeScreen/View",        "EndScreen/View",    "SkinsScreen/View",
    "LeaderboardScreen/View", "UnlockScreen/View",
};
static_assert(std::ranges::none_of(kScreenPaths, &std::string_view::empty),
              "every screen has its path");
// In the order they draw over each other on the canvas, topmost first.
constexpr std::array<SceneView::Screen, SceneView::kScreenCount> kTopmostFirst = {
    SceneView::Screen::Unlock, SceneView::Screen::Leaderboard, SceneView::Screen::Skins,
    SceneView::Screen::End, SceneView::Screen::Home};

// The last name of a path.
constexpr std::string_view LastName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

template <std::size_t N>
constexpr std::array<std::string_view, N> LastNames(const std::array<std::string_view, N>& paths) {
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i) {
        names[i] = LastName(paths[i]);
    }
    return names;
}

// A name alone does not decide: NextButton ends two of the paths and every screen path ends in
// View, so a match still needs EndsWith.
constexpr auto kElementNames = LastNames(kElementPaths);
constexpr auto kScreenNames = LastNames(kScreenPaths);

// Whether the object's path from its root ends with the path: the object has the path's last
// name, its parent the one before, and so on.
bool EndsWith(const engine::GameObject& object, std::string_view path) {
    // For TopBar/View/Coins/Amount the object must be called Amount, its parent Coins, then View,
    // then TopBar; whatever stands above TopBar is not looked at.
    for (const engine::GameObject* at = &object; at; at = at->ParentObject()) {
        if (at->Name() != LastName(path)) {
            return false;
        }
        // No slash is left in the path, so this name was the last one to match.
        if (path.size() == LastName(path).size()) {
            return true;
        }
        path.remove_suffix(LastName(path).size() + 1);
    }
    // The object ran out of parents before the path ran out of names.
    return false;
}

// Calls found(object) for the object and everything below it.
template <class Found>
void Walk(engine::GameObject& object, Found& found) {
    found(object);
    for (const engine::Transform* child : object.GetTransform()->Children()) {
        Walk(*child->GetGameObject(), found);
    }
}

bool IsShown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* shown = object.Get();
    return shown && shown->ActiveInHierarchy();
}

}  // namespace

std::string_view SceneView::PathOf(Element element) {
    return kElementPaths[static_cast<std::size_t>(element)];
}

SceneView::SceneView(engine::World& world) : world_(world) {}

void SceneView::Refresh() {
    // While the anchor lives, the scene is taken to be the same one and the handles are kept.
    // Otherwise the version check avoids walking an unchanged hierarchy again, for instance when
    // the last walk found nothing.
    if (!anchor_ && world_.HierarchyVersion() != resolvedAt_) {
        Resolve();
    }
}

void SceneView::Resolve() {
    resolvedAt_ = world_.HierarchyVersion();
    // Cleared first, so that an element the new scene lacks does not keep a handle from the old
    // one.
    elements_ = {};
    screens_ = {};
    // Comparing the object's own name first rules out almost every object at once.
    auto found = [&](engine::GameObject& object) {
        const std::string& name = object.Name();
        for (std::size_t i = 0; i < kElementCount; ++i) {
            if (name == kElementNames[i] && EndsWith(object, kElementPaths[i])) {
                // If several objects match one path, the last one walked is kept.
                elements_[i] = &object;
                anchor_ = &object;
            }
        }
        for (std::size_t i = 0; i < kScreenCount; ++i) {
            if (name == kScreenNames[i] && EndsWith(object, kScreenPaths[i])) {
                screens_[i] = &object;
                anchor_ = &object;
            }
        }
    };
    for (engine::GameObject* root : world_.RootObjects()) {
        Walk(*root, found);
    }
}

::Player* SceneView::Skater() const {
    const SkateBaseActivity* level = Level();
    return level ? level->SpawnedPlayer() : nullptr;
}

SkateBaseActivity* SceneView::Level() const {
    // The cast gives null both without an activity and for one that is not a skating level.
    return dynamic_cast<SkateBaseActivity*>(ActivityManager::CurrentActivity());
}

bool SceneView::AdvertShowing() const {
    return world_.Service<engine::AdMediation>().IsShowingAd();
}

std::optional<SceneView::Screen> SceneView::TopScreen() const {
    // If several screens are active at once, the first hit in drawing order is the one on top.
    for (const Screen screen : kTopmostFirst) {
        if (IsShown(screens_[static_cast<std::size_t>(screen)])) {
            return screen;
        }
    }
    return std::nullopt;
}

bool SceneView::Shown(Element element) const {
    return IsShown(elements_[static_cast<std::size_t>(element)]);
}

// Found even while the element is hidden, which is why Pressable asks Shown as well.
engine::Selectable* SceneView::Button(Element element) const {
    engine::GameObject* object = elements_[static_cast<std::size_t>(element)].Get();
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

bool SceneView::Pressable(Element element) const {
    const engine::Selectable* button = Button(element);
    return Shown(element) && button && button->AcceptsInput();
}

std::optional<int> SceneView::Number(Element label) const {
    const engine::GameObject* object = elements_[static_cast<std::size_t>(label)].Get();
    const engine::Text* text =
        object && object->ActiveInHierarchy() ? object->GetComponent<engine::Text>() : nullptr;
    if (!text) {
        return std::nullopt;
    }
    const std::string& shown = text->GetText();
    int number = 0;
    // The whole text must be used up: "1250" gives 1250, while "1,250" stops at the comma and
    // gives none, as do an empty label and a number too large for an int.
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), number);
    return error == std::errc() && end == shown.data() + shown.size() ? std::optional(number)
                                                                      : std::nullopt;
}

// Skips children that are hidden or have no button, so a position in the result need not be the
// child's position in the list. The buttons are plain pointers into the scene, to be used before
// it changes.
std::vector<SceneView::Entry> SceneView::Entries(Element list) const {
    std::vector<Entry> entries;
    engine::GameObject* holder = elements_[static_cast<std::size_t>(list)].Get();
    if (!holder || !holder->ActiveInHierarchy()) {
        return entries;
    }
    for (engine::GameObject* entry : holder->ChildObjects()) {
        engine::Selectable* button = entry->GetComponent<engine::Button>();
        if (!button || !entry->ActiveInHierarchy()) {
            continue;
        }
        const engine::Text* label = entry->GetComponentInChildren<engine::Text>();
        // An entry without a label gets empty text rather than being left out.
        entries.push_back({button, label ? label->GetText() : std::string()});
    }
    return entries;
}

std::optional<int> SceneView::OnlyPressableMove() const {
    std::optional<int> only;
    // Counts on Spin, Jump and Crouch being the first three elements, since MoveButton casts 0 to
    // 2 straight to Element.
    for (int move = 0; move < 3; ++move) {
        if (Pressable(MoveButton(move))) {
            // A second pressable button means no single move is asked for; none at all gives the
            // same empty result.
            if (only) {
                return std::nullopt;
            }
            only = move;
        }
    }
    return only;
}

std::optional<engine::Vector2> SceneView::FreeScreenPoint() const {
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    // The middle first, where a thumb taps; then around it.
    constexpr engine::Vector2 kCandidates[] = {{0.5f, 0.5f}, {0.5f, 0.4f}, {0.5f, 0.6f},
                                               {0.3f, 0.5f}, {0.7f, 0.5f}, {0.5f, 0.25f},
                                               {0.5f, 0.75f}};
    const engine::EventSystem& events = world_.Service<engine::EventSystem>();
    for (const engine::Vector2 candidate : kCandidates) {
        // The candidates are fractions of the screen: on 1000 by 2000, {0.5, 0.25} becomes the
        // point (500, 500).
        const engine::Vector2 point{candidate.x * width, candidate.y * height};
        if (events.RaycastAll(point).empty()) {
            return point;
        }
    }
    return std::nullopt;
}

// The order of the questions matters: an advert comes before all else, then a level still being
// played, then an open screen, and each later answer assumes that the earlier ones did not hold.
std::string SceneView::Describe() {
    Refresh();
    if (AdvertShowing()) {
        return "an advert is showing";
    }
    const SkateBaseActivity* level = Level();
    const ::Player* skater = Skater();
    if (level && level->IsActive() && !level->IsSatisfied() && skater) {
        if (skater->Paused()) {
            return "the skater waits at an onboarding prompt for a press";
        }
        return skater->StageComplete() ? "the skater has not landed after the final jump"
                                       : "the level is still being skated";
    }
    if (const std::optional<Screen> screen = TopScreen()) {
        // In the order of Screen, not of kTopmostFirst, because the screen's value is the index.
        constexpr std::array<const char*, kScreenCount> kStillOpen = {
            "the home screen is still open", "the end screen is still open",
            "the skins menu is still open", "the leaderboard is still open",
            "the unlock reward is still open"};
        return kStillOpen[static_cast<std::size_t>(*screen)];
    }
    if (level && level->IsSatisfied()) {
        return "the level was won, but no end screen opened";
    }
    return level ? "the level was prepared but never started" : "no level could be prepared";
}

}  // namespace session
