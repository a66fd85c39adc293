/*
 * Turns resource names into loaded assets, reading a file on a cache miss and handing out the
 * shared object on a hit. Load goes from name to file path to asset through two maps, one from
 * names to files and one from absolute paths to assets, and Read parses on a miss. The reader gets
 * this same cache, so Load can be re-entered while a read is under way, and a stack of names being
 * read bounds that recursion.
 */
#include "engine/assets/ResourceCache.h"

#include <algorithm>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetFolders.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/LoadLimits.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/loop/World.h"

namespace engine {
namespace {

// Checks whole path parts, so "Configs/../Level" is refused while "Configs/..old" passes. An empty
// name or a slash at either end fails too.
bool IsResourceName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/' ||
        name.find('\\') != std::string::npos) {
        return false;
    }
    const std::filesystem::path path(name);
    return std::none_of(path.begin(), path.end(),
                        [](const auto& part) { return part == ".." || part == "."; });
}

// The .json or .txt file that serves a resource name.
std::filesystem::path ResourceFile(const std::string& name) {
    const std::filesystem::path root = AssetFolders::Resources();
    if (!IsResourceName(name)) {
        throw AssetError("'" + name + "' is not a resource name (a path below " +
                         DisplayPath(root) + " without extension)");
    }
    // The extension is appended, not replaced, so a dot in the name survives: "Level.v2" looks for
    // "Level.v2.json".
    const std::filesystem::path json = root / (name + ".json");
    const std::filesystem::path text = root / (name + ".txt");
    std::error_code error;
    // With an error_code these queries do not throw, and a failed one counts as no file.
    const bool hasJson = std::filesystem::is_regular_file(json, error);
    const bool hasText = std::filesystem::is_regular_file(text, error);
    if (hasJson && hasText) {
        throw AssetError(DisplayPath(json) + ": resource '" + name +
                         "' is ambiguous: " + DisplayPath(text) + " exists too");
    }
    if (!hasJson && !hasText) {
        throw AssetError(DisplayPath(json) + ": no such file (resource '" + name +
                         "' has neither a .json nor a .txt file)");
    }
    return hasJson ? json : text;
}

}  // namespace

// An AssetError thrown anywhere below ends here as a null asset with its message.
LoadResult<Asset> ResourceCache::Load(const std::string& name, std::type_index wanted,
                                      AssetReferenceType::AcceptsFunction accepts) {
    try {
        const std::filesystem::path root = AssetFolders::Root();
        // The same name can mean another file under a new root, so the names are forgotten. Assets
        // stay, since their keys are absolute paths.
        if (root != resolvedUnder_) {
            resolved_.clear();
            resolvedUnder_ = root;
        }
        // A name loaded before is found without asking the file system again: templates name
        // their materials and meshes thousands of times a level.
        std::shared_ptr<Asset> asset;
        const std::filesystem::path* file = nullptr;
        if (auto known = resolved_.find(name); known != resolved_.end()) {
            // A name can outlive its asset after an unload; the lookup then misses and the file is
            // resolved and read again.
            if (auto found = assets_.find(known->second.key); found != assets_.end()) {
                asset = found->second;
                file = &known->second.file;
            }
        }
        if (!asset) {
            std::filesystem::path path = ResourceFile(name);
            std::error_code error;
            // Normalizing makes "Configs//Level" and "Configs/Level" one key, so both share an
            // asset.
            std::string key = std::filesystem::absolute(path, error).lexically_normal().string();
            if (auto found = assets_.find(key); found != assets_.end()) {
                asset = found->second;
            } else {
                asset = Read(name, path);
                assets_.emplace(key, asset);
            }
            // Taken only after Read, whose nested loads may add entries to both maps.
            ResolvedName& entry = resolved_[name];
            entry = {std::move(key), std::move(path)};
            // Points at the stored path because the local one has been moved from.
            file = &entry.file;
        }
        // The asset is already cached at this point, so a request with the wrong type fails
        // without costing a later, correct one another read.
        if (const Asset& loaded = *asset; !accepts(loaded)) {
            const TypeRegistry& registry = world_.Service<TypeRegistry>();
            throw AssetError(DisplayPath(*file) + ": resource '" + name + "' is a " +
                             registry.NameOf(typeid(loaded)) + ", not a " +
                             registry.NameOf(wanted));
        }
        return {std::move(asset), {}};
    } catch (const AssetError& error) {
        return {nullptr, error.what()};
    }
}

std::shared_ptr<Asset> ResourceCache::Read(const std::string& name,
                                           const std::filesystem::path& file) {
    const bool cycle = std::find(loading_.begin(), loading_.end(), name) != loading_.end();
    // Each waiting load holds a reader's stack frames, so a long chain is refused like a cycle.
    if (cycle || loading_.size() >= kMaxLoadDepth) {
        // If A loads B and B loads A, loading_ holds A and B, and the message ends "load cycle: A
        // -> B -> A".
        std::string chain;
        for (const std::string& outer : loading_) {
            chain += outer + " -> ";
        }
        throw AssetError(DisplayPath(file) + ": " +
                         (cycle ? std::string("load cycle: ")
                                : "more than " + std::to_string(kMaxLoadDepth) +
                                      " assets loading one another, the limit: ") +
                         chain + name);
    }
    loading_.push_back(name);
    // Pops even when the reader throws; a name left behind would make its next load look like a
    // cycle.
    struct PopOnExit {
        std::vector<std::string>& names;
        ~PopOnExit() { names.pop_back(); }
    } pop{loading_};
    std::shared_ptr<Asset> asset = AssetReader(world_.Service<TypeRegistry>(), *this).Read(file);
    asset->SetName(file.stem().string());
    return asset;
}

void ResourceCache::Unload(Asset* asset) {
    if (!asset) {
        return;
    }
    // The map is keyed by path, so the entry is found by comparing pointers.
    std::erase_if(assets_, [asset](const auto& entry) { return entry.second.get() == asset; });
    asset->MarkUnloaded();
}

void ResourceCache::UnloadUnused() {
    // Unloading one asset can free those it referred to, so repeat until nothing changes.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto entry = assets_.begin(); entry != assets_.end();) {
            // A count of one means the map holds the only reference. If A is visited before B,
            // which holds it, the first pass frees only B and the second frees A.
            if (entry->second.use_count() == 1) {
                entry->second->MarkUnloaded();
                entry = assets_.erase(entry);
                changed = true;
            } else {
                ++entry;
            }
        }
    }
}

}  // namespace engine
