/*
 * Runs the in-game HUD from game events. A press on a move button publishes its index and locks
 * all the buttons, while the onboarding events hide them and bring them back one by one. Reactions
 * and the multiplier bar are timed routines whose handles are kept, so a new event replaces the
 * one still running. The tap prompt is handled apart from the rest: it appears on the final jump
 * and fades when the activity is satisfied.
 */
#include "screens/hud/GameViewController.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/Stage.h"

namespace {

// Grades run from 0 to 3 and index the reactions list directly.
constexpr int kReactionCount = 4;

// Accepts null, so callers can pass an animator lookup straight in and a widget without one simply
// does not animate.
void Play(engine::Animator* animator, std::string_view state) {
    if (animator) {
        animator->Play(state);
    }
}

}  // namespace

void GameViewController::Describe(engine::TypeDescription<GameViewController>& type) {
    type.Inherit<UIController<GameView>>().Field("reactions", &GameViewController::reactions);
}

void GameViewController::Init() {
    UIController::Init();
    if (!view) {
        return;
    }
    // Only reports the short list. The HUD still works, and a grade without a word is reported
    // again when it comes up.
    if (reactions.size() < kReactionCount) {
        engine::Log::Error(fmt::format("GameViewController: reactions holds {} words, one for each "
                                       "of the {} grades is needed",
                                       reactions.size(), kReactionCount),
                           Name());
    }
    SetupButtons();
}

void GameViewController::SetupButtons() {
    // The listeners hold a handle instead of this, so a press after the controller is gone does
    // not reach a dead object.
    const engine::Handle<GameViewController> self(this);
    const std::vector<engine::Handle<engine::Button>>& buttons = view->FigureBtns();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* button = buttons[i].Get();
        if (!button) {
            engine::Log::Error(fmt::format("GameViewController: figureBtns {} is not set", i),
                               Name());
            // The remaining buttons are still wired, and they keep their own positions as move
            // numbers.
            continue;
        }
        const int index = static_cast<int>(i);
        button->OnClick().AddListener([self, index] {
            // The move is announced first and the lock follows, so one press sends one move. The
            // lock covers all buttons, not just the pressed one.
            GameEvents::Publish(GameEvents::ButtonPressed{index});
            if (GameViewController* controller = self.Get()) {
                controller->SetInteractableButtons(false);
            }
        });
    }
}

