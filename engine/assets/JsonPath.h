#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A position in a JSON document, as a link to the position that contains it. Descending costs
// nothing, so readers can pass one down every level; the JSON pointer text
// ("/root/children/2") is built only when a message needs it.
//
// A path refers to its parent and to its key's characters: both must outlive it. Paths live on
// the reading stack, one per level, so this holds naturally; a child of a temporary path would
// not, which is why those overloads are deleted.
class JsonPath {
  public:
    // The document itself.
    JsonPath() = default;

    JsonPath Key(std::string_view key) const& { return JsonPath(this, key, 0, false); }
    JsonPath Index(std::size_t index) const& { return JsonPath(this, {}, index, true); }
    JsonPath Key(std::string_view key) const&& = delete;
    JsonPath Index(std::size_t index) const&& = delete;

    // The JSON pointer: empty for the document, keys escaped ('~' as "~0", '/' as "~1").
    std::string Text() const;

  private:
    JsonPath(const JsonPath* parent, std::string_view key, std::size_t index, bool isIndex)
        : parent_(parent), key_(key), index_(index), isIndex_(isIndex) {}

    const JsonPath* parent_ = nullptr;
    std::string_view key_;
    std::size_t index_ = 0;
    bool isIndex_ = false;
};

}  // namespace engine
