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
    // DataFolder::Path() / "prefs.sqlite".
    static std::filesystem::path DefaultFile();

    // Opens the store in file, creating it and its missing parent folders. A file that is not
    // a usable store is logged as an error, moved aside to "<file>.bad-<YYYYMMDD-HHMMSS>"
    // (with its -wal/-shm/-journal companions) and replaced by a fresh store. Throws
    // std::runtime_error naming the file when it can be neither opened, moved aside nor
    // created, or when another process holds it locked.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::filesystem::path& File() const;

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
