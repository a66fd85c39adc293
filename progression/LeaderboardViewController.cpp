/*
 * Wires the leaderboard screen's input once its view exists: the close button hides the view, and
 * bursts of presses on the scroll list bring the player's row back into view. Callbacks hold
 * handles rather than raw pointers and look their object up again when they fire.
 */
#include "progression/LeaderboardViewController.h"

#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "library/UITouchTracker.h"
#include "progression/Leaderboard.h"

namespace {

// The presses on a touch surface as a stream; ending the subscription removes the listener.
engine::Observable<engine::Vector2> PointerDowns(VarnLibrary::UITouchTracker* surface) {
    const engine::Handle<VarnLibrary::UITouchTracker> tracker(surface);
    return engine::Observable<engine::Vector2>(
        [tracker](engine::Observer<engine::Vector2> observer) {
            // Looked up on subscribing, not when the stream is made; a tracker gone by then yields
            // an empty subscription.
            VarnLibrary::UITouchTracker* live = tracker.Get();
            if (!live) {
                return engine::Subscription();
            }
            // The id is kept because removing the listener later needs it.
            const auto id = live->TouchDown().AddListener(
                [observer](engine::Vector2 position) { observer.Next(position); });
            return engine::Subscription([tracker, id] {
                // The tracker may be gone before the subscription ends, and then there is no
                // listener left to remove.
                if (VarnLibrary::UITouchTracker* still = tracker.Get()) {
                    still->TouchDown().RemoveListener(id);
                }
            });
        });
}

}  // namespace

void LeaderboardViewController::Describe(engine::TypeDescription<LeaderboardViewController>& type) {
    type.Inherit<UIController<LeaderboardView>>();
}

void LeaderboardViewController::Init() {
    UIController::Init();
    LeaderboardView* board = view.Get();
    // SetupDoubleTapToFindMe dereferences the view without a check, so Init must stop here when
    // there is none.
    if (!board) {
        return;
    }
    if (engine::Button* close = board->BtnNext()) {
        const engine::Handle<LeaderboardViewController> self(this);
        close->OnClick().AddListener([self] {
            if (LeaderboardViewController* controller = self.Get()) {
                controller->ToggleLeaderboard(false);
            }
        });
    } else {
        engine::Log::Error("LeaderboardViewController: the view has no btnNext", Name());
    }
    SetupDoubleTapToFindMe();
}

void LeaderboardViewController::ToggleLeaderboard(bool state) {
    if (LeaderboardView* board = view.Get()) {
        state ? board->Show() : board->Hide();
    }
}

void LeaderboardViewController::SetupDoubleTapToFindMe() {
    // Each link of the chain may be null; any gap ends up as a null surface and a single log
    // entry.
    Leaderboard* board = view->Leaderboard();
    engine::ScrollRect* list = board ? board->ScrollRect() : nullptr;
    auto* surface = list ? list->GetComponent<VarnLibrary::UITouchTracker>() : nullptr;
    if (!surface) {
        engine::Log::Error(
            "LeaderboardViewController: the board's scroll list needs a UITouchTracker for "
            "double-tap-to-find-me",
            Name());
        return;
    }
    const engine::Handle<Leaderboard> target(board);
    PointerDowns(surface)
        .GroupBursts(kDoubleTapSeconds)
        .Subscribe([target](const std::vector<engine::Vector2>& taps) {
            // A lone tap arrives as a burst of one and is ignored. Two taps 0.2 s apart fall
            // within the 0.3 s limit and scroll once, as do three in quick succession.
            if (Leaderboard* leaderboard = target.Get(); leaderboard && taps.size() > 1) {
                leaderboard->ScrollToPlayer();
            }
        })
        .AddTo(this);
}
