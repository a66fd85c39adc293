/*
 * Keeps the coin label in step with the wallet by counting from the shown number to the new
 * balance. Init starts a routine that waits for the wallet, and later balances arrive as
 * UpdatedWallet events. Both paths go through RollTo, and scoreRoutine holds whichever routine is
 * current.
 */
#include "screens/home/TopBarViewController.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/Wallet.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/Text.h"

void TopBarViewController::Describe(engine::TypeDescription<TopBarViewController>& type) {
    type.Inherit<UIController<TopBarView>>();
}

void TopBarViewController::Init() {
    UIController::Init();
    if (!view) {
        return;
    }
    view->Show();
    // Kept in the same handle as the rolls, so a balance event that arrives during the wait
    // replaces it.
    scoreRoutine = StartRoutine(ShowFirstBalance());
}

void TopBarViewController::SubscribeToGameEvents() {
    UIController::SubscribeToGameEvents();
    // Without its view the screen stays out of the game; the missing view is reported.
    if (!view) {
        return;
    }
    GameEvents::Receive<GameEvents::UpdatedWallet>()
        .Subscribe([this](const auto& evnt) { OnUpdateWallet(evnt); })
        .AddTo(this);
}

void TopBarViewController::OnUpdateWallet(const GameEvents::UpdatedWallet& evnt) {
    RollTo(evnt.Balance);
}

void TopBarViewController::RollTo(std::int64_t value) {
    // Two rolls at once would both write the label each frame, so the old one is stopped first.
    StopRoutine(scoreRoutine);
    scoreRoutine.Reset();
    scoreRoutine = StartRoutine(ScoreUpdateSequence(value));
}

engine::Routine TopBarViewController::ShowFirstBalance() {
    // Start-up initialises the wallet after the controllers.
    while (!Wallet::Instance()) {
        co_await engine::NextFrame();
    }
    RollTo(Wallet::Instance()->Balance());
}

engine::Routine TopBarViewController::ScoreUpdateSequence(std::int64_t value) {
    engine::Text* label = view ? view->GemText() : nullptr;
    if (!label) {
        engine::Log::Error("TopBarViewController: the top bar has no gemText", Name());
        co_return;
    }
    // The label can disappear between frames, so the loop tests a handle instead of relying on the
    // raw pointer.
    const engine::Handle<engine::Text> gemText(label);
    // Starts from the text on screen, so a roll that was interrupted continues without a jump.
    const std::int64_t start = ShownNumber();
    float elapsed = 0.0f;
    while (elapsed / kRollSeconds <= 1.0f && gemText) {
        elapsed += engine::Time::DeltaTime();
        // The last step usually overshoots the duration, and the clamp makes it land on the
        // balance. From 100 to 200, 0.125 seconds give t = 0.5 and the label shows 150.
        const double t = std::min(elapsed / kRollSeconds, 1.0f);
        // In doubles, so that any 32-bit balance is reached exactly.
        gemText->SetText(
            std::to_string(static_cast<std::int64_t>(std::nearbyint(start + (value - start) * t))));
        co_await engine::NextFrame();
    }
}

std::int64_t TopBarViewController::ShownNumber() const {
    const std::string& text = view->GemText()->GetText();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed: "1,250" parses as 1 but stops at the comma, so it is
    // refused, as is an empty label.
    if (error != std::errc() || end != text.data() + text.size()) {
        // A label that does not hold a number would stop every roll; count from zero instead.
        engine::Log::Warning("TopBarViewController: the coin label '" + text +
                                 "' is not a whole number; rolling from 0",
                             Name());
        return 0;
    }
    return number;
}
