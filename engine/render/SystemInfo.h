#pragma once

namespace engine {

// What the device reports about itself; set by the front end and by tests.
class SystemInfo {
  public:
    // Main memory in megabytes; a new world reports 4096.
    static int SystemMemorySize();
    // Negative sizes are refused with an error.
    static void SetSystemMemorySize(int megabytes);
};

}  // namespace engine
