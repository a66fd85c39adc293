#include "core/ConfigLibrary.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"

void ConfigLibrary::Describe(engine::TypeDescription<ConfigLibrary>& type) {
    type.Field("mainConfigs", &ConfigLibrary::mainConfigs)
        .Field("testConfigs", &ConfigLibrary::testConfigs);
}

void ConfigLibrary::Init() {
    InitializeSingleton(this, false);
    Index(mainConfigs, mainConfigsDict, "mainConfigs");
    Index(testConfigs, testConfigsDict, "testConfigs");
}

void ConfigLibrary::Discard() {
    throw std::logic_error("ConfigLibrary.Discard is not implemented");
}

// Each list holds at most one config per exact type; a second one, or an empty entry, is an
// authoring mistake that is reported and skipped so the first config stays in use.
void ConfigLibrary::Index(const ConfigList& configs, ConfigMap& dict, const char* listName) {
    dict.clear();
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const std::shared_ptr<engine::Asset>& config = configs[i];
        if (!config) {
            engine::Log::Error(
                fmt::format("ConfigLibrary: entry {} of {} is empty; it is skipped", i, listName),
                Name());
            continue;
        }
        const auto [at, added] = dict.emplace(typeid(*config), config);
        if (!added) {
            engine::Log::Error(
                fmt::format("ConfigLibrary: {} lists a second {} ('{}', entry {}); '{}' stays in "
                            "use",
                            listName, engine::TypeRegistry::Current().NameOf(typeid(*config)),
                            config->Name(), i, at->second->Name()),
                Name());
        }
    }
}
