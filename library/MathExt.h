#pragma once

namespace VarnLibrary {

// Comparisons of floats with a tolerance or a range.
class MathExt {
  public:
    MathExt() = delete;

    // |a - val| <= tolerance.
    static bool IsAboutEqualTo(float a, float val, float tolerance);
    // min <= val <= max.
    static bool IsInRange(float val, float min, float max);
    // min < val < max.
    static bool IsInRangeExclusive(float val, float min, float max);
};

}  // namespace VarnLibrary
