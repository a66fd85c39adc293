/*
 * Picks a scale for an interface element from a table keyed by screen shape and writes it to the
 * transform. The shape comes from ResolutionManager, or from forcedRatio when forceRatio is set.
 */
#include "library/ResolutionScaler.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "library/ResolutionManager.h"

namespace VarnLibrary {

void ScaleByAspectRatio::Describe(engine::TypeDescription<ScaleByAspectRatio>& type) {
    type.Field("ratio", &ScaleByAspectRatio::ratio)
        .Field("scale", &ScaleByAspectRatio::scale)
        .Field("portraitScale", &ScaleByAspectRatio::portraitScale);
}

void ResolutionScaler::Describe(engine::TypeDescription<ResolutionScaler>& type) {
    type.Field("scalesByRatio", &ResolutionScaler::scalesByRatio)
        .Field("forceRatio", &ResolutionScaler::forceRatio)
        .Field("forcedRatio", &ResolutionScaler::forcedRatio)
        .Field("isPortrait", &ResolutionScaler::isPortrait);
}

void ResolutionScaler::Scale() {
    if (!GetComponent<engine::RectTransform>()) {
        engine::Log::Warning("ResolutionScaler is applied to '" + Name() +
                                 "', which has no RectTransform; no scale is applied",
                             Name());
        return;
    }
    // With forceRatio set the screen is not consulted at all. Otherwise 1920 x 1080 gives about
    // 1.78 and 1080 x 1920 about 0.56, and both are classed as _16x9.
    const AspectRatio ratio = forceRatio ? forcedRatio : ResolutionManager::CurrentAspectRatio();
    const auto entry = std::ranges::find(scalesByRatio, ratio, &ScaleByAspectRatio::ratio);
    if (entry == scalesByRatio.end()) {
        engine::Log::Warning("ResolutionScaler on '" + Name() + "' has no scale for aspect ratio " +
                                 ToString(ratio) + "; the scale stays as it is",
                             Name());
        return;
    }
    // The class does not tell the orientation, so isPortrait decides it. The scale is replaced,
    // not multiplied, so repeated calls do not build up.
    GetTransform()->SetLocalScale(isPortrait ? entry->portraitScale : entry->scale);
}

}  // namespace VarnLibrary
