/*
 * Append stores an event in records_ and then tries to write it as a JSON line. The file is opened
 * by the first write that needs it and stays open for later ones. A failure sets fileFailed_,
 * which stops further attempts until SetFolder clears it, while records_ keeps growing.
 */
#include "engine/kits/AnalyticsLog.h"

#include <stdexcept>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Converts the held alternative through its own C++ type, so each alternative must be one the JSON
// library can convert.
Json ToJson(const ParameterValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value.Value());
}

}  // namespace

AnalyticsLog::AnalyticsLog(World& world) : world_(world) {}

void AnalyticsLog::Append(std::string_view service, std::string_view event,
                          const EventParameters& parameters) {
    // Stored before writing, so a file failure cannot lose the record.
    records_.push_back(AnalyticsRecord{std::string(service), std::string(event), parameters,
                                       world_.GetClock().unscaledTime});
    WriteLine(records_.back());
}

// Opens nothing itself: the path stays empty until the next event. Clearing both flags also allows
// writing again after a failure or a memory-only run.
void AnalyticsLog::SetFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    file_.close();
    filePath_.clear();
    fileFailed_ = false;
    memoryOnly_ = false;
}

void AnalyticsLog::KeepInMemoryOnly() {
    // The close is essential, because OpenFile accepts an open file before it looks at
    // memoryOnly_.
    file_.close();
    filePath_.clear();
    memoryOnly_ = true;
}

// Returns copies, which stay valid after ClearRecords.
std::vector<AnalyticsRecord> AnalyticsLog::RecordsOf(std::string_view service) const {
    std::vector<AnalyticsRecord> found;
    for (const auto& record : records_) {
        if (record.service == service) {
            found.push_back(record);
        }
    }
    return found;
}

bool AnalyticsLog::OpenFile() {
    if (file_.is_open()) {
        return true;
    }
    if (fileFailed_ || memoryOnly_) {
        return false;
    }
    std::filesystem::path folder;
    try {
        folder = folder_ ? *folder_ : DataFolder::Path();
    } catch (const std::runtime_error& error) {
        return GiveUpFile(fmt::format("no data folder for {} ({})", kFileName, error.what()));
    }
    // Set before the steps that can fail, so their messages can name the file; the path also
    // remains set after a failure.
    filePath_ = folder / kFileName;
    std::error_code error;
    // This overload reports through the error code instead of throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return GiveUpFile(fmt::format("cannot create the folder of '{}' ({})", filePath_.string(),
                                      error.message()));
    }
    // Append mode keeps the lines of earlier runs.
    file_.open(filePath_, std::ios::app);
    if (!file_) {
        return GiveUpFile(fmt::format("cannot open '{}' for writing", filePath_.string()));
    }
    return true;
}

bool AnalyticsLog::GiveUpFile(std::string_view problem) {
    fileFailed_ = true;
    Log::Error(fmt::format("Analytics: {}; events are kept in memory only", problem));
    return false;
}

void AnalyticsLog::WriteLine(const AnalyticsRecord& record) {
    if (!OpenFile()) {
        return;
    }
    Json params = Json::object();
    for (const auto& [key, value] : record.parameters) {
        params[key] = ToJson(value);
    }
    // The ordered JSON type keeps the keys in this order, as in
    // {"service":"attribution","event":"abc","params":{},"time":12.5}.
    const Json line = {{"service", record.service},
                       {"event", record.event},
                       {"params", std::move(params)},
                       {"time", record.time}};
    // Text that is not UTF-8 is replaced rather than refused, so an odd name never drops a line.
    file_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    // Flushed per event, so that a write error shows up here and not at some later event.
    file_.flush();
    if (!file_) {
        fileFailed_ = true;
        // Without the close, OpenFile would still find the file open and ignore fileFailed_.
        file_.close();
        Log::Error(
            fmt::format("Analytics: writing '{}' failed; further events are kept in memory only",
                        filePath_.string()));
    }
}

}  // namespace engine
