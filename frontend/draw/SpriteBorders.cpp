/*
 * Reads 9-slice borders from a JSON settings file and looks them up by sprite name. Load checks
 * the document level by level and catches the AssetError of a bad one itself, so the caller gets a
 * usable object in that case too. One bad entry discards the whole list, not just that sprite.
 */
#include "frontend/draw/SpriteBorders.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetFolders.h"
#include "engine/assets/JsonFile.h"
#include "engine/log/Log.h"

namespace frontend {

std::filesystem::path SpriteBorders::DefaultPath() {
    return engine::AssetFolders::Root() / "Settings" / "sprites.json";
}

SpriteBorders SpriteBorders::Load(const std::filesystem::path& path) {
    std::error_code missing;
    // With the error code a failed lookup does not throw; it counts as a missing file.
    if (!std::filesystem::exists(path, missing)) {
        return {};
    }
    try {
        const engine::JsonFile file(path);
        const engine::JsonPath root;
        file.ExpectObject(file.Root(), root);
        file.CheckKeys(file.Root(), root, {"sprites"});
        SpriteBorders borders;
        if (!file.Root().contains("sprites")) {
            return borders;
        }
        const engine::Json& sprites = file.Root()["sprites"];
        const engine::JsonPath spritesPath = root.Key("sprites");
        file.ExpectObject(sprites, spritesPath);
        for (const auto& [name, entry] : sprites.items()) {
            const engine::JsonPath entryPath = spritesPath.Key(name);
            file.ExpectObject(entry, entryPath);
            file.CheckKeys(entry, entryPath, {"border"});
            const engine::JsonPath borderPath = entryPath.Key("border");
            const engine::Json* border = entry.contains("border") ? &entry["border"] : nullptr;
            if (!border || !border->is_array() || border->size() != 4) {
                // The code below dereferences `border`, so it relies on Fail not returning.
                file.Fail(borderPath, "expected [left, bottom, right, top] in pixels");
            }
            glm::vec4 value;
            for (int i = 0; i < 4; ++i) {
                const engine::Json& side = (*border)[static_cast<std::size_t>(i)];
                // The type is tested first because get<float> throws on a value such as a string.
                if (!side.is_number() || side.get<float>() < 0.0f) {
                    file.Fail(
                        borderPath.Index(static_cast<std::size_t>(i)),
                        "expected a number of pixels, got " + engine::JsonFile::Describe(side));
                }
                value[i] = side.get<float>();
            }
            borders.Set(name, value);
        }
        return borders;
    } catch (const engine::AssetError& error) {
        engine::Log::Error(std::string(error.what()) + "; sprites are drawn without 9-slicing");
        return {};
    }
}

glm::vec4 SpriteBorders::Of(std::string_view sprite) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto found = borders_.find(sprite);
    return found != borders_.end() ? found->second : glm::vec4(0.0f);
}

}  // namespace frontend
