#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "engine/tween/TweenSettings.h"

namespace engine::test {

// A world stepped in whole frames, with the project's default ease restored after each test.
class TweenFixture : public testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void TearDown() override { TweenSettings::SetDefaultEase(Ease::OutQuad); }

    void Run(float seconds, float frame = kFrame) {
        for (int i = std::lround(seconds / frame); i > 0; --i) {
            world.Step(frame);
        }
    }

    World world;
};

}  // namespace engine::test
