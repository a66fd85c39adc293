/*
 * Gives the math and physics tests tolerance-based checks for positions and rotations, whose
 * failure text shows the actual value, the expected one and the limit or angle between them.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::test {

inline testing::AssertionResult VectorNear(Vector3 actual, Vector3 expected,
                                           float tolerance = 1e-4f) {
    // A NaN distance compares false here, so it falls through to the failure instead of passing.
    if (Vector3::Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << actual << " is not within " << tolerance << " of " << expected;
}

// Same rotation, whichever sign the quaternions carry.
inline testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                             float toleranceDegrees = 0.01f) {
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= toleranceDegrees) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actual << " is " << angle << " degrees from " << expected;
}

}  // namespace engine::test
