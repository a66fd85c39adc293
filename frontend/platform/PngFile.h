#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace frontend {

// An RGBA image with the top row first.
struct Image {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;
};

// Writes the image as a PNG file, creating its folder; the reason in `problem` on failure.
bool SavePng(const Image& image, const std::filesystem::path& file, std::string& problem);

}  // namespace frontend
