#include "app/PrefsCommand.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include <fmt/format.h>

#include "app/GameSetup.h"
#include "app/PrefsKeys.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SqlitePreferenceStore.h"

namespace frostline {
namespace {

constexpr int kNotStored = 1;
constexpr int kError = 2;

// The usage error for a key the game does not keep, listing those it does.
std::invalid_argument UnknownKey(const std::string& key) {
    std::string known;
    for (const PrefsKey& entry : KnownPrefsKeys()) {
        known += fmt::format("\n  {} ({})", entry.shown, entry.Describe());
    }
    return std::invalid_argument(
        fmt::format("unknown preference key '{}'; the game's keys are:{}", key, known));
}

const PrefsKey& KnownKey(const std::string& key) {
    const PrefsKey* known = FindPrefsKey(key);
    if (!known) {
        throw UnknownKey(key);
    }
    return *known;
}

std::filesystem::path StoreFile(const PrefsOptions& options) {
    // DefaultPath, not Path: a read must not even create the data folder.
    return engine::SqlitePreferenceStore::FileIn(options.dataDir.empty()
                                                     ? engine::DataFolder::DefaultPath()
                                                     : std::filesystem::path(options.dataDir));
}

std::string Format(const engine::PreferenceValue& value) {
    return std::visit([](const auto& typed) { return fmt::format("{}", typed); }, value);
}

// Text in quotes, with the characters that would break a line escaped.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\t':
                quoted += "\\t";
                break;
            case '\r':
                quoted += "\\r";
                break;
            default:
                quoted += static_cast<unsigned char>(c) < 0x20
                              ? fmt::format("\\u{:04x}", static_cast<int>(c))
                              : std::string(1, c);
        }
    }
    return quoted + "\"";
}

int Get(const PrefsOptions& options) {
    const PrefsKey& known = KnownKey(options.key);
    const engine::PreferenceMap values = engine::SqlitePreferenceStore::Read(StoreFile(options));
    const auto found = values.find(options.key);
    if (found == values.end()) {
        std::cerr << fmt::format("frostline: no value stored for '{}'\n", options.key);
        return kNotStored;
    }
    if (KindOf(found->second) != known.kind) {
        throw std::runtime_error(fmt::format(
            "'{}' holds {} {}, but the game reads it as {}, so the game sees its default",
            options.key, ToString(KindOf(found->second)), Format(found->second),
            ToString(known.kind)));
    }
    std::cout << Format(found->second) << '\n';
    return 0;
}

int List(const PrefsOptions& options) {
    for (const auto& [key, value] : engine::SqlitePreferenceStore::Read(StoreFile(options))) {
        const std::string shown =
            KindOf(value) == PrefsKind::Text ? Quoted(std::get<std::string>(value)) : Format(value);
        std::cout << fmt::format("{}\t{}\t{}\n", key, ToString(KindOf(value)), shown);
    }
    return 0;
}

int Set(const PrefsOptions& options) {
    const engine::PreferenceValue value = KnownKey(options.key).Parse(options.value);
    const auto store = engine::SqlitePreferenceStore::Open(StoreFile(options));
    std::visit(
        [&](const auto& typed) {
            using Kind = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<Kind, std::int32_t>) {
                store->SetInt(options.key, typed);
            } else if constexpr (std::is_same_v<Kind, float>) {
                store->SetFloat(options.key, typed);
            } else {
                store->SetString(options.key, typed);
            }
        },
        value);
    return 0;
}

int Delete(const PrefsOptions& options) {
    const std::filesystem::path file = StoreFile(options);
    // A stray key the game does not use may be deleted too, to clean up an edited save.
    if (!FindPrefsKey(options.key) &&
        !engine::SqlitePreferenceStore::Read(file).contains(options.key)) {
        throw UnknownKey(options.key);
    }
    engine::SqlitePreferenceStore::Open(file)->DeleteKey(options.key);
    return 0;
}

}  // namespace

void AddPrefsCommand(CLI::App& app, PrefsOptions& options) {
    auto* prefs = app.add_subcommand("prefs", "Read or edit the player's saved data");
    prefs->require_subcommand(1);
    AddDataDirOption(*prefs, options.dataDir);
    prefs->fallthrough();

    const auto action = [&options](CLI::App* command) {
        command->callback([&options, command] { options.action = command->get_name(); });
        return command;
    };
    action(prefs->add_subcommand("get", "Print the stored value of a key"))
        ->add_option("key", options.key, "Preference key")
        ->required();
    auto* set = action(prefs->add_subcommand("set", "Store a value under a key"));
    set->add_option("key", options.key, "Preference key")->required();
    set->add_option("value", options.value, "Value, of the kind the game stores under the key")
        ->required();
    action(prefs->add_subcommand("delete", "Remove a key"))
        ->add_option("key", options.key, "Preference key")
        ->required();
    action(prefs->add_subcommand("list", "Print every stored key with its kind and value"));
}

int Prefs(const PrefsOptions& options) {
    try {
        if (options.action == "get") {
            return Get(options);
        }
        if (options.action == "set") {
            return Set(options);
        }
        if (options.action == "delete") {
            return Delete(options);
        }
        return List(options);
    } catch (const std::exception& error) {
        std::cerr << "frostline: " << error.what() << '\n';
        return kError;
    }
}

}  // namespace frostline
