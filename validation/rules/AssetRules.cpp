/*
 * Checks three kinds of authored data: animator controllers, the image names in materials and
 * Image components, and the kit settings file. The checks are independent of each other; each
 * takes its input from the ContentCheck and sends its findings back through Report. Controllers
 * and kit settings are judged by the engine's own code, whose messages become the findings, while
 * image names are looked up here.
 */
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/kits/KitSettings.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "validation/ContentCheck.h"
#include "validation/rules/Rules.h"

namespace validation {
namespace {

constexpr const char* kImageExpected =
    "a PNG image below Resources/, a built-in shape or a camera's render texture";

// The pointer of the material's texture entry for a property, as authored.
std::string TexturePlace(const ContentCheck& check, const ContentFile& file,
                         const std::string& property) {
    const engine::Json* document = check.Document(file);
    // Without a document there is nothing to search, so the finding names no place inside the
    // file.
    if (!document) {
        return "";
    }
    const engine::Json textures =
        document->value("fields", engine::Json::object()).value("textures", engine::Json::array());
    // The entry's index becomes part of the pointer: a match in the second entry gives
    // /fields/textures/1/texture. When no entry has the name, the fields object as a whole is
    // named.
    for (std::size_t i = 0; i < textures.size(); ++i) {
        if (textures[i].is_object() && textures[i].value("name", "") == property) {
            return fmt::format("/fields/textures/{}/texture", i);
        }
    }
    return "/fields";
}

}  // namespace

void CheckAnimatorControllers(ContentCheck& check) {
    for (const auto& [controller, file] : check.AssetsOf<engine::AnimatorControllerAsset>()) {
        for (const std::string& problem : controller->Controller().Validate()) {
            check.Report(*file, "", problem,
                         "transitions and conditions that name the controller's own states and "
                         "parameters");
        }
    }
}

void CheckImages(ContentCheck& check) {
    for (const auto& [material, file] : check.AssetsOf<engine::Material>()) {
        for (const std::string& property :
             material->GetPropertyNames(engine::MaterialPropertyType::Texture)) {
            const std::string& texture = material->GetTexture(property);
            // An empty name means that no texture is set, which is not a finding.
            if (!texture.empty() && !check.ImageExists(texture)) {
                check.Report(
                    *file, TexturePlace(check, *file, property),
                    fmt::format("'{}' names no image (Resources/{}.png)", texture, texture),
                    kImageExpected);
            }
        }
    }
    for (const auto& image : check.ComponentsOf<engine::Image>()) {
        const std::string& sprite = image.component->Sprite();
        if (image.Authors("sprite") && !sprite.empty() && !check.ImageExists(sprite)) {
            check.Report(*image.built->file, image.Place("sprite"),
                         fmt::format("'{}' names no image (Resources/{}.png)", sprite, sprite),
                         kImageExpected);
        }
    }
}

void CheckKitSettings(ContentCheck& check) {
    const ContentFile* file = check.Folder().Find(ContentFile::Kind::Settings, "kits");
    if (!file) {
        check.Report({engine::DisplayPath(check.Folder().Root() / "Settings" / "kits.json"), "",
                      "no such file", "the kits' ids, keys and tokens"});
        return;
    }
    engine::ScopedLogCapture capture;
    // The settings object is thrown away: only what Load logs is wanted, so the capture has to
    // exist before this call.
    engine::KitSettings().Load(file->path);
    // "Kit settings file 'F': /path problem" or "Kit settings file 'F' problem".
    for (const engine::LogEntry& entry : capture.Capture().Entries()) {
        std::string_view message = entry.message;
        // The prefix with the file name is cut off because the finding carries the file itself.
        // The form with a colon is tried first, and a message in neither form is kept whole.
        if (const std::size_t colon = message.find("': "); colon != std::string_view::npos) {
            message.remove_prefix(colon + 3);
        } else if (const std::size_t quote = message.find("' "); quote != std::string_view::npos) {
            message.remove_prefix(quote + 2);
        }
        std::string path;
        if (message.starts_with('/')) {
            path = std::string(message.substr(0, message.find(' ')));
            // "/keys/a is empty" splits into the path "/keys/a" and the problem "is empty". The
            // min covers a message that is nothing but a path, where skipping one more character
            // would run past the end.
            message.remove_prefix(std::min(message.size(), path.size() + 1));
        }
        check.Report(*file, path, std::string(message),
                     "the settings the kits read (docs/kits.md)");
    }
}

}  // namespace validation
