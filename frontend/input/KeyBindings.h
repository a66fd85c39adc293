#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

// A button a key presses: by its object path from a root object, or by the text of its label.
struct PressTarget {
    enum class Kind { Path, Label };
    Kind kind = Kind::Path;
    std::string value;
};

// What one or more keys do: press the first of the targets that takes the press, or tap the
// screen where no interface element catches it.
struct KeyBinding {
    std::vector<std::string> keys;
    std::vector<PressTarget> press;
    bool tap = false;
};

// The key map of the window, from a settings file of the content folder
// (Settings/keys.json). Key names are the window toolkit's ("1", "J", "Space", "Escape"),
// compared without regard to case.
class KeyBindings {
  public:
    KeyBindings() = default;
    explicit KeyBindings(std::vector<KeyBinding> bindings) : bindings_(std::move(bindings)) {}

    static std::filesystem::path DefaultPath();
    // A missing or broken file is logged, naming the file and the place in it, and gives no
    // bindings: the game stays playable with the pointer.
    static KeyBindings Load(const std::filesystem::path& path);

    // The binding of the key, or null.
    const KeyBinding* Find(std::string_view keyName) const;
    const std::vector<KeyBinding>& Bindings() const { return bindings_; }

  private:
    std::vector<KeyBinding> bindings_;
};

}  // namespace frontend
