/*
 * Puts a layer between SQLite and its default file layer that can make chosen operations fail. The
 * constructor registers the layer as the default, Open then wraps each file it opens, and the
 * method table from Methods passes later calls on to the real file. The faults are decided in
 * Open, in xWrite and in xShmMap; the other calls are forwarded unchanged. The current fault is
 * read from the owning FaultyVfs on each of those calls, so Inject also affects writes and index
 * mappings of files that are already open.
 */
#include "tests/engine/storage/FaultyVfs.h"

#include <filesystem>
#include <stdexcept>

namespace engine::test {
namespace {

// The file SQLite sees; the real layer's file follows it in the same allocation.
struct ShimFile {
    // Must stay the first member: SQLite holds a pointer to it, and the helpers below cast that
    // pointer to the whole ShimFile.
    sqlite3_file base;
    FaultyVfs* owner;
};

// Adding 1 steps over one whole ShimFile to the bytes behind it. They exist only because the
// constructor enlarges szOsFile to make room for them.
sqlite3_file* RealFile(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<ShimFile*>(file) + 1);
}

FaultyVfs& Owner(sqlite3_file* file) {
    return *reinterpret_cast<ShimFile*>(file)->owner;
}

// The callbacks are plain functions and carry no state, so the instance is reached through
// pAppData, which the constructor sets.
FaultyVfs& Owner(sqlite3_vfs* vfs) {
    return *static_cast<FaultyVfs*>(vfs->pAppData);
}

// Applies the faults that show when a file is opened, then opens the real file in the space behind
// the shim. A refused open returns before the real layer is touched.
int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    FaultyVfs& owner = Owner(vfs);
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // SQLite closes a file after a failed open only if its pMethods is set, so it must be null
    // before the first early return.
    shim->base.pMethods = nullptr;
    shim->owner = &owner;
    const bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    // SQLite passes a null name for temporary files, which therefore count as not existing.
    const bool exists = name && std::filesystem::exists(name);
    switch (owner.Fault()) {
        case MachineFault::UnreadableFile:
            // Only the main database is refused; journals and logs still go to the real layer. A
            // connection that is already open is not affected.
            if (mainDb) {
                return SQLITE_CANTOPEN;
            }
            break;
        case MachineFault::ReadOnlyFolder:
            // What the real layer answers when the folder refuses a new log.
            if ((flags & SQLITE_OPEN_CREATE) && !exists) {
                return SQLITE_READONLY_DIRECTORY;
            }
            break;
        case MachineFault::ReadOnlyFile:
            // The request is downgraded rather than refused. CREATE goes together with READWRITE
            // because SQLite does not allow it in a read-only open.
            if (mainDb && (flags & SQLITE_OPEN_READWRITE)) {
                flags =
                    (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
            }
            break;
        default:
            break;
    }
    sqlite3_file* real = RealFile(file);
    // The real layer gets its own vfs and its own part of the file, so it works as if it had been
    // called directly.
    const int code = owner.Real()->xOpen(owner.Real(), name, real, flags, outFlags);
    // SQLite sees the wrapped table only once the real file is open. After a failure the shim's
    // methods stay null, and SQLite does not try to close it.
    if (code == SQLITE_OK) {
        shim->base.pMethods = owner.Methods(real->pMethods);
    }
    return code;
}

}  // namespace

// The real layer is looked up before this one is registered; afterwards the same lookup would
// return the wrapper itself.
FaultyVfs::FaultyVfs() : real_(sqlite3_vfs_find(nullptr)) {
    if (!real_) {
        throw std::runtime_error("SQLite has no default file layer");
    }
    // Starts from a copy so that the version and the path limit match the real layer, then
    // replaces what must differ.
    vfs_ = *real_;
    vfs_.zName = "frostline-faulty";
    // SQLite keeps the address of vfs_, and the callbacks keep this one, so the object must not
    // move; the deleted copy operations ensure that.
    vfs_.pAppData = this;
    vfs_.pNext = nullptr;
    // SQLite allocates this many bytes for each file, enough for the shim and the real layer's
    // file behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(ShimFile)) + real_->szOsFile;
    vfs_.xOpen = &Open;
    // Everything but opening goes to the real layer as itself.
    vfs_.xDelete = [](sqlite3_vfs* vfs, const char* name, int syncDir) {
        return Owner(vfs).Real()->xDelete(Owner(vfs).Real(), name, syncDir);
    };
    vfs_.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* result) {
        return Owner(vfs).Real()->xAccess(Owner(vfs).Real(), name, flags, result);
    };
    vfs_.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* out) {
        return Owner(vfs).Real()->xFullPathname(Owner(vfs).Real(), name, size, out);
    };
    vfs_.xRandomness = [](sqlite3_vfs* vfs, int size, char* out) {
        return Owner(vfs).Real()->xRandomness(Owner(vfs).Real(), size, out);
    };
    vfs_.xSleep = [](sqlite3_vfs* vfs, int microseconds) {
        return Owner(vfs).Real()->xSleep(Owner(vfs).Real(), microseconds);
    };
    vfs_.xCurrentTime = [](sqlite3_vfs* vfs, double* now) {
        return Owner(vfs).Real()->xCurrentTime(Owner(vfs).Real(), now);
    };
    vfs_.xGetLastError = [](sqlite3_vfs* vfs, int size, char* out) {
        return Owner(vfs).Real()->xGetLastError(Owner(vfs).Real(), size, out);
    };
    vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* vfs, sqlite3_int64* now) {
        return Owner(vfs).Real()->xCurrentTimeInt64(Owner(vfs).Real(), now);
    };
    // The copied pointers would be called with the wrapper as their vfs, so they are cleared. No
    // extension may be loaded while this layer is in use.
    vfs_.xDlOpen = nullptr;
    vfs_.xDlError = nullptr;
    vfs_.xDlSym = nullptr;
    vfs_.xDlClose = nullptr;
    vfs_.xSetSystemCall = nullptr;
    vfs_.xGetSystemCall = nullptr;
    vfs_.xNextSystemCall = nullptr;
    // The 1 makes it the default, so connections that name no vfs go through it.
    if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) {
        throw std::runtime_error("cannot install the faulty SQLite file layer");
    }
}

