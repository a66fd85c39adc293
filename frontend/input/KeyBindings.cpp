/*
 * Reads key bindings from a JSON file, checking each value and reporting problems with its path in
 * the document, and finds the binding for a key name. Load walks the list through ReadBinding,
 * which uses ReadTarget for the buttons to press. A problem raised as an AssetError at any depth
 * ends in Load, which logs it and returns an empty set.
 */
#include "frontend/input/KeyBindings.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetFolders.h"
#include "engine/assets/JsonFile.h"
#include "engine/log/Log.h"

namespace frontend {
namespace {

using engine::Json;
using engine::JsonFile;
using engine::JsonPath;

// The four-iterator form of equal also compares lengths, so a prefix does not match. The casts
// matter because tolower is undefined for negative char values, which bytes of non-ASCII names can
// have.
bool SameKey(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string Text(const JsonFile& file, const Json& value, const JsonPath& path) {
    if (!value.is_string() || value.get<std::string>().empty()) {
        // The readers count on Fail not returning, since the value is used as a string straight
        // after the check.
        file.Fail(path, "expected a non-empty string, got " + JsonFile::Describe(value));
    }
    return value.get<std::string>();
}

// Returns the same value it was given, not a copy, so the reference lives only as long as the
// document.
const Json& Array(const JsonFile& file, const Json& value, const JsonPath& path) {
    if (!value.is_array()) {
        file.Fail(path, "expected an array, got " + JsonFile::Describe(value));
    }
    return value;
}

PressTarget ReadTarget(const JsonFile& file, const Json& value, const JsonPath& path) {
    file.ExpectObject(value, path);
    file.CheckKeys(value, path, {"path", "label"});
    // The two are equal when both keys are present or both are missing, so exactly one gets
    // through.
    if (value.contains("path") == value.contains("label")) {
        file.Fail(path, "a press target names either a \"path\" or a \"label\"");
    }
    const bool byPath = value.contains("path");
    const char* key = byPath ? "path" : "label";
    return {byPath ? PressTarget::Kind::Path : PressTarget::Kind::Label,
            Text(file, value[key], path.Key(key))};
}

KeyBinding ReadBinding(const JsonFile& file, const Json& value, const JsonPath& path) {
    file.ExpectObject(value, path);
    file.CheckKeys(value, path, {"keys", "press", "tap"});
    KeyBinding binding;
    const JsonPath keysPath = path.Key("keys");
    if (!value.contains("keys")) {
        file.Fail(keysPath, "a binding lists its keys");
    }
    // An empty array is accepted; such a binding matches no key.
    const Json& keys = Array(file, value["keys"], keysPath);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        binding.keys.push_back(Text(file, keys[i], keysPath.Index(i)));
    }
    if (value.contains("press")) {
        const JsonPath pressPath = path.Key("press");
        const Json& targets = Array(file, value["press"], pressPath);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            binding.press.push_back(ReadTarget(file, targets[i], pressPath.Index(i)));
        }
    }
    if (value.contains("tap")) {
        if (!value["tap"].is_boolean()) {
            file.Fail(path.Key("tap"),
                      "expected true or false, got " + JsonFile::Describe(value["tap"]));
        }
        binding.tap = value["tap"].get<bool>();
    }
    // Passes with targets and no tap, or with a tap and no targets. Having both fails as false !=
    // true, and having neither fails as true != false; an empty "press" array counts as no
    // targets.
    if (binding.press.empty() != binding.tap) {
        file.Fail(path, "a binding either presses buttons or taps the screen");
    }
    return binding;
}

}  // namespace

std::filesystem::path KeyBindings::DefaultPath() {
    return engine::AssetFolders::Root() / "Settings" / "keys.json";
}

KeyBindings KeyBindings::Load(const std::filesystem::path& path) {
    try {
        const JsonFile file(path);
        const JsonPath root;
        file.ExpectObject(file.Root(), root);
        file.CheckKeys(file.Root(), root, {"bindings"});
        std::vector<KeyBinding> bindings;
        // A file without the list is valid and gives no bindings.
        if (file.Root().contains("bindings")) {
            const JsonPath listPath = root.Key("bindings");
            const Json& list = Array(file, file.Root()["bindings"], listPath);
            for (std::size_t i = 0; i < list.size(); ++i) {
                bindings.push_back(ReadBinding(file, list[i], listPath.Index(i)));
            }
        }
        // The bindings are gathered in a local list first, so one bad entry discards the whole
        // file instead of leaving part of it in force.
        return KeyBindings(std::move(bindings));
    } catch (const engine::AssetError& error) {
        engine::Log::Error(std::string(error.what()) +
                           "; keys press nothing, the pointer still plays");
        return {};
    }
}

const KeyBinding* KeyBindings::Find(std::string_view keyName) const {
    // The search follows file order and the first match wins, so a key listed again in a later
    // binding has no effect there. The pointer refers into bindings_ and must not outlive this
    // object; null means the key is unbound.
    for (const KeyBinding& binding : bindings_) {
        for (const std::string& key : binding.keys) {
            if (SameKey(key, keyName)) {
                return &binding;
            }
        }
    }
    return nullptr;
}

}  // namespace frontend
