#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "validation/Finding.h"

namespace validation {

// The findings of one validation, grouped per file: files in the order they were first named,
// each file's findings in the order they were found. A finding reported twice is kept once
// (a stage listed in two databases, a fault seen through two rules).
class ValidationReport {
  public:
    struct FileFindings {
        std::string file;
        std::vector<Finding> findings;
    };

    void Add(Finding finding);

    bool Clean() const { return files_.empty(); }
    std::size_t Count() const;
    const std::vector<FileFindings>& ByFile() const { return files_; }
    // Every finding, file by file.
    std::vector<Finding> All() const;

  private:
    std::vector<FileFindings> files_;
};

}  // namespace validation
