/*
 * Holds the render scale as a service of the current world, so each world has its own.
 */
#include "engine/render/RenderPipelineSettings.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct PipelineData {
    float renderScale = 1.0f;
};

PipelineData& Data() {
    return World::Current().Service<PipelineData>();
}

}  // namespace

float RenderPipelineSettings::RenderScale() {
    return Data().renderScale;
}

void RenderPipelineSettings::SetRenderScale(float scale) {
    // Comparisons with NaN are false, so a range check cannot be relied on to catch it; a scale of
    // 5 passes here and is stored as 2.
    if (std::isnan(scale)) {
        Log::Error("RenderPipelineSettings::SetRenderScale: the scale is not a number; keeping " +
                   std::to_string(RenderScale()));
        return;
    }
    Data().renderScale = Mathf::Clamp(scale, kMinRenderScale, kMaxRenderScale);
}

}  // namespace engine
