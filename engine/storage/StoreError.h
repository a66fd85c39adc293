#pragma once

#include <stdexcept>

namespace engine {

// A preference store could not be opened, read or written. what() names the file, the key
// where there is one, and the reason.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
