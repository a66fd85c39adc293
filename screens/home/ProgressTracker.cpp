/*
 * Builds the row of level icons from the stored progress. Awake fetches the level selection
 * config, and Start triggers the first build. Each build clears the row, finds the block of ten
 * that holds the current level, and creates one ProgressIcon per level from the template.
 */
#include "screens/home/ProgressTracker.h"

#include <algorithm>

#include "core/ConfigLibrary.h"
#include "core/LevelSelectionConfig.h"
#include "core/PrefsManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "gameplay/LevelDatabase.h"
#include "screens/home/ProgressIcon.h"

using GameSystem::PrefsManager;

void ProgressTracker::Describe(engine::TypeDescription<ProgressTracker>& type) {
    type.Field("iconTemplate", &ProgressTracker::iconTemplate);
}

void ProgressTracker::Awake() {
    levelSelectionConfig = ConfigLibrary::GetConfigByType<LevelSelectionConfig>();
}

void ProgressTracker::Start() {
    UpdateTrackingProgress();
}

void ProgressTracker::UpdateTrackingProgress() {
    // Removes every child of this object, so nothing but icons should be placed under it. This
    // happens before the checks, so a failed build leaves no icons of older progress.
    for (engine::GameObject* icon : GetGameObject()->ChildObjects()) {
        engine::Destroy(icon);
    }
    const LevelSelectionConfig* config = levelSelectionConfig.get();
    if (!config || !iconTemplate) {
        engine::Log::Error("ProgressTracker: needs the LevelSelectionConfig and an iconTemplate",
                           Name());
        return;
    }
    // A negative count would match no level in the block, and no icon would be marked as current.
    const int completed = std::max(PrefsManager::LevelsCompleted(), 0);
    // Integer division rounds down to the block: 23 completed gives 20, so the icons cover levels
    // 20 to 29, with 20 to 22 done, 23 current and the rest ahead.
    const int blockStart = completed / kBlock * kBlock;
    for (int level = blockStart; level < blockStart + kBlock; ++level) {
        // The entry that level selection plays at this level, so the track follows the levels
        // beyond the end of the list too.
        const std::optional<int> entry = config->SelectionIndex(level, level);
        if (!entry) {
            // Without an entry to play the row ends here, keeping the icons made so far.
            return;
        }
        const auto& database = config->LevelSelectionList()[static_cast<std::size_t>(*entry)];
        engine::GameObject* object = engine::Instantiate(iconTemplate, GetTransform());
        auto* icon = object ? object->GetComponent<ProgressIcon>() : nullptr;
        if (!icon) {
            engine::Log::Error("ProgressTracker: the iconTemplate has no ProgressIcon at its root",
                               Name());
            if (object) {
                engine::Destroy(object);
            }
            // Later copies would come from the same template, so the build stops after one error.
            return;
        }
        // The type goes in before the status, because setting the status is what draws the
        // picture.
        icon->SetStageType(database ? database->DBLevelType() : LevelDatabase::LevelType::None);
        icon->SetStageStatus(level < completed    ? ProgressIcon::kDone
                             : level == completed ? ProgressIcon::kCurrent
                                                  : ProgressIcon::kAhead);
    }
}
