#include "engine/assets/ContentJsonParser.h"

#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonPath.h"
#include "engine/assets/LoadLimits.h"

namespace engine {
namespace {

// The JSON library's error id for a number too large for a double.
constexpr int kNumberOverflow = 406;

// Builds the document from the parser's events, keeping the open containers on a stack of its
// own. The library's own builder keeps the last of two equal keys and finds each key's slot by a
// linear search; this one refuses duplicates through a set per open object.
class DocumentBuilder {
  public:
    explicit DocumentBuilder(std::string_view displayName) : displayName_(displayName) {}

    Json TakeDocument() { return std::move(document_); }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        // The parser already refuses overflowing numbers; a non-finite value must never slip
        // through to the readers whatever the library version does.
        if (!std::isfinite(value)) {
            Fail(PathText(nullptr), "the number " + text + " is out of range");
        }
        return Add(value);
    }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    // Only binary formats produce these; the parser requires the callback all the same.
    bool binary(Json::binary_t&) { Fail(PathText(nullptr), "binary values are not JSON"); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& key) {
        Level& level = levels_.back();
        if (!level.keys.insert(key).second) {
            Fail(PathText(&key), "the key '" + key + "' is written twice in this object");
        }
        level.container->get_ref<Json::object_t&>().emplace_back(std::move(key), nullptr);
        awaitingValue_ = true;
        return true;
    }

    bool parse_error(std::size_t, const std::string& token, const Json::exception& error) {
        if (error.id == kNumberOverflow) {
            Fail(PathText(nullptr), "the number " + token + " is out of range");
        }
        // Keep "parse error at line L, column C: ..." and drop the library's error id.
        std::string_view reason = error.what();
        if (auto end = reason.find("] "); end != std::string_view::npos) {
            reason.remove_prefix(end + 2);
        }
        Fail(PathText(nullptr), "malformed JSON: " + std::string(reason));
    }

  private:
    struct Level {
        Json* container;
        std::unordered_set<std::string> keys;  // objects only
    };

    // Puts a value where the document is being read and returns where it went. The pointer stays
    // valid while the value is open: its container grows only after it is closed.
    Json* Put(Json value) {
        if (levels_.empty()) {
            document_ = std::move(value);
            return &document_;
        }
        Json& container = *levels_.back().container;
        if (container.is_array()) {
            auto& array = container.get_ref<Json::array_t&>();
            array.push_back(std::move(value));
            return &array.back();
        }
        awaitingValue_ = false;
        Json& slot = container.get_ref<Json::object_t&>().back().second;
        slot = std::move(value);
        return &slot;
    }

    // A scalar, in the form the parser's callbacks return.
    bool Add(Json value) {
        Put(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (levels_.size() >= kMaxJsonDepth) {
            Fail(PathText(nullptr), "more than " + std::to_string(kMaxJsonDepth) +
                                        " nested objects and arrays, the limit for one file");
        }
        levels_.push_back({Put(std::move(container)), {}});
        return true;
    }

    bool Close() {
        levels_.pop_back();
        awaitingValue_ = false;
        return true;
    }

    // Where the parser is: in each open container, the member or element being read; key, if
    // given, is appended.
    std::string PathText(const std::string* key) const {
        std::vector<JsonPath> steps;
        steps.reserve(levels_.size() + 2);  // no reallocation: each step points at the last
        steps.emplace_back();
        for (std::size_t i = 0; i < levels_.size(); ++i) {
            const Json& container = *levels_[i].container;
            const bool innermost = i + 1 == levels_.size();
            if (container.is_array()) {
                // An open element is the last one; in the innermost array the next one is read.
                steps.push_back(steps.back().Index(container.size() - (innermost ? 0 : 1)));
            } else if (!container.empty() && (!innermost || awaitingValue_)) {
                steps.push_back(
                    steps.back().Key(container.get_ref<const Json::object_t&>().back().first));
            }
        }
        if (key) {
            steps.push_back(steps.back().Key(*key));
        }
        return steps.back().Text();
    }

    [[noreturn]] void Fail(const std::string& pointer, const std::string& message) const {
        throw AssetError(ContentLocation(displayName_, pointer) + ": " + message);
    }

    std::string_view displayName_;
    Json document_;
    std::vector<Level> levels_;
    // The innermost object has read a key and not yet its value.
    bool awaitingValue_ = false;
};

}  // namespace

Json ParseContentJson(std::string_view text, std::string_view displayName) {
    DocumentBuilder builder(displayName);
    // Every failure throws from the builder, so the parse result is always true.
    Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true,
                    /*ignore_comments=*/true);
    return builder.TakeDocument();
}

}  // namespace engine
