/*
 * Covers the life of a tween: start, delay, loops, pause, completion, kill and the death of its
 * target. Most of the tests animate a plain float through a getter and a setter, which keeps the
 * expected numbers simple: with linear ease the value rises by 10 over the duration. Time passes
 * only when the world is stepped, so a test sets up its tweens, runs a known number of seconds and
 * then reads the value and the handle. A handle stays usable after its tween has ended and then
 * reports that it is inactive.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/Objects.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class TweenTest : public test::TweenFixture {
  protected:
    // A linear 0 to 10 tween of `value` over one second.
    Tween TweenValue(float duration = 1.0f) {
        // The getter supplies the start value and the setter receives the animated ones. Both
        // capture the fixture, which outlives the steps taken in the test body.
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, 10.0f, duration)
            .SetEase(Ease::Linear);
    }

    float value = 0.0f;
};

TEST_F(TweenTest, ReachesItsEndExactlyAndCompletesOnce) {
    int completions = 0;
    Tween tween = TweenValue().OnComplete([&] { ++completions; });
    Run(0.5f);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_TRUE(tween.IsPlaying());

    Run(0.5f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());

    // Overwrites the value after the end: a finished tween that still wrote would put it back to
    // 10.
    value = 3.0f;
    Run(0.5f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ZeroFrameTimesThatRoundDownStillFinishOnTheLastFrame) {
    TweenValue();
    Run(1.0f, 0.02f);  // 50 frames of 0.02f sum to just under one second
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadUnlessChanged) {
    // Made without SetEase on purpose, so it takes the default: OutQuad at half time is 0.75,
    // giving 7.5.
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f);
    Run(0.5f);
    EXPECT_NEAR(value, 7.5f, 1e-3f);

    // Changes a setting shared by the whole program; the fixture's TearDown puts it back for later
    // tests.
    TweenSettings::SetDefaultEase(Ease::Linear);
    float other = 0.0f;
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f);
    Run(0.5f);
    EXPECT_NEAR(other, 5.0f, 1e-3f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndIsNotCountedAsElapsed) {
    Tween tween = TweenValue().SetDelay(0.5f);
    value = 2.0f;  // read when the tween starts, after its delay
    Run(0.5f);
    EXPECT_NEAR(value, 2.0f, 1e-3f);
    Run(0.5f);
    // From 2 to 10, half a second after the delay: 2 + 0.5 * 8 = 6.
    EXPECT_NEAR(value, 6.0f, 1e-3f);
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-3f);
}

TEST_F(TweenTest, LoopTypesShapeEachCycle) {
    struct Case {
        LoopType type;
        int loops;
        float atOneAndAQuarter, atEnd;
    };
    // At 1.25 seconds the second cycle is a quarter through. Restart gives 2.5, Yoyo runs
    // backwards to 10 - 2.5 = 7.5, and Incremental adds to the first cycle's end, 10 + 2.5 = 12.5.
    // Two Yoyo cycles end back at 0, and three Incremental ones at 30.
    const Case cases[] = {
        {LoopType::Restart, 3, 2.5f, 10.0f},
        {LoopType::Yoyo, 2, 7.5f, 0.0f},
        {LoopType::Incremental, 3, 12.5f, 30.0f},
    };
    for (const auto& [type, loops, atOneAndAQuarter, atEnd] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        // The next tween reads its start from this value, so what the previous case left must be
        // cleared.
        value = 0.0f;
        int completions = 0;
        Tween tween = TweenValue().SetLoops(loops, type).OnComplete([&] { ++completions; });
        Run(1.25f, 0.05f);
        EXPECT_NEAR(value, atOneAndAQuarter, 1e-3f);
        EXPECT_EQ(tween.CompletedLoops(), 1);
        // Runs half a second past the end to show that nothing more is written and the callback
        // isn't repeated.
        Run(loops - 1.25f + 0.5f, 0.05f);
        EXPECT_NEAR(value, atEnd, 1e-4f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(tween.CompletedLoops(), loops);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndCrossSeveralCyclesInOneFrame) {
    int completions = 0;
    Tween tween = TweenValue(0.1f).SetLoops(-1).OnComplete([&] { ++completions; });
    // 10 seconds of 0.1 second cycles are 100 loops.
    Run(10.0f);
    tween.Complete();  // no end to jump to
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(tween.CompletedLoops(), 100);
    EXPECT_EQ(completions, 0);

    // A single frame of 0.25 seconds spans 2.5 cycles: two more loops are counted and the value is
    // halfway, at 5.
    world.Step(0.25f);
    EXPECT_EQ(tween.CompletedLoops(), 102);
    EXPECT_NEAR(value, 5.0f, 1e-2f);
}

TEST_F(TweenTest, KillStopsSilentlyUnlessAskedToComplete) {
    int completions = 0;
    Tween silent = TweenValue().OnComplete([&] { ++completions; });
    Run(0.5f);
    silent.Kill();
    Run(1.0f);
    // Kill leaves the value where it was and does not put it back to the start.
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_FALSE(silent.IsActive());
    EXPECT_EQ(completions, 0);

    // Starts from the 5 left by the killed tween and still ends at 10.
    Tween completing = TweenValue().OnComplete([&] { ++completions; });
    Run(0.5f);
    // With true, the tween jumps to its end and calls OnComplete before it goes.
    completing.Kill(true);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(completing.IsActive());
}

TEST_F(TweenTest, PausePlayAndRestart) {
    // Auto-kill is off because the handle is restarted after the tween has finished.
    Tween tween = TweenValue().SetAutoKill(false).Pause();
    Run(1.0f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());

    tween.Play();
    Run(0.25f);
    tween.Pause();
    Run(1.0f);
    // The second spent paused doesn't count; only the quarter second of play does.
    EXPECT_NEAR(value, 2.5f, 1e-3f);

    tween.Play();
    // 0.25 + 1.0 seconds is more than the duration, and the value stops at 10.
    Run(1.0f);
    EXPECT_EQ(value, 10.0f);
    // Without auto-kill a finished tween stays and can play again from its start.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    tween.Restart();
    // Restart writes the start value at once, before the next frame.
    EXPECT_EQ(value, 0.0f);
    Run(0.5f);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensButNotUnscaledOnes) {
    float unscaled = 0.0f;
    TweenValue();
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Run(0.5f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_NEAR(unscaled, 5.0f, 1e-3f);

    Time::SetTimeScale(0.5f);
    Run(0.5f);
    // Half a second at scale 0.5 is 0.25 seconds of game time, hence 2.5. The unscaled tween has
    // had its full second by now.
    EXPECT_NEAR(value, 2.5f, 1e-3f);
    EXPECT_EQ(unscaled, 10.0f);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnTheFirstFrame) {
    // Endless cycles of no length could never be counted, so the loop setting must not keep this
    // tween alive or add to the value.
    Tween tween = TweenValue(0.0f).SetLoops(-1, LoopType::Incremental);
    world.Step(kFrame);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ATweenStartedInACallbackBeginsNextFrame) {
    float second = 0.0f;
    Tween next;
    // The callback runs inside the frame that ends the first tween. The new tween must not use up
    // any of that frame, so `second` is still 0 afterwards.
    TweenValue(0.5f).OnComplete([&] {
        next = Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5f)
                   .SetEase(Ease::Linear);
    });
    Run(0.5f);
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_EQ(second, 0.0f);
    // 0.25 of 0.5 seconds is half of the way to 1.
    Run(0.25f);
    EXPECT_NEAR(second, 0.5f, 1e-3f);
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweensWithoutCallbacks) {
    GameObject* object = GameObject::Create("Mover");
    int callbacks = 0;
    Tween move = Tweens::Move(object->GetTransform(), {5, 0, 0}, 1.0f)
                     .OnUpdate([&] { ++callbacks; })
                     .OnComplete([&] { ++callbacks; });
    Run(0.5f);
    Destroy(object);
    world.Step(kFrame);  // the object goes at the end of this frame
    // Counted after the step in which the object goes, since updates up to that point are allowed.
    const int before = callbacks;
    Run(1.0f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(callbacks, before);
    // A handle to a killed tween ignores these calls; neither may bring the tween back.
    move.Complete();
    move.Restart();
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, KillByTargetTakesOnlyThatObjectsTweens) {
    Transform* a = GameObject::Create("A")->GetTransform();
    Transform* b = GameObject::Create("B")->GetTransform();
    Tween moveA = Tweens::Move(a, {1, 0, 0}, 1.0f);
    Tween scaleA = Tweens::LocalScale(a, {2, 2, 2}, 1.0f);
    Tween moveB = Tweens::Move(b, {1, 0, 0}, 1.0f);
    // SetTarget ties a plain value tween to `a`, so killing by target finds it as well as the two
    // transform tweens.
    Tween valueOfA = TweenValue().SetTarget(a);

    // Returns how many tweens were killed; true also moves them to their ends first.
    EXPECT_EQ(Tweens::Kill(a, true), 3);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_EQ(a->Position(), Vector3(1, 0, 0));
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(moveB.IsActive());
    EXPECT_EQ(Tweens::Kill(a), 0);
}

TEST_F(TweenTest, BadArgumentsLogAndGiveAnEmptyHandle) {
    ScopedLogCapture log;
    // The chained calls run on an empty handle and must do nothing, so callers needn't check
    // before they configure a tween.
    Tween none = Tweens::Move(nullptr, {1, 0, 0}, 1.0f).SetLoops(2).OnComplete([] {});
    PathTween shortPath =
        Tweens::Path(GameObject::Create("Path")->GetTransform(), {Vector3::Zero()}, 1.0f);
    shortPath.SetLookAt(0.01f);
    world.Step(kFrame);
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(shortPath);
    EXPECT_TRUE(log.Contains("Move tween needs a live transform; none was given"));
    EXPECT_TRUE(log.Contains("Path tween needs at least two points, got 1"));
}

}  // namespace
}  // namespace engine
