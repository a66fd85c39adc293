/*
 * Loads a content file into a shared, read-only JSON document and words the errors readers raise
 * about it. The constructor takes the document from the shared cache or reads and parses the text
 * itself. The checking methods all end in Fail, which throws with the file and position in front
 * of the message.
 */
#include "engine/assets/JsonFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentJsonParser.h"
#include "engine/assets/ParsedFiles.h"

namespace engine {

std::string ContentLocation(std::string_view displayName, std::string_view pointer) {
    return std::string(displayName) + ": " + (pointer.empty() ? "/" : std::string(pointer));
}

// Purely textual apart from looking up the working directory. With /game as that directory,
// /game/content/a.json shows as content/a.json, while /other/a.json would begin with ".." and is
// shown in full. The error_code overloads keep a failed lookup from throwing while a message is
// being built.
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
    // Directories are refused here as well, and a failed status query counts as a missing file.
    if (!std::filesystem::is_regular_file(path, error)) {
        throw AssetError(DisplayPath(path) + ": no such file");
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a file that could not be opened. An empty file passes, because inserting no
    // characters sets the fail bit on text, not on in, and the parser then receives empty text.
    if (!in) {
        throw AssetError(DisplayPath(path) + ": cannot be read");
    }
    std::string content = std::move(text).str();
    if (content.starts_with("\xEF\xBB\xBF")) {
        content.erase(0, 3);
    }
    return content;
}

JsonFile::JsonFile(const std::filesystem::path& path, ParsedFiles* shared)
    : displayName_(DisplayPath(path)) {
    // Both branches use displayName_ for their errors, so it has to be set before the document is
    // parsed.
    root_ = shared
                ? shared->Parse(path, displayName_)
                : std::make_shared<const Json>(ParseContentJson(ReadTextFile(path), displayName_));
}

JsonFile::~JsonFile() = default;

std::string JsonFile::Where(const JsonPath& path) const {
    return ContentLocation(displayName_, path.Text());
}

void JsonFile::Fail(const JsonPath& path, std::string_view message) const {
    throw AssetError(Where(path) + ": " + std::string(message));
}

void JsonFile::CheckKeys(const Json& object, const JsonPath& path,
                         std::initializer_list<std::string_view> allowed) const {
    // Goes through the keys in authored order, so the error names the first unknown one as the
    // author wrote them.
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) {
            continue;
        }
        std::string expected;
        for (std::string_view name : allowed) {
            expected += (expected.empty() ? "" : ", ") + std::string(name);
        }
        Fail(path.Key(key), "unknown key '" + key + "' (expected " + expected + ")");
    }
}

void JsonFile::ExpectObject(const Json& value, const JsonPath& path) const {
    if (!value.is_object()) {
        Fail(path, "expected an object, got " + Describe(value));
    }
}

std::string JsonFile::Describe(const Json& value) {
    constexpr std::size_t kMaxShown = 40;
    // A lambda, so that objects and arrays, which may be large, are never serialized just for a
    // message.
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
        // Signed, unsigned and floating-point numbers are separate types in the library and all
        // end up here.
        default:
            return "a number " + shown();
    }
}

}  // namespace engine
