#pragma once

#include <linux/capability.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "tests/engine/storage/TempDirectory.h"

namespace engine::test {

// A small tmpfs of its own, mounted in a private mount namespace of this process so nothing
// outside the test sees it. Needs the right to mount; WhyUnavailable() says why not.
class SmallDisk {
  public:
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty when the disk is mounted.
    const std::string& WhyUnavailable() const { return whyUnavailable_; }
    const std::filesystem::path& Path() const { return mountPoint_.Path(); }

    // Takes all the space that is left, or gives it back.
    void Fill();
    void Free();

  private:
    TempDirectory mountPoint_;
    std::string whyUnavailable_;
};

// Makes this thread subject to file permissions while it lives, even as root, by lowering
// the capabilities that override them. WhyUnavailable() says why permissions still do not
// count (a privileged process that cannot lower its capabilities).
class EnforcedFilePermissions {
  public:
    EnforcedFilePermissions();
    ~EnforcedFilePermissions();
    EnforcedFilePermissions(const EnforcedFilePermissions&) = delete;
    EnforcedFilePermissions& operator=(const EnforcedFilePermissions&) = delete;

    // Empty when a file without read permission cannot be read.
    const std::string& WhyUnavailable() const { return whyUnavailable_; }

  private:
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
    bool lowered_ = false;
    std::string whyUnavailable_;
};

}  // namespace engine::test
