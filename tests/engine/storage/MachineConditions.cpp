/*
 * Creates real machine conditions for tests: a disk small enough to fill, and a thread that file
 * permissions apply to. Both use Linux calls that need rights the process may not have, so the
 * constructors do not throw when such a call is refused but record the reason in whyUnavailable_.
 * The destructors undo only what was actually put in place.
 */
#include "tests/engine/storage/MachineConditions.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Call it straight after the failing call, before anything else can change errno.
std::string Failed(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// The capabilities that let a process ignore file permissions.
constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// A pid of 0 means the calling thread, so other threads keep their capabilities.
__user_cap_header_struct ThisThread() {
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

}  // namespace

SmallDisk::SmallDisk(std::size_t bytes) {
    // Private, so the mount neither reaches the machine nor outlives the process.
    if (::unshare(CLONE_NEWNS) != 0) {
        // The steps form a chain: the first failure stores its reason and skips the rest.
        whyUnavailable_ = Failed("cannot make a private mount namespace");
    } else if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        whyUnavailable_ = Failed("cannot make mounts private");
    } else if (const std::string size = "size=" + std::to_string(bytes);
               ::mount("tmpfs", Path().c_str(), "tmpfs", 0, size.c_str()) != 0) {
        whyUnavailable_ = Failed("cannot mount a tmpfs");
    }
}

SmallDisk::~SmallDisk() {
    // An empty reason means the mount succeeded. It is detached here, before mountPoint_ is
    // destroyed, and MNT_DETACH works even if files on it are still open.
    if (whyUnavailable_.empty()) {
        ::umount2(Path().c_str(), MNT_DETACH);
    }
}

void SmallDisk::Fill() {
    const fs::path filler = Path() / "filler";
    const int descriptor = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const std::vector<char> block(4096, 'f');
    // Whole blocks, then the last bytes one at a time.
    for (const std::size_t size : {block.size(), std::size_t{1}}) {
        // Ends at the first failed or short write. For example, 100 bytes left after the whole
        // blocks are then taken one at a time.
        while (::write(descriptor, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    ::close(descriptor);
}

void SmallDisk::Free() {
    std::error_code ignored;
    fs::remove(Path() / "filler", ignored);
}

EnforcedFilePermissions::EnforcedFilePermissions() {
    auto header = ThisThread();
    if (syscall(SYS_capget, &header, saved_) == 0) {
        __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(saved_), std::end(saved_), lowered);
        for (const int capability : kOverrides) {
            // Only the effective bit is cleared. The capability stays permitted, which is what
            // lets the destructor raise it again.
            lowered[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
        }
        lowered_ = syscall(SYS_capset, &header, lowered) == 0;
    }
    // Whatever the capabilities say, a file without read permission must not open.
    const TempDirectory probe;
    const fs::path file = probe / "no-permissions";
    std::ofstream(file) << "x";
    fs::permissions(file, fs::perms::none);
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // The attempt itself decides, so a failed capset does no harm when the process had no such
    // privileges anyway.
    if (descriptor >= 0) {
        ::close(descriptor);
        whyUnavailable_ =
            "this process reads files whatever their permissions (privileged, and "
            "cannot lower its capabilities)";
    }
}

EnforcedFilePermissions::~EnforcedFilePermissions() {
    if (lowered_) {
        auto header = ThisThread();
        syscall(SYS_capset, &header, saved_);
    }
}

}  // namespace engine::test
