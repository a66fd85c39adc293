/*
 * Implements the float comparisons as closed or open interval tests; a NaN operand makes each of
 * them return false.
 */
#include "library/MathExt.h"

#include <cmath>

namespace VarnLibrary {

bool MathExt::IsAboutEqualTo(float a, float val, float tolerance) {
    return std::abs(a - val) <= tolerance;
}

bool MathExt::IsInRange(float val, float min, float max) {
    return min <= val && val <= max;
}

bool MathExt::IsInRangeExclusive(float val, float min, float max) {
    return min < val && val < max;
}

}  // namespace VarnLibrary
