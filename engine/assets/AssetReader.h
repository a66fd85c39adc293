#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class Asset;
class ResourceCache;
class TypeRegistry;
struct ObjectTree;

// Reads content files: one file of the resources folder into an asset (a .txt file into a
// TextAsset, a .json file into a Template ({"root": ...}) or a config asset ({"type": ...,
// "fields": ...})), or a scene file into its objects.
class AssetReader {
  public:
    AssetReader(TypeRegistry& registry, ResourceCache& cache)
        : registry_(registry), cache_(cache) {}

    // Both throw AssetError naming the file and the JSON path of the first problem.
    std::shared_ptr<Asset> Read(const std::filesystem::path& file) const;
    ObjectTree ReadScene(const std::filesystem::path& file) const;

  private:
    TypeRegistry& registry_;
    ResourceCache& cache_;
};

}  // namespace engine
