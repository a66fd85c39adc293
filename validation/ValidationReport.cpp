/*
 * Groups findings by file with a linear search and reads the groups back as a total or as one flat
 * copy.
 */
#include "validation/ValidationReport.h"

#include <algorithm>

namespace validation {

void ValidationReport::Add(Finding finding) {
    auto file = std::find_if(files_.begin(), files_.end(),
                             [&](const FileFindings& entry) { return entry.file == finding.file; });
    if (file == files_.end()) {
        files_.push_back({finding.file, {}});
        // push_back may reallocate and leave the old iterator unusable, so it is taken again.
        file = std::prev(files_.end());
    }
    // A duplicate is looked for only within the finding's own file group.
    if (std::find(file->findings.begin(), file->findings.end(), finding) == file->findings.end()) {
        file->findings.push_back(std::move(finding));
    }
}

std::size_t ValidationReport::Count() const {
    std::size_t count = 0;
    for (const FileFindings& file : files_) {
        count += file.findings.size();
    }
    return count;
}

std::vector<Finding> ValidationReport::All() const {
    std::vector<Finding> all;
    for (const FileFindings& file : files_) {
        all.insert(all.end(), file.findings.begin(), file.findings.end());
    }
    return all;
}

}  // namespace validation
