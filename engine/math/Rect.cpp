/*
 * Half-open containment, area overlap and two-decimal text output for axis-aligned rectangles.
 */
#include "engine/math/Rect.h"

#include <ostream>

#include <fmt/format.h>

namespace engine {

bool Rect::Contains(Vector2 point) const {
    // With a zero or negative width or height no point can pass, since XMax is then not above
    // XMin.
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
           other.YMin() < YMax();
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.x, rect.y,
                              rect.width, rect.height);
}

}  // namespace engine
