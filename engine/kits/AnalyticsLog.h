#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kits/AnalyticsRecord.h"

namespace engine {

class World;

// Where the stand-in analytics services of one world deliver their events: each event is kept
// in memory and appended as one JSON line {"service", "event", "params", "time"} to
// analytics.jsonl in the data folder. A file that cannot be written is reported once; the
// events are still kept in memory. Main thread only.
class AnalyticsLog {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit AnalyticsLog(World& world);

    void Append(std::string_view service, std::string_view event,
                const EventParameters& parameters);

    // Overrides the data folder; takes effect for the next event.
    void SetFolder(std::filesystem::path folder);
    // Keeps the next events in memory only, for runs that must write nothing; SetFolder ends it.
    void KeepInMemoryOnly();
    // The file events go to; empty until the first event when no folder was set.
    const std::filesystem::path& FilePath() const { return filePath_; }

    const std::vector<AnalyticsRecord>& Records() const { return records_; }
    // The records of one service, in arrival order.
    std::vector<AnalyticsRecord> RecordsOf(std::string_view service) const;
    void ClearRecords() { records_.clear(); }

  private:
    bool OpenFile();
    // Reports why events cannot go to the file and stops trying; false.
    bool GiveUpFile(std::string_view problem);
    void WriteLine(const AnalyticsRecord& record);

    World& world_;
    std::optional<std::filesystem::path> folder_;
    std::filesystem::path filePath_;
    std::ofstream file_;
    bool fileFailed_ = false;
    bool memoryOnly_ = false;
    std::vector<AnalyticsRecord> records_;
};

}  // namespace engine
