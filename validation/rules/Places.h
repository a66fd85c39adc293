#pragma once

#include <string>
#include <string_view>

namespace validation {

class ContentCheck;
struct ContentFile;

// The pointer of a config asset's field ("dynamicStages/3/path", '/' between levels): where it
// is written, else the deepest part of it that is, else the document.
std::string AssetFieldPlace(const ContentCheck& check, const ContentFile& file,
                            std::string_view field);

}  // namespace validation
