#include "session/Bot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/loop/Clock.h"
#include "engine/loop/World.h"
#include "engine/ui/Selectable.h"
#include "gameplay/Player.h"
#include "gameplay/SkateBaseActivity.h"

namespace session {
namespace {

constexpr int kMoves = 3;

// Apart from the game's random source: a replay has no bot, and must draw the same numbers.
std::uint32_t BotSeed(std::uint32_t sessionSeed) {
    return sessionSeed * 2654435761u + 0x9e3779b9u;
}

bool Due(double at, double now) {
    return now + engine::kClockTolerance >= at;
}

}  // namespace

Bot::Bot(engine::World& world, BotKind kind, ShopPolicy shop, std::uint32_t seed)
    : world_(world), profile_(ProfileOf(kind)), shop_(shop), view_(world), random_(BotSeed(seed)) {}

void Bot::Act(Controls& controls) {
    view_.Refresh();
    // A person waits for an advert to end.
    if (view_.AdvertShowing()) {
        return;
    }
    const SkateBaseActivity* level = view_.Level();
    const ::Player* skater = view_.Skater();
    if (level && skater && level->IsActive() && !level->IsSatisfied()) {
        Skate(controls, *skater);
        return;
    }
    pending_.reset();
    lastRequired_ = -1;
    holdSeen_ = false;
    tapPoint_.reset();
    if (const std::optional<SceneView::Screen> screen = view_.TopScreen()) {
        OnScreen(controls, *screen);
    } else {
        screen_.reset();
    }
}

void Bot::Skate(Controls& controls, const ::Player& skater) {
    const double now = world_.GetClock().time;
    // A new level: the next home screen is a new visit to the shop.
    if (skinShop_.visited) {
        skinShop_ = SkinShopping{};
    }
    if (skater.StageComplete()) {
        pending_.reset();
        if (skater.EndPointReached() || profile_.tapInterval <= 0.0f || !Due(nextTap_, now)) {
            return;
        }
        // The final jump spins faster with every tap on the scene, away from the interface.
        if (!tapPoint_) {
            tapPoint_ = view_.FreeScreenPoint();
        }
        if (tapPoint_) {
            controls.PointerDown(*tapPoint_);
            controls.PointerUp(*tapPoint_);
        }
        nextTap_ = now + profile_.tapInterval;
        return;
    }
    if (!profile_.pressesMoves) {
        return;
    }
    NoticePrompt(skater, now);
    if (pending_ && Due(pending_->at, now)) {
        const int move = pending_->move;
        pending_.reset();
        Press(controls, SceneView::MoveButton(move));
    }
}

void Bot::NoticePrompt(const ::Player& skater, double now) {
    // An onboarding prompt holds the skater and leaves one button to press: the one shown.
    if (skater.Paused()) {
        if (!holdSeen_) {
            holdSeen_ = true;
            if (const std::optional<int> move = view_.OnlyPressableMove()) {
                Schedule(*move, now, false);
            }
        }
        return;
    }
    holdSeen_ = false;
    // An obstacle's prompt names its move; a new one starts the reaction time from 0.
    const int required = skater.RequiredMove();
    const float reaction = skater.ReactionTime();
    const bool prompted = required >= 0 && (required != lastRequired_ || reaction < lastReaction_);
    lastRequired_ = required;
    lastReaction_ = reaction;
    if (prompted) {
        Schedule(required, now, true);
    }
}

void Bot::Schedule(int move, double now, bool mistaken) {
    if (mistaken) {
        const float roll = Uniform();
        if (roll < profile_.missedPress) {
            pending_.reset();
            return;
        }
        if (roll < profile_.missedPress + profile_.wrongPress) {
            move = (move + 1 + static_cast<int>(random_() % (kMoves - 1))) % kMoves;
        }
    }
    const float delay = std::max(profile_.reactionFloor,
                                 profile_.reactionMean + profile_.reactionSpread * Normal());
    pending_ = PendingPress{now + delay, move};
}

void Bot::OnScreen(Controls& controls, SceneView::Screen screen) {
    const double now = world_.GetClock().unscaledTime;
    if (screen != screen_) {
        screen_ = screen;
        lookingSince_ = now;
        watchVideo_.reset();
        videoTried_ = false;
    }
    // The end screen fills its unlock bar before it announces an unlock: a player watches it
    // fill rather than leave before the unlock can come.
    const double look = screen == SceneView::Screen::End
                            ? std::max(profile_.lookSeconds, kEndScreenFill)
                            : profile_.lookSeconds;
    if (!Due(lookingSince_ + look, now)) {
        return;
    }
    switch (screen) {
        case SceneView::Screen::Home:
            if (const std::optional<SceneView::Element> upgrade = UpgradeToBuy()) {
                Press(controls, *upgrade);
            } else if (shop_ != ShopPolicy::None && !skinShop_.visited &&
                       view_.Pressable(SceneView::Element::SkinsButton)) {
                skinShop_.visited = true;
                Press(controls, SceneView::Element::SkinsButton);
            } else if (view_.Pressable(SceneView::Element::Play)) {
                Press(controls, SceneView::Element::Play);
            }
            break;
        case SceneView::Screen::End:
            OnReward(controls, SceneView::Element::Claim, SceneView::Element::ClaimVideoIcon,
                     SceneView::Element::EndNext);
            break;
        case SceneView::Screen::Skins:
            ShopSkins(controls);
            break;
        case SceneView::Screen::Unlock:
            OnReward(controls, SceneView::Element::Unlock, SceneView::Element::UnlockVideoIcon,
                     SceneView::Element::UnlockContinue);
            break;
        case SceneView::Screen::Leaderboard:
            if (view_.Pressable(SceneView::Element::LeaderboardNext)) {
                Press(controls, SceneView::Element::LeaderboardNext);
            }
            break;
    }
    // Whatever came of it, the next look takes its time again.
    lookingSince_ = now;
}

std::optional<SceneView::Element> Bot::UpgradeToBuy() {
    using Element = SceneView::Element;
    struct Upgrade {
        Element button;
        Element videoIcon;
        Element cost;
    };
    constexpr Upgrade kUpgrades[] = {
        {Element::AccuracyUpgrade, Element::AccuracyUpgradeVideoIcon, Element::AccuracyUpgradeCost},
        {Element::GemValueUpgrade, Element::GemValueUpgradeVideoIcon, Element::GemValueUpgradeCost},
    };
    if (shop_ == ShopPolicy::None) {
        return std::nullopt;
    }
    // What the top bar shows; a saver keeps as many coins as it spends.
    const std::optional<int> balance = view_.Number(Element::Coins);
    const Upgrade* cheapest = nullptr;
    int lowest = 0;
    for (const Upgrade& upgrade : kUpgrades) {
        if (!view_.Pressable(upgrade.button)) {
            continue;
        }
        int price = 0;
        if (view_.Shown(upgrade.videoIcon)) {
            if (videoTried_ || !WatchesVideo()) {
                continue;
            }
        } else {
            const std::optional<int> cost = view_.Number(upgrade.cost);
            if (!cost || !balance || !Buys(*cost, *balance)) {
                continue;
            }
            price = *cost;
        }
        if (!cheapest || price < lowest) {
            cheapest = &upgrade;
            lowest = price;
        }
    }
    if (!cheapest) {
        return std::nullopt;
    }
    videoTried_ = videoTried_ || view_.Shown(cheapest->videoIcon);
    return cheapest->button;
}

void Bot::ShopSkins(Controls& controls) {
    using Element = SceneView::Element;
    if (view_.Pressable(Element::SkinsBuy)) {
        const std::optional<int> price = view_.Number(Element::SkinsPrice);
        const std::optional<int> balance = view_.Number(Element::Coins);
        if (price && balance && Buys(*price, *balance)) {
            Press(controls, Element::SkinsBuy);
            return;
        }
    }
    // Each character's skins in turn: pressing an entry shows its price, or picks it when
    // owned; locked ones take no press. The list comes round to the first character again.
    const std::vector<SceneView::Entry> entries = view_.Entries(Element::SkinsList);
    if (!skinShop_.listRead) {
        std::string labels;
        for (const SceneView::Entry& entry : entries) {
            labels += entry.label + '\n';
        }
        if (skinShop_.characters > 0 && labels == skinShop_.firstCharacter) {
            skinShop_.nextEntry = entries.size();
            skinShop_.characters = kMostCharacters;
        } else if (skinShop_.characters == 0) {
            skinShop_.firstCharacter = labels;
        }
        skinShop_.listRead = true;
    }
    for (std::size_t i = skinShop_.nextEntry; i < entries.size(); ++i) {
        if (entries[i].label != SceneView::kLockedEntry && entries[i].button->AcceptsInput()) {
            skinShop_.nextEntry = i + 1;
            controls.Press(*entries[i].button);
            return;
        }
    }
    if (skinShop_.characters + 1 < kMostCharacters && view_.Pressable(Element::NextCharacter)) {
        ++skinShop_.characters;
        skinShop_.nextEntry = 0;
        skinShop_.listRead = false;
        Press(controls, Element::NextCharacter);
    } else if (view_.Pressable(Element::SkinsBack)) {
        Press(controls, Element::SkinsBack);
    }
}

void Bot::OnReward(Controls& controls, SceneView::Element take, SceneView::Element videoIcon,
                   SceneView::Element leave) {
    const bool takeable = view_.Pressable(take);
    // Free until the video mark shows on it; one that comes back after a video did not pay is
    // left for the way on.
    if (takeable && !view_.Shown(videoIcon)) {
        Press(controls, take);
        return;
    }
    if (takeable && !videoTried_ && WatchesVideo()) {
        videoTried_ = true;
        Press(controls, take);
    } else if (view_.Pressable(leave)) {
        Press(controls, leave);
    }
}

bool Bot::Buys(int price, int balance) const {
    return price <= balance && (shop_ != ShopPolicy::Saver || price <= balance - price);
}

bool Bot::WatchesVideo() {
    if (!watchVideo_) {
        watchVideo_ = Uniform() < profile_.watchesVideo;
    }
    return *watchVideo_;
}

void Bot::Press(Controls& controls, SceneView::Element control) {
    if (engine::Selectable* button = view_.Button(control)) {
        controls.Press(*button);
    }
}

float Bot::Uniform() {
    // 24 bits: exactly representable, the same on every platform.
    return static_cast<float>(random_() >> 8) / static_cast<float>(1u << 24);
}

float Bot::Normal() {
    // Box-Muller on the bot's own draws, rather than a library distribution whose sequence
    // differs between standard libraries.
    const float u = std::max(Uniform(), 1e-7f);
    const float v = Uniform();
    return std::sqrt(-2.0f * std::log(u)) * std::cos(2.0f * std::numbers::pi_v<float> * v);
}

}  // namespace session
