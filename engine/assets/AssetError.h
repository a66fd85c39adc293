#pragma once

#include <stdexcept>

namespace engine {

// A content error found while reading assets; its message names the file and the place in it.
// It never leaves the assets module: loads turn it into an error result and a log entry.
class AssetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
