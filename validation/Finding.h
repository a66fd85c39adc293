#pragma once

#include <string>

namespace validation {

// One problem with the content: the file, the JSON pointer of the place in it ("" for the file
// as a whole), what is wrong and what would be right.
struct Finding {
    std::string file;
    std::string path;
    std::string problem;
    std::string expected;

    // "file: /path: problem (expected ...)", the form of the loader's own messages.
    std::string Text() const;

    friend bool operator==(const Finding&, const Finding&) = default;
};

}  // namespace validation
