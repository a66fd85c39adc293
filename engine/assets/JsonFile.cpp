#include "engine/assets/JsonFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"

namespace engine {

std::string DisplayPath(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    const std::filesystem::path relative =
        absolute.lexically_relative(std::filesystem::current_path(error));
    if (!relative.empty() && *relative.begin() != "..") {
        return relative.generic_string();
    }
    return absolute.lexically_normal().generic_string();
}

std::string ReadTextFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        throw AssetError(DisplayPath(path) + ": no such file");
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        throw AssetError(DisplayPath(path) + ": cannot be read");
    }
    std::string content = std::move(text).str();
    if (content.starts_with("\xEF\xBB\xBF")) {
        content.erase(0, 3);
    }
    return content;
}

JsonFile::JsonFile(const std::filesystem::path& path) : displayName_(DisplayPath(path)) {
    const std::string text = ReadTextFile(path);
    try {
        root_ = std::make_unique<Json>(Json::parse(text, nullptr, /*allow_exceptions=*/true,
                                                   /*ignore_comments=*/true));
    } catch (const Json::parse_error& error) {
        // Keep "parse error at line L, column C: ..." and drop the library's error id.
        std::string_view reason = error.what();
        if (auto end = reason.find("] "); end != std::string_view::npos) {
            reason.remove_prefix(end + 2);
        }
        throw AssetError(displayName_ + ": malformed JSON: " + std::string(reason));
    }
}

JsonFile::~JsonFile() = default;

std::string JsonFile::Where(std::string_view path) const {
    return displayName_ + ": " + (path.empty() ? std::string("/") : std::string(path));
}

void JsonFile::Fail(std::string_view path, std::string_view message) const {
    throw AssetError(Where(path) + ": " + std::string(message));
}

void JsonFile::CheckKeys(const Json& object, std::string_view path,
                         std::initializer_list<std::string_view> allowed) const {
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) {
            continue;
        }
        std::string expected;
        for (std::string_view name : allowed) {
            expected += (expected.empty() ? "" : ", ") + std::string(name);
        }
        Fail(Child(path, key), "unknown key '" + key + "' (expected " + expected + ")");
    }
}

void JsonFile::ExpectObject(const Json& value, std::string_view path) const {
    if (!value.is_object()) {
        Fail(path, "expected an object, got " + Describe(value));
    }
}

std::string JsonFile::Child(std::string_view path, std::string_view key) {
    std::string child(path);
    child += '/';
    // JSON pointer escapes, so a path stays unambiguous whatever the keys hold.
    for (char c : key) {
        if (c == '~') {
            child += "~0";
        } else if (c == '/') {
            child += "~1";
        } else {
            child += c;
        }
    }
    return child;
}

std::string JsonFile::Child(std::string_view path, std::size_t index) {
    return std::string(path) + '/' + std::to_string(index);
}

std::string JsonFile::Describe(const Json& value) {
    constexpr std::size_t kMaxShown = 40;
    auto shown = [&] {
        std::string text = value.dump();
        return text.size() > kMaxShown ? text.substr(0, kMaxShown) + "..." : text;
    };
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array of " + std::to_string(value.size());
        case Json::value_t::string:
            return "a string " + shown();
        case Json::value_t::boolean:
            return "a boolean " + shown();
        default:
            return "a number " + shown();
    }
}

}  // namespace engine
