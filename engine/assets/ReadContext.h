#pragma once

namespace engine {

class JsonFile;
class ResourceCache;
class TypeRegistry;

// What reading one content file draws on.
struct ReadContext {
    const JsonFile& file;
    TypeRegistry& registry;
    // Loads the assets and templates the file names.
    ResourceCache& cache;
    // Only templates and scenes hold objects that fields can refer to.
    bool objectReferences = false;
};

}  // namespace engine
