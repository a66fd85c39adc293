#pragma once

#include <string>

#include "validation/Finding.h"

namespace validation {

class ContentFolder;

// A message of the content loader ("file: /json/pointer: what is wrong", or "file: what is
// wrong" for the file as a whole) as a finding, with what would be right added for the kinds of
// fault the loader names. A message naming no file of the folder goes to fallbackFile.
Finding FindingFromLoadError(const std::string& message, const ContentFolder& folder,
                             const std::string& fallbackFile);

}  // namespace validation
