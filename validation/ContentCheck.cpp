/*
 * Keeps what was learned about a content folder and answers the rules' questions about it.
 * Documents and resources are tied to files by the address of their ContentFile in folder_. The
 * order of filling matters: AddBuilt looks up the JSON that AddDocument stored for the same file,
 * so that TemplateSource can trace each object to its place. A lookup that finds nothing gives
 * null.
 */
#include "validation/ContentCheck.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace validation {
namespace {

// Sprites the window draws without a file.
constexpr std::array<std::string_view, 2> kBuiltInShapes = {"Shapes/RoundedRect", "Shapes/Circle"};

}  // namespace

// The report is held by reference, so it must outlive this object.
ContentCheck::ContentCheck(ContentFolder folder, ValidationReport& report)
    : folder_(std::move(folder)), report_(report) {}

ContentCheck::~ContentCheck() = default;

void ContentCheck::Report(const ContentFile& file, std::string path, std::string problem,
                          std::string expected) {
    report_.Add({file.display, std::move(path), std::move(problem), std::move(expected)});
}

const engine::Json* ContentCheck::Document(const ContentFile& file) const {
    // The key is the address, so a copy of a ContentFile finds nothing even when its fields are
    // equal.
    const auto found = documents_.find(&file);
    return found != documents_.end() ? &found->second->Root() : nullptr;
}

std::shared_ptr<engine::Asset> ContentCheck::Resource(const std::string& name) const {
    for (const auto& [file, asset] : resources_) {
        if (file->name == name) {
            return asset;
        }
    }
    return nullptr;
}

const ContentFile* ContentCheck::FileOf(const engine::Asset& asset) const {
    for (const auto& [file, loaded] : resources_) {
        if (loaded.get() == &asset) {
            return file;
        }
    }
    return nullptr;
}

const BuiltContent* ContentCheck::BuiltTemplate(const std::string& name) const {
    for (const auto& built : built_) {
        // The kind is compared too, because a scene may bear the same name as a template.
        if (built->file->kind == ContentFile::Kind::Resource && built->file->name == name) {
            return built.get();
        }
    }
    return nullptr;
}

bool ContentCheck::ImageExists(const std::string& name) const {
    // Render texture names are gathered by AddBuilt, so the answer is complete only once all
    // content has been built.
    return std::find(kBuiltInShapes.begin(), kBuiltInShapes.end(), name) != kBuiltInShapes.end() ||
           renderTextures_.contains(name) ||
           folder_.Find(ContentFile::Kind::Image, name) != nullptr;
}

void ContentCheck::AddDocument(const ContentFile& file,
                               std::unique_ptr<engine::JsonFile> document) {
    documents_[&file] = std::move(document);
}

void ContentCheck::AddResource(const ContentFile& file, std::shared_ptr<engine::Asset> asset) {
    resources_.emplace_back(&file, std::move(asset));
}

void ContentCheck::AddBuilt(const ContentFile& file, std::vector<engine::GameObject*> roots) {
    const engine::Json* document = Document(file);
    // Stands in for a missing document: it has neither "root" nor "objects", so TemplateSource
    // records no places.
    static const engine::Json kNothing = engine::Json::object();
    for (engine::GameObject* root : roots) {
        for (const engine::Camera* camera : root->GetComponentsInChildren<engine::Camera>(true)) {
            if (!camera->TargetTexture().name.empty()) {
                renderTextures_.insert(camera->TargetTexture().name);
            }
        }
    }
    // Each entry has its own allocation, so the pointers that ComponentsOf and BuiltTemplate hand
    // out stay valid when built_ grows.
    auto built = std::make_unique<BuiltContent>(
        BuiltContent{&file, roots, TemplateSource(document ? *document : kNothing, roots)});
    built_.push_back(std::move(built));
}

}  // namespace validation