void GameViewController::SubscribeToGameEvents() {
    UIController::SubscribeToGameEvents();
    // Without its view the screen stays out of the game; the missing view is reported.
    if (!view) {
        return;
    }
    GameEvents::Receive<GameEvents::OBSetup>()
        .Subscribe([this](const auto&) { OnOBSetUp(); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::ActivityStart>()
        .Subscribe([this](const auto&) { OnActivityStart(); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::OBTriggerReached>()
        .Subscribe([this](const auto& evnt) { OnOBTriggerreached(evnt); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::FinishLineReached>()
        .Subscribe([this](const auto&) { OnFinishLineReached(); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::ShowReaction>()
        .Subscribe([this](const auto& evnt) { ShowReaction(evnt); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::UpdateMultPointsBar>()
        .Subscribe([this](const auto& evnt) { OnBarUpdate(evnt); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::ActivitySatisfied>()
        .Subscribe([this](const auto&) { OnReachedEndPoint(); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::OnFinalJump>()
        .Subscribe([this](const auto&) { OnJumpMade(); })
        .AddTo(this);
}

// Single point of lookup for the move buttons. It returns null for a missing view, an index out of
// range or an empty handle, and its callers then do nothing.
engine::Button* GameViewController::FigureButton(int index) const {
    if (!view) {
        return nullptr;
    }
    const auto& buttons = view->FigureBtns();
    // With three buttons the valid indices are 0 to 2, so 3 is reported. The size is cast to int
    // to keep the comparison signed.
    if (index < 0 || index >= static_cast<int>(buttons.size())) {
        engine::Log::Error(fmt::format("GameViewController: there is no move button {} (the HUD "
                                       "has {})",
                                       index, buttons.size()),
                           Name());
        return nullptr;
    }
    return buttons[static_cast<std::size_t>(index)].Get();
}

// Decides whether the button reacts to presses. Whether it is on screen at all is up to
// EnableButton, and the two states are independent.
void GameViewController::SetInteractableButton(int index, bool state) {
    if (engine::Button* button = FigureButton(index)) {
        button->SetInteractable(state);
    }
}

void GameViewController::SetInteractableButtons(bool state) {
    // Without a view the count is 0 and the loop does nothing, which avoids an error for each
    // index.
    const int count = view ? static_cast<int>(view->FigureBtns().size()) : 0;
    for (int i = 0; i < count; ++i) {
        SetInteractableButton(i, state);
    }
}

void GameViewController::EnableButton(int index, bool state) {
    if (engine::Button* button = FigureButton(index)) {
        button->GetGameObject()->SetActive(state);
    }
}

void GameViewController::EnableButtons(bool state) {
    const int count = view ? static_cast<int>(view->FigureBtns().size()) : 0;
    for (int i = 0; i < count; ++i) {
        EnableButton(i, state);
    }
}

void GameViewController::OnOBSetUp() {
    // Takes the buttons off the screen altogether. OnOBTriggerreached brings them back one at a
    // time.
    EnableButtons(false);
}

void GameViewController::OnActivityStart() {
    view->Show();
    // The onboarding level unlocks each button as its move is taught.
    if (const Stage* stage = engine::FindObjectOfType<Stage>(); stage && stage->HasOnboarding()) {
        SetInteractableButtons(false);
    }
}

void GameViewController::OnOBTriggerreached(const GameEvents::OBTriggerReached& evnt) {
    // Locks everything before opening the one move being taught. Buttons from earlier triggers
    // stay visible but cannot be pressed.
    SetInteractableButtons(false);
    // Both calls are needed: the setup switched the object off, and the start of the level made
    // the button unresponsive.
    EnableButton(evnt.Index, true);
    SetInteractableButton(evnt.Index, true);
}

void GameViewController::OnFinishLineReached() {
    view->Hide();
    // The buttons are locked as well as hidden, so they are still locked if the view is shown
    // again.
    SetInteractableButtons(false);
}

void GameViewController::ShowReaction(const GameEvents::ShowReaction& evnt) {
    engine::Text* word = view->ReactionTxt();
    // The index is checked against the list's real size, not kReactionCount, because a short list
    // is reported in Init but not refused.
    if (evnt.index < 0 || evnt.index >= static_cast<int>(reactions.size()) || !word) {
        engine::Log::Error(
            fmt::format("GameViewController: no reaction word for grade {}", evnt.index), Name());
        return;
    }
    word->SetText(reactions[static_cast<std::size_t>(evnt.index)]);
    // Grade 0 is set apart: it adds the camera flash here and a different word animation in
    // ReactionSequence.
    if (evnt.index == 0) {
        Play(view->CameraFlashAnim(), "CameraFlash");
    }
    // Without this, the earlier routine would reach the end of its wait and switch off the new
    // word too soon.
    StopRoutine(reactRoutine);
    reactRoutine = StartRoutine(ReactionSequence(evnt.index));
}

engine::Routine GameViewController::ReactionSequence(int index) {
    // Held as a handle because the word may be destroyed during the wait below. It is looked up
    // again before it is hidden.
    const engine::Handle<engine::Text> word(view->ReactionTxt());
    // A finished sequence leaves the object switched off, so each one has to switch it on again.
    word->GetGameObject()->SetActive(true);
    Play(word->GetComponent<engine::Animator>(), index == 0 ? "ScaleUp" : "FadeIn");
    co_await engine::WaitSeconds{kReactionSeconds};
    if (engine::Text* shown = word.Get()) {
        shown->GetGameObject()->SetActive(false);
    }
}

void GameViewController::OnBarUpdate(const GameEvents::UpdateMultPointsBar& evnt) {
    // A stage without end points would give a maximum of 0: the bar then stays empty.
    const float target = evnt.MaxValue > 0
                             ? static_cast<float>(evnt.Value) / static_cast<float>(evnt.MaxValue)
                             : 0.0f;
    // Only one routine may move the bar, otherwise the old and new targets would pull it back and
    // forth each frame.
    StopRoutine(fillRoutine);
    fillRoutine.Reset();
    fillRoutine = StartRoutine(FillSequence(target));
}

engine::Routine GameViewController::FillSequence(float target) {
    const engine::Handle<engine::Image> bar(view->BarImg());
    // The error is raised when the first bar update arrives, since Init does not check for the
    // image.
    if (!bar) {
        engine::Log::Error("GameViewController: the HUD has no barImg", Name());
        co_return;
    }
    // From wherever the bar is now, so a quick second update carries on from the first.
    const float start = bar->FillAmount();
    float elapsed = 0.0f;
    // The bar is tested again on every pass because it can vanish between frames. The time is
    // added before the fill is set, so the bar already moves in the first pass.
    while (elapsed / kBarSeconds <= 1.0f && bar) {
        elapsed += engine::Time::DeltaTime();
        // Starting at 0.25 with a target of 0.75, the bar stands at 0.5 when half of kBarSeconds
        // has passed.
        bar->SetFillAmount(engine::Mathf::Lerp(start, target, elapsed / kBarSeconds));
        co_await engine::NextFrame();
    }
}

void GameViewController::OnReachedEndPoint() {
    if (engine::Text* prompt = view->TapTxt()) {
        // Only plays the fade. The prompt's object stays active, as nothing here switches it off.
        Play(prompt->GetComponent<engine::Animator>(), "TapTextFadeOut");
    }
}

void GameViewController::OnJumpMade() {
    if (engine::Text* prompt = view->TapTxt()) {
        // Activates the prompt's own object and leaves the view alone, so it does not depend on
        // the HUD being shown.
        prompt->GetGameObject()->SetActive(true);
    }
}
