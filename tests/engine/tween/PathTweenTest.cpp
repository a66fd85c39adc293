/*
 * Moves a transform along paths by stepping the fixture's world, then checks the sampled positions
 * and facings. Two tests share a closed loop round a square, whose equal sides make the expected
 * time at a corner easy to work out; the third uses an open path with unequal segments. Linear
 * ease is set throughout, because the default ease would change the speed along the path and spoil
 * the timing sums.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/math/MathAssertions.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using test::VectorNear;

class PathTweenTest : public test::TweenFixture {
  protected:
    // A loop round a 10 by 10 square, timed at five seconds per point.
    PathTween RinkLoop() {
        // Four corners divided by 0.2 corners per second give 20 seconds for the whole loop.
        return Tweens::Path(transform, corners, static_cast<float>(corners.size()) / 0.2f,
                            PathType::CatmullRom, true, 20);
    }

    const std::vector<Vector3> corners = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    // The world in the base fixture is constructed before this initialiser runs, so the object is
    // created while a world exists.
    Transform* transform = GameObject::Create("Skater")->GetTransform();
};

TEST_F(PathTweenTest, FourPointLoopTakesTwentySecondsAtConstantSpeedAndLoopsForever) {
    // This start lies off the path, so a paused tween that moved the transform at all would show
    // up below.
    transform->SetPosition({-5, 0, 0});
    Tween loop = RinkLoop()
                     .SetLookAt(0.01f)
                     .SetEase(Ease::Linear)
                     .SetAutoKill(false)
                     .SetLoops(-1, LoopType::Restart)
                     .Pause();
    EXPECT_FLOAT_EQ(loop.Duration(), 20.0f);
    Run(1.0f);
    EXPECT_EQ(transform->Position(), Vector3(-5, 0, 0));

    loop.Play();
    std::vector<float> steps;
    // Playing starts the path at its first corner, not where the transform stood, so the first
    // step is measured from there.
    Vector3 previous = corners[0];
    // 1200 frames of 1/60 second are 20 seconds, exactly one loop.
    for (int frame = 1; frame <= 1200; ++frame) {
        world.Step(kFrame);
        steps.push_back(Vector3::Distance(previous, transform->Position()));
        previous = transform->Position();
        if (frame == 300 || frame == 600) {
            // By symmetry, a quarter and a half of the length fall on the corners.
            EXPECT_TRUE(VectorNear(transform->Position(), corners[frame / 300], 1e-2f));
        }
    }
    EXPECT_TRUE(VectorNear(transform->Position(), corners[0], 1e-3f));
    EXPECT_EQ(loop.CompletedLoops(), 1);

    // Equal frame times must give nearly equal distances, even where the curve bends; the longest
    // and shortest step may differ by 1 percent.
    const auto [shortest, longest] = std::minmax_element(steps.begin(), steps.end());
    EXPECT_LT(*longest - *shortest, 0.01f * *longest);

    // 20 + 45 = 65 seconds, or 3.25 loops, so three are complete and the fourth is under way.
    Run(45.0f);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_EQ(loop.CompletedLoops(), 3);
}

TEST_F(PathTweenTest, FacesThePointALittleAheadWithTheGivenForwardAxis) {
    struct Case {
        Vector3 forwardAxis;
        Vector3 (Transform::*facing)() const;
    };
    const Case cases[] = {{Vector3::Forward(), &Transform::Forward},
                          {Vector3::Right(), &Transform::Right}};
    // A hundredth of the 20-second loop is 0.2 seconds, 12 frames.
    constexpr int kFramesAhead = 12;
    for (const auto& [forwardAxis, facing] : cases) {
        SCOPED_TRACE(forwardAxis);
        // Each case starts its own loop on the shared transform; the Kill at the end of the case
        // keeps it from competing with the next one.
        Tween loop = RinkLoop().SetLookAt(0.01f, forwardAxis).SetEase(Ease::Linear);
        std::vector<Vector3> positions;
        std::vector<Vector3> facings;
        // 1000 frames are about 16.7 seconds, less than one loop, so the samples don't wrap round.
        for (int frame = 0; frame < 1000; ++frame) {
            world.Step(kFrame);
            positions.push_back(transform->Position());
            facings.push_back((transform->*facing)());
            // Turning to follow the path must not tilt or roll the transform.
            ASSERT_TRUE(VectorNear(transform->Up(), Vector3::Up(), 1e-3f)) << frame;
        }
        // Stops 12 frames early, since the last samples have no later position to compare with.
        for (std::size_t frame = 0; frame + kFramesAhead < positions.size(); ++frame) {
            // The direction to where the transform really was 12 frames later stands in for the
            // look-ahead point.
            const Vector3 ahead = positions[frame + kFramesAhead] - positions[frame];
            ASSERT_LT(Vector3::Angle(facings[frame], ahead), 0.5f) << frame;
        }
        loop.Kill();
    }
}

TEST_F(PathTweenTest, PositionsFollowTheArcLength) {
    // Straight segments of lengths 1 and 3: half the length is one unit into the second.
    Tween path =
        Tweens::Path(transform, {{0, 0, 0}, {1, 0, 0}, {1, 0, 3}}, 1.0f, PathType::Linear, false)
            .SetEase(Ease::Linear);
    // The total length is 4, so half the time covers 2 units: 1 along the first segment and 1
    // along the second. Splitting the time evenly by segment would stop at the corner instead.
    Run(0.5f);
    EXPECT_TRUE(VectorNear(transform->Position(), {1, 0, 1}, 1e-3f));
    Run(0.5f);
    EXPECT_EQ(transform->Position(), Vector3(1, 0, 3));
    EXPECT_FALSE(path.IsActive());
}

}  // namespace
}  // namespace engine
