#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/JsonFile.h"
#include "engine/scene/GameObject.h"
#include "validation/ContentFolder.h"
#include "validation/TemplateSource.h"
#include "validation/ValidationReport.h"

namespace engine {
class Component;
}

namespace validation {

// A template or scene built for inspection: its objects stand under an inactive holder, so no
// component of it has woken up, and its source tells where each was written.
struct BuiltContent {
    const ContentFile* file = nullptr;
    std::vector<engine::GameObject*> roots;
    TemplateSource source;
};

template <class T>
struct LoadedAsset {
    std::shared_ptr<T> asset;
    const ContentFile* file = nullptr;
};

template <class T>
struct PlacedComponent {
    T* component = nullptr;
    const BuiltContent* built = nullptr;

    // Where to report about the field in the built file (TemplateSource::Place).
    std::string Place(std::string_view field) const {
        return built->source.Place(*component, field);
    }
    // Where to report about entry index of a list field: the entry where the list is written.
    std::string Place(std::string_view field, std::size_t index) const {
        if (auto written = built->source.FieldSource(*component, field)) {
            return *written + "/" + std::to_string(index);
        }
        return Place(field);
    }
    // Whether the built file declares the component, rather than a template it nests.
    bool DeclaredHere() const { return built->source.ComponentSource(*component).has_value(); }
    // Whether the built file declares the component or writes that field of it.
    bool Authors(std::string_view field) const {
        return DeclaredHere() || built->source.FieldSource(*component, field).has_value();
    }
};

// What a rule sees of a content folder: every file, the assets that loaded, the templates and
// scenes built from them, their JSON, and the report the rule adds its findings to.
class ContentCheck {
  public:
    ContentCheck(ContentFolder folder, ValidationReport& report);
    ~ContentCheck();
    ContentCheck(const ContentCheck&) = delete;
    ContentCheck& operator=(const ContentCheck&) = delete;

    const ContentFolder& Folder() const { return folder_; }

    void Report(const ContentFile& file, std::string path, std::string problem,
                std::string expected);
    void Report(Finding finding) { report_.Add(std::move(finding)); }

    // The parsed JSON of a file, or null when it did not parse.
    const engine::Json* Document(const ContentFile& file) const;
    // The asset loaded from a resource name, or null when it is missing or broken.
    std::shared_ptr<engine::Asset> Resource(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> Resource(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(Resource(name));
    }
    // The file an asset was loaded from, or null for an asset made elsewhere.
    const ContentFile* FileOf(const engine::Asset& asset) const;
    // Every loaded asset of type T, in file order.
    template <class T>
    std::vector<LoadedAsset<T>> AssetsOf() const;
    // The templates and scenes that were built, in file order.
    const std::vector<std::unique_ptr<BuiltContent>>& Built() const { return built_; }
    // The build of a template, or null when it did not load.
    const BuiltContent* BuiltTemplate(const std::string& name) const;
    // Every component of type T in the built templates and scenes.
    template <class T>
    std::vector<PlacedComponent<T>> ComponentsOf() const;
    // Whether a texture or sprite name names an image of the folder, a built-in shape or the
    // render texture a camera of the content draws into.
    bool ImageExists(const std::string& name) const;

    // Used by the validator while it loads and builds the content.
    void AddDocument(const ContentFile& file, std::unique_ptr<engine::JsonFile> document);
    void AddResource(const ContentFile& file, std::shared_ptr<engine::Asset> asset);
    void AddBuilt(const ContentFile& file, std::vector<engine::GameObject*> roots);

  private:
    ContentFolder folder_;
    ValidationReport& report_;
    std::map<const ContentFile*, std::unique_ptr<engine::JsonFile>> documents_;
    std::vector<std::pair<const ContentFile*, std::shared_ptr<engine::Asset>>> resources_;
    std::vector<std::unique_ptr<BuiltContent>> built_;
    std::set<std::string, std::less<>> renderTextures_;
};

template <class T>
std::vector<LoadedAsset<T>> ContentCheck::AssetsOf() const {
    std::vector<LoadedAsset<T>> assets;
    for (const auto& [file, asset] : resources_) {
        if (auto typed = std::dynamic_pointer_cast<T>(asset)) {
            assets.push_back({std::move(typed), file});
        }
    }
    return assets;
}

template <class T>
std::vector<PlacedComponent<T>> ContentCheck::ComponentsOf() const {
    std::vector<PlacedComponent<T>> placed;
    for (const auto& built : built_) {
        for (engine::GameObject* root : built->roots) {
            for (T* component : root->GetComponentsInChildren<T>(true)) {
                placed.push_back({component, built.get()});
            }
        }
    }
    return placed;
}

}  // namespace validation
