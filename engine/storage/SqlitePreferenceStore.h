#pragma once

#include <filesystem>
#include <memory>

#include "engine/storage/PreferenceStore.h"

namespace engine {

// Preference store kept in one SQLite file. All keys are read into memory at open; every
// write goes to the file at once and has been committed when the setter returns, so it
// survives the process being killed right after. One store object per file at a time.
class SqlitePreferenceStore final : public PreferenceStore {
  public:
    // The store's file in a data folder: folder / "prefs.sqlite".
    static std::filesystem::path FileIn(const std::filesystem::path& folder);
    // FileIn(DataFolder::Path()).
    static std::filesystem::path DefaultFile();

    // Opens the store in file for reading and writing, creating it and its missing parent
    // folders. A file that is not a store of ours (not a database, damaged, another program's)
    // is logged as an error, moved aside byte for byte to "<file>.bad-<YYYYMMDD-HHMMSS>" (with
    // its -wal/-shm/-journal companions) and replaced by a fresh store. Throws StoreError naming
    // the file, and leaves the file as it is, when the fault is the machine's (a full disk, a
    // read-only folder or file, an unreadable file), when another process holds the store
    // locked, when the store can only be read, or when a bad file cannot be moved aside.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file);

    // Every value of the store in file, read without changing anything: nothing is created,
    // moved or written, and a missing or empty file reads as empty. Throws StoreError naming the
    // file when it cannot be read or is not a store of ours.
    static PreferenceMap Read(const std::filesystem::path& file);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::filesystem::path& File() const;

    const PreferenceMap& Values() const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

  protected:
    const PreferenceValue* Find(std::string_view key) const override;
    void Write(std::string_view key, PreferenceValue value) override;

  private:
    struct Impl;
    explicit SqlitePreferenceStore(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
