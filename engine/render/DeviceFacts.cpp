/*
 * Gathers a device's display size and memory, either by probing the proc and sys trees or by
 * parsing one short text. Display modes and parsed text are read with TakeNumber and TakeChar,
 * which eat their match off the front of a string_view, so the calls must follow the order of the
 * text. Probing keeps the default for a fact it can't read, while Parse rejects the whole text
 * over one bad part. Apply hands the finished facts to Screen and SystemInfo.
 */
#include "engine/render/DeviceFacts.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/render/SystemInfo.h"

namespace engine {
namespace {

// Reads a whole decimal number at the front of text and drops it; nullopt without one.
std::optional<int> TakeNumber(std::string_view& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for int also ends here, with text left untouched. from_chars skips no
    // spaces and accepts a minus sign, so callers check the range themselves.
    if (error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

bool TakeChar(std::string_view& text, char expected) {
    if (text.empty() || text.front() != expected) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// "MemTotal:       16314060 kB" in /proc/meminfo.
std::optional<int> MemoryMegabytes(const std::filesystem::path& procRoot) {
    const auto meminfo = ReadFile(procRoot / "meminfo");
    if (!meminfo) {
        return std::nullopt;
    }
    std::istringstream lines(*meminfo);
    std::string key;
    long long kilobytes = 0;
    while (lines >> key >> kilobytes) {
        if (key == "MemTotal:") {
            // Rounds down to whole megabytes: 16314060 kB gives 15931.
            return static_cast<int>(kilobytes / 1024);
        }
        // Drops the rest of the line, or the unit "kB" would be read as the next key.
        lines.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return std::nullopt;
}

// A connector's "modes" file lists its modes as "1920x1080", the preferred one first.
std::optional<std::pair<int, int>> DisplaySize(const std::filesystem::path& sysRoot) {
    std::error_code error;
    std::vector<std::filesystem::path> connectors;
    for (const auto& entry :
         std::filesystem::directory_iterator(sysRoot / "class" / "drm", error)) {
        connectors.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the choice between several connected
    // displays repeatable.
    std::ranges::sort(connectors);
    for (const auto& connector : connectors) {
        const auto status = ReadFile(connector / "status");
        const auto modes = ReadFile(connector / "modes");
        // Tests only the prefix because the file's text ends in a newline; "disconnected" doesn't
        // match it. Entries lacking either file are skipped.
        if (!status || !status->starts_with("connected") || !modes) {
            continue;
        }
        std::string_view mode = *modes;
        const auto width = TakeNumber(mode);
        const bool separated = TakeChar(mode, 'x');
        const auto height = TakeNumber(mode);
        // Only the first mode is read, and text after its height is ignored. An empty list fails
        // here and the next connector is tried.
        if (width && separated && height && *width > 0 && *height > 0) {
            return std::pair{*width, *height};
        }
    }
    return std::nullopt;
}

}  // namespace

DeviceFacts DeviceFacts::OfThisMachine(const std::filesystem::path& procRoot,
                                       const std::filesystem::path& sysRoot) {
    DeviceFacts facts;
    if (const auto memory = MemoryMegabytes(procRoot)) {
        facts.memoryMegabytes = *memory;
    }
    if (const auto size = DisplaySize(sysRoot)) {
        facts.screenWidth = size->first;
        facts.screenHeight = size->second;
    }
    return facts;
}

std::optional<DeviceFacts> DeviceFacts::Parse(std::string_view text) {
    const auto width = TakeNumber(text);
    if (!width || !TakeChar(text, 'x')) {
        return std::nullopt;
    }
    const auto height = TakeNumber(text);
    if (!height || !TakeChar(text, ',')) {
        return std::nullopt;
    }
    const auto memory = TakeNumber(text);
    // Leftover text is refused too: "720x1280,2000MB" still holds "MB" here.
    if (!memory || !text.empty() || *width < 1 || *height < 1 || *memory < 0) {
        return std::nullopt;
    }
    return DeviceFacts{*width, *height, *memory};
}

void DeviceFacts::Apply() const {
    Screen::SetResolution(screenWidth, screenHeight, true);
    SystemInfo::SetSystemMemorySize(memoryMegabytes);
}

}  // namespace engine
