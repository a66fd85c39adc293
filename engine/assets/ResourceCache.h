#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/LoadResult.h"
#include "engine/assets/ValueType.h"

namespace engine {

class Asset;
class ParsedFiles;
class World;

// The assets a world has loaded from the resources folder, by file, so that every load of a
// name returns the same object until it is unloaded. A world service, behind Resources.
class ResourceCache {
  public:
    explicit ResourceCache(World& world) : world_(world) {}

    // The named asset, read on first use. Fails (without logging) when the file is missing or
    // broken, when the asset is not of the wanted type, or when loads form a cycle or a chain
    // longer than kMaxLoadDepth.
    LoadResult<Asset> Load(const std::string& name, std::type_index wanted,
                           AssetReferenceType::AcceptsFunction accepts);
    // Drops the asset from the cache; it then reads dead through IsAlive.
    void Unload(Asset* asset);
    // Unloads every asset nothing outside the cache holds.
    void UnloadUnused();
    // Reads files through documents parsed for other worlds too (none: each read parses).
    void ShareParsedFiles(std::shared_ptr<ParsedFiles> files) { parsedFiles_ = std::move(files); }
    ParsedFiles* SharedParsedFiles() const { return parsedFiles_.get(); }

  private:
    std::shared_ptr<Asset> Read(const std::string& name, const std::filesystem::path& file);

    World& world_;
    // By the file's absolute path, so two names of one file share the asset.
    std::unordered_map<std::string, std::shared_ptr<Asset>> assets_;
    // The file each name was found to be, under the content folder resolvedUnder_.
    struct ResolvedName {
        std::string key;
        std::filesystem::path file;
    };
    std::unordered_map<std::string, ResolvedName> resolved_;
    std::filesystem::path resolvedUnder_;
    // Names being read, outermost first, to report a load that needs itself.
    std::vector<std::string> loading_;
    std::shared_ptr<ParsedFiles> parsedFiles_;
};

}  // namespace engine
