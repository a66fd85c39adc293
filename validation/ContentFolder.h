#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace validation {

// One file of a content folder.
struct ContentFile {
    enum class Kind {
        Resource,  // Resources/<name>.json or .txt, loaded by resource name
        Image,     // Resources/<name>.png, a texture or sprite
        Scene,     // Scenes/<Name>.json
        Settings,  // Settings/<name>.json
    };

    Kind kind = Kind::Resource;
    std::filesystem::path path;
    // How messages name the file (engine::DisplayPath).
    std::string display;
    // The resource name ("Stages/Track1"), the scene name ("Game") or the settings name.
    std::string name;
};

// The files of a content folder, found once: every resource, image, scene and settings file,
// each list in name order.
class ContentFolder {
  public:
    // Nullopt with the reason in *unreadable when the folder or its Resources/ cannot be read.
    static std::optional<ContentFolder> Read(const std::filesystem::path& root,
                                             std::string* unreadable);

    const std::filesystem::path& Root() const { return root_; }
    const std::vector<ContentFile>& Files() const { return files_; }
    std::vector<const ContentFile*> OfKind(ContentFile::Kind kind) const;
    // The file of a resource name, an image or a scene, or null.
    const ContentFile* Find(ContentFile::Kind kind, const std::string& name) const;
    // The file a message names by its display path, the longest match first; null for none.
    const ContentFile* NamedAtStartOf(const std::string& message) const;
    // A folder below the content folder that could not be listed, and why.
    struct Unlisted {
        std::string display;
        std::string reason;
    };
    const std::vector<Unlisted>& UnlistedFolders() const { return unlisted_; }

  private:
    std::filesystem::path root_;
    std::vector<ContentFile> files_;
    std::vector<Unlisted> unlisted_;
};

}  // namespace validation
