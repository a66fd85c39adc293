/*
 * Splits a loader message from left to right into file, JSON pointer and problem, then picks the
 * expected text by searching the problem for known words. It depends on the loader's wording: a
 * message that is reworded there falls through to the general text until kRemedies follows.
 */
#include "validation/LoadErrors.h"

#include <string_view>

#include "validation/ContentFolder.h"

namespace validation {
namespace {

// What would be right, by the words the loader uses for each kind of fault; the first match
// wins, so the outermost fault of a nested message decides.
struct Remedy {
    std::string_view words;
    std::string_view expected;
};

// Narrow wording must stand above the wider wording it contains: with "unknown" first, "unknown
// key" would never be reached.
constexpr Remedy kRemedies[] = {
    {"malformed JSON", "well-formed JSON (comments allowed)"},
    {"is written twice", "each key once per object"},
    {"is used twice", "ids unique in the file"},
    {"out of the range", "a number within the field's range"},
    {"out of range", "a number a double can hold"},
    {"load cycle", "assets and templates that do not need each other to load"},
    {"cannot load template", "a template that exists and loads"},
    {"cannot load '", "an asset that exists and loads"},
    {"dangling reference", "a path below the root or an #id of an object in this file"},
    {"has no ", "a reference to an object that carries the component"},
    {"unknown key", "one of the keys listed"},
    {"unknown component type", "a registered component type (docs/assets.md, docs/content.md)"},
    {"unknown", "a name the registry knows"},
    {"no such file", "an existing file"},
    {"expected", "the kind of value the field holds"},
    {"more than", "content within the loader's limits (docs/assets.md, Limits)"},
};

std::string ExpectedFor(std::string_view problem) {
    for (const Remedy& remedy : kRemedies) {
        // The order of the table decides, not the position in the text: "cannot load template 'A':
        // no such file" matches the template row, which stands above "no such file".
        if (problem.find(remedy.words) != std::string_view::npos) {
            return std::string(remedy.expected);
        }
    }
    return "content the loader accepts (docs/assets.md)";
}

}  // namespace

Finding FindingFromLoadError(const std::string& message, const ContentFolder& folder,
                             const std::string& fallbackFile) {
    Finding finding;
    std::string_view rest = message;
    if (const ContentFile* named = folder.NamedAtStartOf(message)) {
        finding.file = named->display;
        // The 2 is the ": " that NamedAtStartOf has already found after the name.
        rest.remove_prefix(named->display.size() + 2);
    } else {
        finding.file = fallbackFile;
    }
    // A JSON pointer starts with '/' and ends at the next ": "; "/" alone is the document.
    if (rest.starts_with('/')) {
        // "/root/components/0: unknown key 'x'" gives the path "/root/components/0" and the
        // problem "unknown key 'x'". Without a ": " the whole rest becomes the path and the
        // problem is empty.
        const std::size_t end = rest.find(": ");
        finding.path = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
        if (finding.path == "/") {
            finding.path.clear();
        }
    }
    finding.problem = std::string(rest);
    finding.expected = ExpectedFor(rest);
    return finding;
}

}  // namespace validation
