/*
 * Keeps the quality level names, the level in use and the vertical sync count as a service of the
 * current world, so each call acts on whichever world is current. Both setters that touch the
 * level keep it a valid index into the names.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/loop/World.h"

namespace engine {
namespace {

struct QualityData {
    std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    int level = 5;
    int vSyncCount = 0;
};

QualityData& Data() {
    return World::Current().Service<QualityData>();
}

// Never below 0, because SetNames refuses an empty list; the clamp in SetQualityLevel relies on
// that.
int HighestLevel(const QualityData& data) {
    return static_cast<int>(data.names.size()) - 1;
}

}  // namespace

const std::vector<std::string>& QualitySettings::Names() {
    return Data().names;
}

void QualitySettings::SetNames(std::vector<std::string> names) {
    if (names.empty()) {
        Log::Error("QualitySettings::SetNames: a project needs at least one quality level");
        return;
    }
    QualityData& data = Data();
    data.names = std::move(names);
    // Shrinking to three names turns level 5 into 2; a level that still fits is kept, even if its
    // name changed.
    data.level = std::min(data.level, HighestLevel(data));
}

int QualitySettings::QualityLevel() {
    return Data().level;
}

void QualitySettings::SetQualityLevel(int level) {
    QualityData& data = Data();
    const int clamped = std::clamp(level, 0, HighestLevel(data));
    if (clamped != level) {
        Log::Warning(fmt::format("Quality level {} is outside 0..{}; using {}", level,
                                 HighestLevel(data), clamped));
    }
    data.level = clamped;
}

int QualitySettings::VSyncCount() {
    return Data().vSyncCount;
}
void QualitySettings::SetVSyncCount(int count) {
    Data().vSyncCount = std::clamp(count, 0, 4);
}

}  // namespace engine
