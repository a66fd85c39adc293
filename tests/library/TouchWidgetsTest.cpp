/*
 * Checks an on-screen joystick fed by a touch pad, and a listener for presses on a single element,
 * by moving a simulated pointer through a UI scene. StickScene builds the pad and the stick and
 * writes the stick's events to a journal as short texts. Pointer calls such as Down, Move and Up
 * run a frame themselves, so each adds the reports of that frame. Tests compare the journal with
 * the expected order and read the knob, direction and stick position directly.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/Handle.h"
#include "engine/scene/Objects.h"
#include "library/OnscreenJoyStick.h"
#include "library/PointerListener.h"
#include "library/UITouchTracker.h"
#include "tests/engine/ui/UiScene.h"

namespace VarnLibrary {
namespace {

using engine::Vector2;
using Journal = std::vector<std::string>;

// The two colours differ only in alpha, which is enough to tell from the knob's image whether the
// stick is held.
constexpr engine::Color kIdle{1.0f, 1.0f, 1.0f, 0.3f};
constexpr engine::Color kHeld{1.0f, 1.0f, 1.0f, 0.9f};

// A touch pad over the lower half of the screen and a stick of radius 100 centred at (300, 300).
struct StickScene {
    StickScene() {
        tracker = scene.Element("Pad", {0, 0, 1080, 960})->AddComponent<UITouchTracker>();
    }

    template <class Configure>
    OnscreenJoyStick* CreateStick(Configure configure) {
        engine::GameObject* base = StickPart("Stick", scene.CanvasObject(), {0, 0}, 200);
        engine::GameObject* knob = StickPart("Knob", base, {0.5f, 0.5f}, 80);
        // The object is off while the component is added and filled in, so that switching it on at
        // the end is the first time the stick runs with its references and the caller's settings
        // in place. Fields set by configure override those set here.
        base->SetActive(false);
        OnscreenJoyStick* stick = base->AddComponent<OnscreenJoyStick>();
        stick->touchTracker = tracker;
        stick->knob = knob->GetComponent<engine::RectTransform>();
        stick->rectTrans = base->GetComponent<engine::RectTransform>();
        stick->noInput = kIdle;
        stick->input = kHeld;
        // The base is anchored to the canvas corner at (0, 0), so this is also its position on the
        // screen.
        base->GetComponent<engine::RectTransform>()->SetAnchoredPosition({300, 300});
        configure(*stick);
        base->SetActive(true);
        stick->OnJoyStickMoved().AddListener([this](Vector2 direction, float strength) {
            journal.push_back(fmt::format("moved {} {:.1f}", Text(direction), strength));
        });
        stick->OnTap().AddListener([this](Vector2) { journal.push_back("tap"); });
        stick->OnDoubleTapped().AddListener([this] { journal.push_back("double"); });
        stick->OnReleaseTap().AddListener([this] { journal.push_back("release"); });
        return stick;
    }
    OnscreenJoyStick* CreateStick() {
        return CreateStick([](OnscreenJoyStick&) {});
    }

    static Vector2 KnobOf(const OnscreenJoyStick* stick) { return stick->knob->AnchoredPosition(); }
    static std::string Text(Vector2 v) {
        // The casts drop fractions, so a diagonal direction of about (0.7, 0.7) would read as
        // (0,0). Journal texts are therefore only useful for directions along an axis.
        return fmt::format("({},{})", static_cast<int>(v.x), static_cast<int>(v.y));
    }
    // The pointer goes down and stays down for the frame.
    void Hold(Vector2 position) { scene.Down(position); }

    engine::test::UiScene scene;
    UITouchTracker* tracker = nullptr;
    Journal journal;

    static engine::GameObject* StickPart(const std::string& name, engine::GameObject* parent,
                                         Vector2 anchor, float size) {
        engine::GameObject* part = engine::GameObject::Create(name);
        part->GetTransform()->SetParent(parent->GetTransform(), false);
        engine::Image* image = part->AddComponent<engine::Image>();
        // Keeps the images out of hit testing, so a press on the stick reaches the pad.
        image->SetRaycastTarget(false);
        // Fetched rather than added, because the object already has one once the image is there.
        engine::RectTransform* rect = part->GetComponent<engine::RectTransform>();
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetSizeDelta({size, size});
        rect->SetAnchoredPosition(Vector2::Zero());
        return part;
    }
};

class JoyStick : public ::testing::Test, protected StickScene {};

TEST_F(JoyStick, AHoldReportsTheDirectionAndACappedStrengthEveryFrame) {
    OnscreenJoyStick* stick = CreateStick();
    scene.Step();
    EXPECT_EQ(stick->knob->GetComponent<engine::Image>()->Color(), kIdle);

    Hold({350, 300});
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_EQ(stick->Direction(), Vector2(1, 0));
    // The finger is 50 from the centre of a stick with radius 100, which is 0.5 before the cap.
    EXPECT_FLOAT_EQ(stick->Percentage(), 0.4f) << "half the radius, capped at maxMagnitude";
    EXPECT_EQ(KnobOf(stick), Vector2(50, 0));
    EXPECT_EQ(stick->knob->GetComponent<engine::Image>()->Color(), kHeld);
    scene.Step();
    // The press frame reports the tap first and then the movement. The extra frame reports the
    // movement again although the finger did not move.
    EXPECT_EQ(journal, (Journal{"tap", "moved (1,0) 0.4", "moved (1,0) 0.4"}));

    journal.clear();
    scene.Move({550, 300});
    EXPECT_EQ(KnobOf(stick), Vector2(100, 0)) << "the knob stops at the rim";
    EXPECT_EQ(stick->Direction(), Vector2(1, 0));
    // The offset is now (0, -150), which is shortened to the radius of 100 without changing its
    // direction.
    scene.Move({300, 150});
    EXPECT_EQ(KnobOf(stick), Vector2(0, -100));
    EXPECT_EQ(stick->Direction(), Vector2(0, -1));
    EXPECT_FLOAT_EQ(stick->Percentage(), 0.4f);

    scene.Up({300, 150});
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(KnobOf(stick), Vector2::Zero());
    EXPECT_EQ(stick->knob->GetComponent<engine::Image>()->Color(), kIdle);
    // A release ends with one report of zero strength, so a listener that only follows movement
    // also learns that it has to stop.
    EXPECT_EQ(journal,
              (Journal{"moved (1,0) 0.4", "moved (0,-1) 0.4", "release", "moved (0,0) 0.0"}));
}

TEST_F(JoyStick, APressWithinATimeOfTheLastIsADoubleTapAndNothingElse) {
    CreateStick();
    // Presses 0.2 s apart, then one after a pause; the first comes right at the start.
    const int framesBefore[] = {0, 12, 12, 30};
    for (const int frames : framesBefore) {
        // The up frame of one tap and the down frame of the next also count, so two frames are
        // taken off: 12 frames between presses, or 0.2 s, need 10 steps here. The first entry is 0
        // and would go negative without the check.
        scene.Step(frames - 2 > 0 ? frames - 2 : 0);
        scene.Tap({300, 300});
    }
    // Frames with the finger down add movement entries, which would obscure the order of the taps.
    std::erase_if(journal, [](const std::string& entry) { return entry.starts_with("moved"); });
    // The third press is a double tap as well, so a double tap does not reset the timing. The
    // fourth comes 0.5 s after the third and is a plain tap again.
    EXPECT_EQ(journal, (Journal{"tap", "release", "double", "release", "double", "release", "tap",
                                "release"}));
}

TEST(JoyStickDeadZone, SlidingBackIntoItKeepsTheDirectionOnlyWhenSmooth) {
    struct Case {
        bool dragSmooth;
        Vector2 direction;
        float percentage;
    };
    // The finger first moves 50 to the right and then to 20 below the centre, which is 0.2 of the
    // radius and inside the dead zone of 0.3. When smooth, the direction still turns to (0, -1)
    // and the strength stays at 0.4. Otherwise both fall to zero.
    for (const Case c : {Case{true, {0, -1}, 0.4f}, Case{false, {0, 0}, 0.0f}}) {
        SCOPED_TRACE(c.dragSmooth ? "smooth" : "direct");
        StickScene fresh;
        OnscreenJoyStick* stick = fresh.CreateStick([&](OnscreenJoyStick& configured) {
            configured.deadZone = 0.3f;
            configured.dragSmooth = c.dragSmooth;
        });
        fresh.Hold({350, 300});
        fresh.scene.Move({300, 280});
        EXPECT_EQ(stick->Direction(), c.direction);
        EXPECT_FLOAT_EQ(stick->Percentage(), c.percentage);
    }
}

TEST_F(JoyStick, AReleaseWithoutAPressDoesNothing) {
    OnscreenJoyStick* stick =
        CreateStick([](OnscreenJoyStick& configured) { configured.resetOnRelease = true; });
    scene.Step();
    // Raised on the pad directly, as the simulated pointer could not release without a press.
    // Neither this nor Deactivate may report a release or a movement.
    tracker->TouchUp().Invoke({300, 300});
    stick->Deactivate();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(stick->GetGameObject()->ActiveSelf());
    // Deactivate switches off the pad together with the stick.
    EXPECT_FALSE(tracker->GetGameObject()->ActiveSelf());
}

TEST_F(JoyStick, TheStickFollowsTheFingerInsideItsAreaAndReturnsOnRelease) {
    OnscreenJoyStick* stick = CreateStick([](OnscreenJoyStick& configured) {
        configured.moveOnTouch = true;
        configured.moveOnDrag = true;
        configured.resetOnRelease = true;
    });
    scene.Step();
    // The press is well outside the stick's radius but on the pad, so the stick jumps to the
    // finger.
    Hold({600, 500});
    EXPECT_EQ(stick->GetTransform()->Position(), engine::Vector3(600, 500, 0));

    scene.Move({800, 700});
    EXPECT_EQ(stick->GetTransform()->Position(), engine::Vector3(800, 700, 0));
    EXPECT_EQ(KnobOf(stick), Vector2::Zero()) << "a direct follow recentres the knob";
    // The pad ends at a height of 960, so this finger position is outside it. The stick stays
    // where it was and measures from there, which gives straight up.
    scene.Move({800, 1500});
    EXPECT_EQ(stick->GetTransform()->Position(), engine::Vector3(800, 700, 0))
        << "outside the pad the stick stays";
    EXPECT_EQ(stick->Direction(), Vector2(0, 1));

    scene.Up({800, 1500});
    EXPECT_EQ(stick->GetTransform()->Position(), engine::Vector3(300, 300, 0));
}

TEST_F(JoyStick, ASecondStickDestroysItselfWhileTheFirstLives) {
    OnscreenJoyStick* first = CreateStick();
    // The second stick gets no pad, knob or other references, so it has to give way before it
    // needs them. The handle shows afterwards that its whole object is gone.
    engine::Handle<engine::GameObject> second = engine::GameObject::Create("Second");
    second->AddComponent<OnscreenJoyStick>();
    scene.Step();
    EXPECT_EQ(OnscreenJoyStick::Instance(), first);
    EXPECT_FALSE(second);

    engine::Destroy(first->GetGameObject());
    // The destruction takes effect during this frame, and the shared instance must be cleared with
    // it.
    scene.Step();
    EXPECT_EQ(OnscreenJoyStick::Instance(), nullptr);
    // The pad outlives the stick, so a listener left behind would be called on a destroyed object.
    tracker->TouchDown().Invoke({300, 300});
    EXPECT_TRUE(journal.empty()) << "a destroyed stick no longer listens to the pad";
}

// An exit is reported once per hold, whichever way it ends. A plain release gives "up" and then
// "exit" although the pointer is still over the element. After sliding off, "exit" has already
// been sent and the later release adds nothing. An element that is not interactable still reports
// the exit, but neither down nor up.
TEST(PointerListener, ReportsDownUpAndExitOncePerHold) {
    struct Case {
        const char* name;
        bool interactable;
        bool slideOff;
        Journal expected;
    };
    const Case cases[] = {
        {"press and release", true, false, {"down", "up", "exit"}},
        {"slide off, then release", true, true, {"down", "exit"}},
        {"not interactable", false, false, {"exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::test::UiScene scene;
        PointerListener* listener =
            scene.Element("Hold", {100, 100, 200, 200})->AddComponent<PointerListener>();
        listener->SetInteractable(c.interactable);
        Journal journal;
        listener->OnPointerDownEvent().AddListener([&] { journal.push_back("down"); });
        listener->OnPointerUpEvent().AddListener([&] { journal.push_back("up"); });
        listener->OnPointerExitEvent().AddListener([&] { journal.push_back("exit"); });

        scene.Down({150, 150});
        if (c.slideOff) {
            scene.Move({900, 900});
        }
        // The release happens where the pointer already is, so it does not bring a move of its
        // own.
        scene.Up(c.slideOff ? Vector2(900, 900) : Vector2(150, 150));
        EXPECT_EQ(journal, c.expected);
    }
}

}  // namespace
}  // namespace VarnLibrary
