/*
 * Looks up the skin and trick configs by type and has each set itself up; a missing one is logged
 * and does not stop the other.
 */
#include "progression/Catalogues.h"

#include "core/ConfigLibrary.h"
#include "engine/log/Log.h"
#include "progression/SkinsConfig.h"
#include "progression/TricksConfig.h"

void ConfigureCatalogues() {
    if (auto skins = ConfigLibrary::GetConfigByType<SkinsConfig>()) {
        skins->ConfigureSkins();
    } else {
        engine::Log::Error("Start-up: no SkinsConfig in the ConfigLibrary; no skin is unlocked");
    }
    if (auto tricks = ConfigLibrary::GetConfigByType<TricksConfig>()) {
        tricks->ConfigureTricks();
    } else {
        engine::Log::Error("Start-up: no TricksConfig in the ConfigLibrary; no trick is unlocked");
    }
}
