#pragma once

#include <string>

#include "engine/assets/TypeDescription.h"

namespace VarnLibrary {

// What a config asset stores instead of a heavy asset: the asset's project path as authored
// (under a "Resources" folder, with an extension), so it can be loaded by name when needed.
class DynamicResourcesItem {
  public:
    std::string path;
    // The asset type's qualified name; set by the typed item, informative only.
    std::string type;
    // The asset's authored identifier; informative only.
    std::string guid;

    // The file name of path without folders and extension.
    std::string Name() const;
    // The resource name path is served under: the part below its last "Resources" folder,
    // without the file's extension. A path without a "Resources" folder is taken as a resource
    // name already, and one without an extension keeps its last component whole.
    std::string LoadName() const;

    // Described for every item type that derives from this one.
    template <class Self>
    static void Describe(engine::TypeDescription<Self>& description) {
        description.Field("path", &DynamicResourcesItem::path)
            .Field("type", &DynamicResourcesItem::type)
            .Field("guid", &DynamicResourcesItem::guid);
    }
};

}  // namespace VarnLibrary
