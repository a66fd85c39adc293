/*
 * Finds config assets by their exact class. The authored lists are the input, and Init turns each
 * into a map keyed by the asset's dynamic type, which the static getters search through the
 * registered instance. The main and test configs never mix, so a type found in one map may be
 * absent from the other.
 */
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/ILifeCycle.h"
#include "core/Singleton.h"
#include "engine/assets/Asset.h"

namespace engine {
template <class T>
class TypeDescription;
}

// The scene's registry of config assets, looked up by their exact type.
class ConfigLibrary : public Singleton<ConfigLibrary>, public ILifeCycle {
  public:
    using ConfigList = std::vector<std::shared_ptr<engine::Asset>>;

    static void Describe(engine::TypeDescription<ConfigLibrary>& type);

    // Authored lists; Init indexes them.
    void SetMainConfigs(ConfigList configs) { mainConfigs = std::move(configs); }
    // Replacing a list does not touch its map; lookups see the change only after Init indexes it.
    void SetTestConfigs(ConfigList configs) { testConfigs = std::move(configs); }
    const ConfigList& MainConfigs() const { return mainConfigs; }

    void Init() override;
    // Not supported; nothing calls it.
    void Discard() override;

    // The registered library's config of exactly type T (never a subclass), or null.
    template <class T>
    static std::shared_ptr<T> GetConfigByType() {
        return Lookup<T>(&ConfigLibrary::mainConfigsDict);
    }
    template <class T>
    static std::shared_ptr<T> GetTestConfigByType() {
        return Lookup<T>(&ConfigLibrary::testConfigsDict);
    }

  private:
    using ConfigMap = std::unordered_map<std::type_index, std::shared_ptr<engine::Asset>>;

    template <class T>
    static std::shared_ptr<T> Lookup(ConfigMap ConfigLibrary::*dict) {
        // Without a registered library the result is null, the same as for a missing config, so
        // callers cannot tell the two apart.
        ConfigLibrary* library = Instance();
        if (!library) {
            return nullptr;
        }
        const ConfigMap& configs = library->*dict;
        const auto found = configs.find(typeid(T));
        // The static cast relies on Index keying each config by typeid(*config): what is stored
        // under typeid(T) is exactly a T.
        return found == configs.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }
    void Index(const ConfigList& configs, ConfigMap& dict, const char* listName);

    ConfigList mainConfigs;
    ConfigList testConfigs;
    ConfigMap mainConfigsDict;
    ConfigMap testConfigsDict;
};
