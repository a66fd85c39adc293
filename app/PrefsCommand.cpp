/*
 * Reads and edits the saved preferences from the command line. Parsing stores the name of the
 * chosen action, and Prefs looks it up in a table and runs the function. Actions that only look
 * use Read, and those that change something check their input first and call Open last, so a
 * refused request leaves the save alone. Problems are thrown, and Prefs turns them into one
 * message and status 2.
 */
#include "app/PrefsCommand.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/GameSetup.h"
#include "app/PrefsKeys.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "session/PreferenceJson.h"

namespace frostline {
namespace {

using Json = nlohmann::ordered_json;

// Returned by get alone, so a script can tell a missing value from an error.
constexpr int kNotStored = 1;
constexpr int kError = 2;
// The member that marks an export and its format.
constexpr const char* kExportMark = "frostline prefs";
// Written into each export and compared on import, so a change of layout needs a new number for
// old files to be refused.
constexpr int kExportFormat = 1;

// The usage error for a key the game does not keep, listing those it does.
std::invalid_argument UnknownKey(const std::string& key) {
    std::string known;
    for (const PrefsKey& entry : KnownPrefsKeys()) {
        known += fmt::format("\n  {} ({})", entry.shown, entry.Describe());
    }
    return std::invalid_argument(
        fmt::format("unknown preference key '{}'; the game's keys are:{}", key, known));
}

// For actions that accept only the game's own keys: an unknown one throws with the whole list, so
// callers can use the reference without a test.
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

// Formats whichever type the value holds. Text comes out bare, which suits get; list quotes it
// instead.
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

// The key is checked before the store is read, so a misspelt key is an error with status 2 and
// only a known key without a value gives status 1.
int Get(const PrefsOptions& options) {
    const PrefsKey& known = KnownKey(options.key);
    const engine::PreferenceMap values = engine::SqlitePreferenceStore::Read(StoreFile(options));
    const auto found = values.find(options.key);
    if (found == values.end()) {
        std::cerr << fmt::format("frostline: no value stored for '{}'\n", options.key);
        return kNotStored;
    }
    // A stored value of another kind is an error and is not printed, because the game would not
    // use it.
    if (KindOf(found->second) != known.kind) {
        throw std::runtime_error(fmt::format(
            "'{}' holds {} {}, but the game reads it as {}, so the game sees its default",
            options.key, ToString(KindOf(found->second)), Format(found->second),
            ToString(known.kind)));
    }
    std::cout << Format(found->second) << '\n';
    return 0;
}

// Shows what is stored, including keys the game does not know. Quoting keeps each entry on one
// line, so text with a newline or a tab cannot break the three columns.
int List(const PrefsOptions& options) {
    for (const auto& [key, value] : engine::SqlitePreferenceStore::Read(StoreFile(options))) {
        const std::string shown =
            KindOf(value) == PrefsKind::Text ? Quoted(std::get<std::string>(value)) : Format(value);
        std::cout << fmt::format("{}\t{}\t{}\n", key, ToString(KindOf(value)), shown);
    }
    return 0;
}

// The value set was given: after the key, or with the kind it is meant to be.
engine::PreferenceValue ValueToSet(const PrefsOptions& options, const PrefsKey& known) {
    struct Given {
        const std::optional<std::string>& text;
        const char* flag;
        std::optional<PrefsKind> kind;
    };
    // The four ways to give a value. The plain one carries no kind and takes that of the key; the
    // flags state one, which has to agree with the key.
    const Given given[] = {{options.value, "", std::nullopt},
                           {options.intValue, "--int", PrefsKind::Int},
                           {options.floatValue, "--float", PrefsKind::Float},
                           {options.stringValue, "--string", PrefsKind::Text}};
    const Given* chosen = nullptr;
    for (const Given& candidate : given) {
        // Tests whether the option was given, not what it holds, so empty text counts as a value.
        if (candidate.text) {
            if (chosen) {
                throw std::invalid_argument(
                    fmt::format("set {}: give one value, not several", options.key));
            }
            chosen = &candidate;
        }
    }
    if (!chosen) {
        throw std::invalid_argument(fmt::format(
            "set {}: a value is required, after the key or as --int N, --float X or --string TEXT",
            options.key));
    }
    // Kinds must match exactly: --int 5 for a key kept as a float is refused and not converted,
    // while a plain 5 goes on to the key's own parser.
    if (chosen->kind && *chosen->kind != known.kind) {
        throw std::invalid_argument(fmt::format("'{}' takes {}, not the {} of {}", options.key,
                                                known.Describe(), ToString(*chosen->kind),
                                                chosen->flag));
    }
    return known.Parse(*chosen->text);
}

int Set(const PrefsOptions& options) {
    // The key and the value are both checked before the store is opened for writing.
    const engine::PreferenceValue value = ValueToSet(options, KnownKey(options.key));
    engine::SqlitePreferenceStore::Open(StoreFile(options))->Set(options.key, value);
    return 0;
}

int Delete(const PrefsOptions& options) {
    const std::filesystem::path file = StoreFile(options);
    // A stray key the game does not use may be deleted too, to clean up an edited save.
    if (!FindPrefsKey(options.key) &&
        !engine::SqlitePreferenceStore::Read(file).contains(options.key)) {
        throw UnknownKey(options.key);
    }
    // Reached for a key the game knows, even with nothing stored under it, and for an unknown key
    // that is in the file.
    engine::SqlitePreferenceStore::Open(file)->DeleteKey(options.key);
    return 0;
}

int Reset(const PrefsOptions& options) {
    const std::filesystem::path file = StoreFile(options);
    // The refusal comes before the file is read or opened, and it names the file so the player
    // sees which save is meant.
    if (!options.yes) {
        throw std::invalid_argument(fmt::format(
            "reset deletes all the progress saved in {}; run it again with --yes to do so "
            "(prefs export keeps a copy first)",
            file.string()));
    }
    // With nothing stored there is nothing to delete, so the store is not opened for writing.
    if (engine::SqlitePreferenceStore::Read(file).empty()) {
        return 0;
    }
    engine::SqlitePreferenceStore::Open(file)->DeleteAll();
    return 0;
}

// One value per line, so an export reads and compares well.
std::string ExportText(const engine::PreferenceMap& values) {
    const Json entries = session::PreferencesToJson(values);
    // The outer object is written by hand to control the line breaks, while keys and values go
    // through the JSON library for their escaping. Doubled braces are how fmt writes a single one.
    std::string text =
        fmt::format("{{\n  \"{}\": {},\n  \"values\": {{", kExportMark, kExportFormat);
    // The first entry follows a bare newline and later ones a comma and a newline, so no comma is
    // left after the last.
    const char* separator = "\n";
    for (const auto& [key, entry] : entries.items()) {
        try {
            // dump throws a type_error on text that is not valid UTF-8; it is caught here, where
            // the key to blame is still known.
            text += fmt::format("{}    {}: {}", separator, Json(key).dump(), entry.dump());
        } catch (const Json::type_error&) {
            throw std::runtime_error(fmt::format(
                "'{}' holds text that is not UTF-8, which JSON cannot carry; fix it with prefs set "
                "first",
                key));
        }
        separator = ",\n";
    }
    // Without entries the brace closes on the same line, giving "values": {}; otherwise it gets a
    // line of its own.
    return text + (values.empty() ? "}\n}\n" : "\n  }\n}\n");
}

int Export(const PrefsOptions& options) {
    // The whole text is built before the output is opened, so a failure to read or convert leaves
    // an earlier export at that path as it was.
    const std::string text = ExportText(engine::SqlitePreferenceStore::Read(StoreFile(options)));
    if (options.file == "-") {
        std::cout << text;
        return 0;
    }
    std::ofstream out(options.file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // One test after closing covers a file that did not open, a failed write and a failed last
    // flush.
    if (!out) {
        throw std::runtime_error(fmt::format("cannot write {}", options.file));
    }
    return 0;
}

// Every value of an export, each a value the game stores under its key; nothing is read from
// a file that is not an export.
engine::PreferenceMap ReadExport(const std::string& file) {
    std::ifstream opened;
    if (file != "-") {
        opened.open(file, std::ios::binary);
        if (!opened.is_open()) {
            throw std::runtime_error(fmt::format("cannot read {}", file));
        }
    }
    // The file stream stays unopened when the input is "-"; both cases then share the parsing
    // below.
    std::istream& in = file == "-" ? std::cin : opened;
    const std::string name = file == "-" ? "the standard input" : file;
    Json json;
    try {
        json = Json::parse(in);
    } catch (const Json::parse_error& error) {
        throw std::invalid_argument(fmt::format("{} is not JSON: {}", name, error.what()));
    }
    // The order counts: the members are looked up only once the value is known to be an object,
    // and the mark is compared only once it is known to exist.
    if (!json.is_object() || !json.contains(kExportMark) || json[kExportMark] != kExportFormat ||
        !json.contains("values")) {
        throw std::invalid_argument(fmt::format(
            "{} is not an export of frostline prefs export (format {})", name, kExportFormat));
    }
    engine::PreferenceMap values;
    try {
        values = session::PreferencesFromJson(json["values"]);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("{}: {}", name, error.what()));
    }
    // Problems are gathered over all the entries and thrown together, so one run shows everything
    // to correct.
    std::string problems;
    for (const auto& [key, value] : values) {
        const PrefsKey* known = FindPrefsKey(key);
        if (!known) {
            problems += fmt::format("\n  '{}' is not a key the game keeps", key);
            continue;
        }
        try {
            // A known key is not enough: the value must also be one the game would store under it.
            known->Check(key, value);
        } catch (const std::invalid_argument& error) {
            problems += fmt::format("\n  {}", error.what());
        }
    }
    if (!problems.empty()) {
        throw std::invalid_argument(fmt::format(
            "{} holds values the game would never store; nothing was imported:{}", name, problems));
    }
    return values;
}

int Import(const PrefsOptions& options) {
    // The export is read and checked in full before the store is opened, so one bad entry stops
    // the import before anything is written.
    const engine::PreferenceMap values = ReadExport(options.file);
    const auto store = engine::SqlitePreferenceStore::Open(StoreFile(options));
    // Sets only the keys in the export; others already in the save keep their values.
    for (const auto& [key, value] : values) {
        store->Set(key, value);
    }
    return 0;
}

}  // namespace

void AddPrefsCommand(CLI::App& app, PrefsOptions& options) {
    auto* prefs = app.add_subcommand("prefs", "Read or edit the player's saved data");
    prefs->require_subcommand(1);
    AddDataDirOption(*prefs, options.dataDir);
    // Subcommands take this setting over when they are created, so it has to come before them. It
    // lets --data-dir stand after the action, as in "prefs list --data-dir FOLDER".
    prefs->fallthrough();

    // Each subcommand records its own name when it is parsed. That name must also be in the table
    // in Prefs, or the action ends in an error there.
    const auto action = [&options](CLI::App* command) {
        command->callback([&options, command] { options.action = command->get_name(); });
        return command;
    };
    action(prefs->add_subcommand("list", "Print every stored key with its kind and value"));
    // Several actions bind the same key field; exactly one action is accepted per run, so they do
    // not overwrite each other.
    action(prefs->add_subcommand("get", "Print the stored value of a key"))
        ->add_option("key", options.key, "Preference key")
        ->required();
    auto* set = action(prefs->add_subcommand("set", "Store a value under a key"));
    set->add_option("key", options.key, "Preference key")->required();
    // Not marked as required, because the value may come by a flag instead; ValueToSet insists on
    // exactly one.
    set->add_option("value", options.value, "Value, of the kind the game stores under the key");
    set->add_option("--int", options.intValue, "The value, a whole number");
    set->add_option("--float", options.floatValue, "The value, a number");
    set->add_option("--string", options.stringValue, "The value, text");
    action(prefs->add_subcommand("delete", "Remove a key"))
        ->add_option("key", options.key, "Preference key")
        ->required();
    action(prefs->add_subcommand("reset", "Delete everything saved"))
        ->add_flag("--yes", options.yes, "Really delete it");
    action(prefs->add_subcommand("export", "Write every stored value as JSON"))
        ->add_option("file", options.file, "File to write, - for the standard output")
        ->capture_default_str();
    action(prefs->add_subcommand("import", "Store the values of an export"))
        ->add_option("file", options.file, "Export to read, - for the standard input")
        ->capture_default_str();
}

int Prefs(const PrefsOptions& options) {
    using Action = int (*)(const PrefsOptions&);
    const std::pair<const char*, Action> actions[] = {
        {"list", List},   {"get", Get},       {"set", Set},       {"delete", Delete},
        {"reset", Reset}, {"export", Export}, {"import", Import},
    };
    try {
        for (const auto& [name, run] : actions) {
            if (options.action == name) {
                return run(options);
            }
        }
        // Reached when the action matches no name in the table, for example when no subcommand was
        // parsed. It is reported like the other errors.
        throw std::logic_error("no prefs action chosen");
    } catch (const std::exception& error) {
        std::cerr << "frostline: " << error.what() << '\n';
        return kError;
    }
}

}  // namespace frostline
