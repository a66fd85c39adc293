#include "app/PrefsCommand.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <stdexcept>

#include "engine/storage/DataFolder.h"
#include "engine/storage/SqlitePreferenceStore.h"

namespace frostline {
namespace {

template <class Number>
bool Parse(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
}

}  // namespace

void AddPrefsCommand(CLI::App& app, PrefsOptions& options) {
    auto* prefs = app.add_subcommand("prefs", "Read or edit the player's saved data");
    prefs->add_option("action", options.action, "get, set or delete")
        ->required()
        ->check(CLI::IsMember({"get", "set", "delete"}));
    prefs->add_option("key", options.key, "Preference key")->required();
    prefs->add_option("value", options.value, "Value to store (set)");
    prefs->add_option("--kind", options.kind, "Kind of the value")
        ->check(CLI::IsMember({"int", "float", "text"}))
        ->capture_default_str();
    prefs->add_option("--data-dir", options.setup.dataDir, "Folder of the player's saved data");
}

int Prefs(const PrefsOptions& options) {
    if (!options.setup.dataDir.empty()) {
        engine::DataFolder::SetPath(options.setup.dataDir);
    }
    std::unique_ptr<engine::SqlitePreferenceStore> store;
    try {
        store = engine::SqlitePreferenceStore::Open(engine::SqlitePreferenceStore::DefaultFile());
    } catch (const std::runtime_error& error) {
        std::cerr << "frostline: " << error.what() << '\n';
        return 2;
    }
    if (options.action == "delete") {
        store->DeleteKey(options.key);
        return 0;
    }
    if (options.action == "get") {
        if (!store->HasKey(options.key)) {
            std::cerr << "frostline: no preference '" << options.key << "'\n";
            return 1;
        }
        if (options.kind == "int") {
            std::cout << store->GetInt(options.key) << '\n';
        } else if (options.kind == "float") {
            std::cout << store->GetFloat(options.key) << '\n';
        } else {
            std::cout << store->GetString(options.key) << '\n';
        }
        return 0;
    }
    std::int32_t integer = 0;
    float real = 0.0f;
    if (options.kind == "int" && Parse(options.value, integer)) {
        store->SetInt(options.key, integer);
    } else if (options.kind == "float" && Parse(options.value, real)) {
        store->SetFloat(options.key, real);
    } else if (options.kind == "text") {
        store->SetString(options.key, options.value);
    } else {
        std::cerr << "frostline: '" << options.value << "' is not a valid " << options.kind
                  << " value for '" << options.key << "'\n";
        return 2;
    }
    return 0;
}

}  // namespace frostline
