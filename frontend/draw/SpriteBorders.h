#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace frontend {

// The 9-slice borders of the content's sprites, from a settings file of the content folder
// (Settings/sprites.json: {"sprites": {"UI/Button": {"border": [left, bottom, right, top]}}},
// in pixels of the image). Sprites it does not list are not sliced.
class SpriteBorders {
  public:
    SpriteBorders() = default;

    static std::filesystem::path DefaultPath();
    // A missing file lists no borders; a broken one is logged, naming the file and the place.
    static SpriteBorders Load(const std::filesystem::path& path);

    void Set(std::string sprite, glm::vec4 border) { borders_[std::move(sprite)] = border; }
    glm::vec4 Of(std::string_view sprite) const;

  private:
    std::map<std::string, glm::vec4, std::less<>> borders_;
};

}  // namespace frontend
