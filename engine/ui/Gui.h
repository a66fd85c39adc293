#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

// How an immediate-mode label is drawn; a font size of 0 is the window's default size.
struct GUIStyle {
    int fontSize = 0;
    Color textColor = Color::Black();
};

// One label of this frame. Its area is in screen pixels from the top-left corner, as
// immediate-mode interfaces measure.
struct GuiLabel {
    Rect area;
    std::string text;
    GUIStyle style;
};

// Immediate-mode labels for overlays such as debug statistics. A component submits its label in
// every frame it wants it shown, from Update or LateUpdate; the window draws the frame's labels
// over everything else after the frame, and they are dropped at the next frame's input phase.
// Without a window they are only kept.
class GUI {
  public:
    static void Label(Rect area, std::string text, GUIStyle style = {});
    // The labels submitted so far in this frame, in submission order.
    static const std::vector<GuiLabel>& Labels();
};

}  // namespace engine
