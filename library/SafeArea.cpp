/*
 * Converts the screen's safe area from pixels to anchor fractions and applies them to the chosen
 * rectangle.
 */
#include "library/SafeArea.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace VarnLibrary {

void SafeArea::Describe(engine::TypeDescription<SafeArea>& type) {
    type.Field("rect", &SafeArea::rect);
}

void SafeArea::ApplySafeArea() {
    engine::RectTransform* fitted = rect.Get();
    if (!fitted) {
        engine::Log::Warning("SafeArea on '" + Name() + "' has no rect to fit", Name());
        return;
    }
    const engine::Rect area = engine::Screen::SafeArea();
    const engine::Vector2 screen(static_cast<float>(engine::Screen::Width()),
                                 static_cast<float>(engine::Screen::Height()));
    const engine::Vector2 position(area.x, area.y);
    // On a 1000 x 2000 screen, an area at y 100 with height 1800 gives vertical anchors 0.05 and
    // 0.95. Only the anchors change; the rectangle's own offsets still apply on top.
    fitted->SetAnchorMin({position.x / screen.x, position.y / screen.y});
    fitted->SetAnchorMax(
        {(position.x + area.width) / screen.x, (position.y + area.height) / screen.y});
}

}  // namespace VarnLibrary
