#pragma once

#include <sqlite3.h>

namespace engine::test {

// What the machine does wrong, as SQLite's file layer sees it.
enum class MachineFault {
    None,
    // Writes find no space, and the shared-memory index of the log cannot be allocated.
    DiskFull,
    // Nothing can be created beside the store, not even the index of its log.
    ReadOnlyFolder,
    // The store cannot be opened at all.
    UnreadableFile,
    // The store opens for reading only.
    ReadOnlyFile,
};

// SQLite's default file layer, wrapped so that it fails as the injected fault says. Installed as
// the default for every connection opened while it lives; close those before it ends.
class FaultyVfs {
  public:
    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    void Inject(MachineFault fault) { fault_ = fault; }
    MachineFault Fault() const { return fault_; }
    sqlite3_vfs* Real() const { return real_; }
    const sqlite3_io_methods* Methods(const sqlite3_io_methods* real);

  private:
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    MachineFault fault_ = MachineFault::None;
};

}  // namespace engine::test
