/*
 * Finds the files below Resources, Scenes and Settings and gives each its kind and name. Read
 * first makes sure that the root and Resources can be opened, then List walks each folder and lets
 * Classify accept or drop every regular file it meets. The result is sorted once and then searched
 * linearly. OfKind, Find and NamedAtStartOf return pointers into files_, so these must not be used
 * after the folder is gone.
 */
#include "validation/ContentFolder.h"

#include <algorithm>
#include <system_error>
#include <tuple>

#include "engine/assets/JsonFile.h"

namespace validation {
namespace {

namespace fs = std::filesystem;

// The kind and name of a file below one of the folders, or nullopt for a file content does not
// use (a note, an editor's backup).
std::optional<ContentFile> Classify(const fs::path& folder, const fs::path& file,
                                    ContentFile::Kind folderKind) {
    const std::string extension = file.extension().string();
    // The name is relative to the kind's folder and uses '/' on every platform:
    // Resources/Stages/Track1.json becomes "Stages/Track1". Only the last extension goes, so
    // "a.b.json" is named "a.b".
    const std::string name = file.lexically_relative(folder).replace_extension().generic_string();
    ContentFile content{folderKind, file, engine::DisplayPath(file), name};
    // Images count only below Resources; in the other two folders everything but .json is dropped.
    // Extensions are compared with their case, so ".PNG" is not an image.
    if (folderKind == ContentFile::Kind::Resource) {
        if (extension == ".png") {
            content.kind = ContentFile::Kind::Image;
            return content;
        }
        return extension == ".json" || extension == ".txt" ? std::optional(content) : std::nullopt;
    }
    return extension == ".json" ? std::optional(content) : std::nullopt;
}

void List(const fs::path& folder, ContentFile::Kind kind, std::vector<ContentFile>& files,
          std::vector<ContentFolder::Unlisted>& unlisted) {
    std::error_code error;
    // An absent folder adds no files and no complaint, which makes Scenes and Settings optional.
    if (!fs::is_directory(folder, error)) {
        return;
    }
    fs::recursive_directory_iterator entry(folder, error);
    if (error) {
        unlisted.push_back({engine::DisplayPath(folder), error.message()});
        return;
    }
    for (; entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (error) {
            unlisted.push_back({engine::DisplayPath(entry->path()), error.message()});
            break;
        }
        if (entry->is_regular_file(error)) {
            if (auto content = Classify(folder, entry->path(), kind)) {
                files.push_back(std::move(*content));
            }
        }
    }
}

}  // namespace

std::optional<ContentFolder> ContentFolder::Read(const fs::path& root, std::string* unreadable) {
    std::error_code error;
    // Returns nullopt so that Read can return the call itself; a null unreadable just drops the
    // reason.
    const auto refuse = [&](const std::string& why) {
        if (unreadable) {
            *unreadable = engine::DisplayPath(root) + ": " + why;
        }
        return std::nullopt;
    };
    if (!fs::is_directory(root, error)) {
        return refuse("no such folder");
    }
    // Opened only to see whether it can be read. List would pass over a missing Resources in
    // silence, and the content would look empty instead of unreadable.
    fs::directory_iterator probe(root / "Resources", error);
    if (error) {
        return refuse("is not a content folder: its Resources folder cannot be read (" +
                      error.message() + ")");
    }
    ContentFolder folder;
    folder.root_ = root;
    List(root / "Resources", ContentFile::Kind::Resource, folder.files_, folder.unlisted_);
    List(root / "Scenes", ContentFile::Kind::Scene, folder.files_, folder.unlisted_);
    List(root / "Settings", ContentFile::Kind::Settings, folder.files_, folder.unlisted_);
    // Directory order is unspecified, so sorting keeps the files, and the findings made from them,
    // in the same order on each run. Kinds sort in the order the enum declares them.
    std::sort(folder.files_.begin(), folder.files_.end(),
              [](const ContentFile& a, const ContentFile& b) {
                  return std::tie(a.kind, a.path) < std::tie(b.kind, b.path);
              });
    return folder;
}

std::vector<const ContentFile*> ContentFolder::OfKind(ContentFile::Kind kind) const {
    std::vector<const ContentFile*> files;
    for (const ContentFile& file : files_) {
        if (file.kind == kind) {
            files.push_back(&file);
        }
    }
    return files;
}

const ContentFile* ContentFolder::Find(ContentFile::Kind kind, const std::string& name) const {
    for (const ContentFile& file : files_) {
        if (file.kind == kind && file.name == name) {
            return &file;
        }
    }
    return nullptr;
}

const ContentFile* ContentFolder::NamedAtStartOf(const std::string& message) const {
    const ContentFile* named = nullptr;
    for (const ContentFile& file : files_) {
        // The ": " must follow directly, so "a.json" does not claim a message about "a.json5".
        // starts_with is tested first, which keeps the position given to compare within the
        // message.
        const bool starts =
            message.starts_with(file.display) && message.compare(file.display.size(), 2, ": ") == 0;
        // Two names can both match when a path itself contains ": "; the longer one is then the
        // full path.
        if (starts && (!named || file.display.size() > named->display.size())) {
            named = &file;
        }
    }
    return named;
}

}  // namespace validation
