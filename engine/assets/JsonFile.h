#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/JsonPath.h"

namespace engine {

class ParsedFiles;

// Content JSON keeps the authored key order, so fields are set in the order they are written.
using Json = nlohmann::ordered_json;

// A parsed JSON content file. Positions inside it are JsonPaths, shown as JSON pointers
// ("/root/children/2"); every failure becomes an AssetError naming the file and that position.
class JsonFile {
  public:
    // Throws AssetError for a missing or unreadable file and for what ParseContentJson refuses:
    // malformed JSON (with its line and column), duplicate keys, overflowing numbers, nesting
    // past the limit.
    // With shared, the document parsed for another reader of the same file is taken when the
    // file has not changed since.
    explicit JsonFile(const std::filesystem::path& path, ParsedFiles* shared = nullptr);
    ~JsonFile();
    JsonFile(const JsonFile&) = delete;
    JsonFile& operator=(const JsonFile&) = delete;

    const Json& Root() const { return *root_; }

    // "file: /json/path"
    std::string Where(const JsonPath& path) const;
    [[noreturn]] void Fail(const JsonPath& path, std::string_view message) const;
    // Fails at the first key of the object that is not in allowed.
    void CheckKeys(const Json& object, const JsonPath& path,
                   std::initializer_list<std::string_view> allowed) const;
    // Fails unless value is a JSON object.
    void ExpectObject(const Json& value, const JsonPath& path) const;

    // A short description of a value for messages: `a string "fast"`, `an array`, `null`.
    static std::string Describe(const Json& value);

  private:
    std::string displayName_;
    std::shared_ptr<const Json> root_;
};

// "file: /json/pointer", the way every content message names its place ("/" for the document).
std::string ContentLocation(std::string_view displayName, std::string_view pointer);
// The path as content authors see it: relative to the working directory when inside it.
std::string DisplayPath(const std::filesystem::path& path);
// The whole file as text, without a UTF-8 byte order mark; AssetError when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& path);

}  // namespace engine