// The wrapper must leave SQLite's list before its memory goes. Registering the real layer again
// with 1 makes it the default once more.
FaultyVfs::~FaultyVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
}

// Builds the table on the first successful open and returns the same one afterwards. Files keep
// the pointer, which is why connections have to be closed before this object ends.
const sqlite3_io_methods* FaultyVfs::Methods(const sqlite3_io_methods* real) {
    // Every file of one real layer shares its methods; they are copied once.
    if (methods_.iVersion == 0) {
        // The copy keeps the real iVersion, so SQLite calls no method beyond the version the real
        // layer supports, even though the later ones are assigned below.
        methods_ = *real;
        methods_.xClose = [](sqlite3_file* file) {
            return RealFile(file)->pMethods->xClose(RealFile(file));
        };
        methods_.xRead = [](sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset) {
            return RealFile(file)->pMethods->xRead(RealFile(file), buffer, size, offset);
        };
        // With the disk full nothing reaches the real file, not even part of the data. Reads,
        // truncation and syncing still work, so SQLite can read what is already stored.
        methods_.xWrite = [](sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
            if (Owner(file).Fault() == MachineFault::DiskFull) {
                return SQLITE_FULL;
            }
            return RealFile(file)->pMethods->xWrite(RealFile(file), data, size, offset);
        };
        methods_.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
            return RealFile(file)->pMethods->xTruncate(RealFile(file), size);
        };
        methods_.xSync = [](sqlite3_file* file, int flags) {
            return RealFile(file)->pMethods->xSync(RealFile(file), flags);
        };
        methods_.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
            return RealFile(file)->pMethods->xFileSize(RealFile(file), size);
        };
        methods_.xLock = [](sqlite3_file* file, int level) {
            return RealFile(file)->pMethods->xLock(RealFile(file), level);
        };
        methods_.xUnlock = [](sqlite3_file* file, int level) {
            return RealFile(file)->pMethods->xUnlock(RealFile(file), level);
        };
        methods_.xCheckReservedLock = [](sqlite3_file* file, int* result) {
            return RealFile(file)->pMethods->xCheckReservedLock(RealFile(file), result);
        };
        methods_.xFileControl = [](sqlite3_file* file, int operation, void* argument) {
            return RealFile(file)->pMethods->xFileControl(RealFile(file), operation, argument);
        };
        methods_.xSectorSize = [](sqlite3_file* file) {
            return RealFile(file)->pMethods->xSectorSize(RealFile(file));
        };
        methods_.xDeviceCharacteristics = [](sqlite3_file* file) {
            return RealFile(file)->pMethods->xDeviceCharacteristics(RealFile(file));
        };
        // SQLite maps the index of a write-ahead log through this call. Under these two faults it
        // fails even if the index already exists, because no check for an existing one is made.
        methods_.xShmMap = [](sqlite3_file* file, int page, int pageSize, int extend,
                              void volatile** memory) {
            switch (Owner(file).Fault()) {
                case MachineFault::DiskFull:
                    return SQLITE_IOERR_SHMSIZE;
                case MachineFault::ReadOnlyFolder:
                    return SQLITE_READONLY_DIRECTORY;
                default:
                    return RealFile(file)->pMethods->xShmMap(RealFile(file), page, pageSize, extend,
                                                             memory);
            }
        };
        methods_.xShmLock = [](sqlite3_file* file, int offset, int count, int flags) {
            return RealFile(file)->pMethods->xShmLock(RealFile(file), offset, count, flags);
        };
        methods_.xShmBarrier = [](sqlite3_file* file) {
            RealFile(file)->pMethods->xShmBarrier(RealFile(file));
        };
        methods_.xShmUnmap = [](sqlite3_file* file, int deleteFlag) {
            return RealFile(file)->pMethods->xShmUnmap(RealFile(file), deleteFlag);
        };
        // Memory-mapped reads; the page handed out belongs to the real file, so it has to be given
        // back through xUnfetch to the same one.
        methods_.xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int size, void** page) {
            return RealFile(file)->pMethods->xFetch(RealFile(file), offset, size, page);
        };
        methods_.xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset, void* page) {
            return RealFile(file)->pMethods->xUnfetch(RealFile(file), offset, page);
        };
    }
    return &methods_;
}

}  // namespace engine::test
