#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class Asset;
class ResourceCache;
class TypeRegistry;

// Reads one file of the resources folder into an asset: a .txt file into a TextAsset, a .json
// file into a Template ({"root": ...}) or a config asset ({"type": ..., "fields": ...}).
class AssetReader {
  public:
    AssetReader(TypeRegistry& registry, ResourceCache& cache)
        : registry_(registry), cache_(cache) {}

    // Throws AssetError naming the file and the JSON path of the first problem.
    std::shared_ptr<Asset> Read(const std::filesystem::path& file) const;

  private:
    TypeRegistry& registry_;
    ResourceCache& cache_;
};

}  // namespace engine
