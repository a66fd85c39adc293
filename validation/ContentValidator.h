#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "validation/ValidationReport.h"

namespace validation {

class ContentCheck;

// A check over the whole loaded content; it adds a finding for each fault it sees.
using ContentRule = std::function<void(ContentCheck&)>;

struct ValidationOutcome {
    // Why the folder could not be read at all; nothing was checked then.
    std::optional<std::string> unreadable;
    ValidationReport report;
};

// Checks a content folder without running the game, in a world of its own: every file is read
// as UTF-8 and JSON, every asset and template loaded and every template and scene built (under
// an inactive holder, so nothing wakes up); then the rules look at what loaded. The world that
// calls this, if any, is left as it was.
ValidationOutcome ValidateContent(const std::filesystem::path& root,
                                  const std::vector<ContentRule>& extraRules = {});

}  // namespace validation
