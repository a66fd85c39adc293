/*
 * Checks a content folder in stages that share one ContentCheck: ReadFiles tests the text and
 * stores the JSON, LoadResources loads the assets, BuildContent makes objects of templates and
 * scenes, and the rules run last over the result. Each stage relies on the ones before it, so
 * their order must stay. Load errors, build exceptions and rule exceptions become findings, and
 * the work goes on with the next file or rule. The set of broken files keeps a fault found while
 * reading from being met again by loading.
 */
#include "validation/ContentValidator.h"

#include <exception>
#include <set>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetFolders.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/ObjectTreeBuilder.h"
#include "engine/assets/ResourceCache.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/scene/Transform.h"
#include "game/RegisterGame.h"
#include "validation/ContentCheck.h"
#include "validation/LoadErrors.h"
#include "validation/Utf8.h"
#include "validation/rules/Rules.h"

namespace validation {
namespace {

using Kind = ContentFile::Kind;

// Reads every text file as UTF-8 and every JSON file with the content parser; returns the files
// that failed, which are not loaded again.
std::set<const ContentFile*> ReadFiles(ContentCheck& check) {
    std::set<const ContentFile*> broken;
    for (const ContentFile& file : check.Folder().Files()) {
        // Images are not text; they take part in the check by name only.
        if (file.kind == Kind::Image) {
            continue;
        }
        try {
            const std::string text = engine::ReadTextFile(file.path);
            // Tested before parsing, so bad bytes are reported as an encoding fault and not as
            // malformed JSON. The file then gets no document.
            if (auto invalid = FirstInvalidUtf8(text)) {
                check.Report(file, "", "is not UTF-8 text: " + *invalid, "UTF-8 text");
                broken.insert(&file);
                continue;
            }
            if (file.path.extension() == ".json") {
                check.AddDocument(file, std::make_unique<engine::JsonFile>(file.path));
            }
        } catch (const engine::AssetError& error) {
            // The message may name another file of the folder at its start; file.display is used
            // only when it names none.
            check.Report(FindingFromLoadError(error.what(), check.Folder(), file.display));
            broken.insert(&file);
        }
    }
    return broken;
}

void LoadResources(ContentCheck& check, const std::set<const ContentFile*>& broken) {
    for (const ContentFile* file : check.Folder().OfKind(Kind::Resource)) {
        if (broken.contains(file)) {
            continue;
        }
        // Loaded by resource name and not by path. The asset is asked for as the base type, so
        // whatever kind it turns out to be is kept, and AssetsOf sorts out the types later.
        engine::LoadResult<engine::Asset> loaded =
            engine::Resources::TryLoad<engine::Asset>(file->name);
        if (loaded) {
            check.AddResource(*file, std::move(loaded.asset));
        } else {
            check.Report(FindingFromLoadError(loaded.error, check.Folder(), file->display));
        }
    }
}

// Runs build, reporting what it logs and throws as findings of file.
template <class Build>
void Building(ContentCheck& check, const ContentFile& file, Build build) {
    // Opened before the try, so errors logged before an exception are still there to be reported
    // after it.
    engine::ScopedLogCapture capture;
    try {
        build();
    } catch (const std::exception& error) {
        check.Report(file, "", std::string("cannot be built: ") + error.what(),
                     "content whose objects can be built");
    }
    for (const engine::LogEntry& entry : capture.Capture().Entries()) {
        // Lower levels are passed over: a warning logged during a build does not become a finding.
        if (entry.level == engine::LogLevel::Error) {
            check.Report(FindingFromLoadError(entry.message, check.Folder(), file.display));
        }
    }
}

void BuildContent(ContentCheck& check, const std::set<const ContentFile*>& broken) {
    engine::World& world = engine::World::Current();
    engine::GameObject* holder = engine::GameObject::Create("ContentValidation");
    // Must come before anything is built below the holder, or the components would wake up and run
    // game code during the check.
    holder->SetActive(false);
    for (const ContentFile* file : check.Folder().OfKind(Kind::Resource)) {
        // Null both for a name that did not load and for an asset that is not a template, so text
        // and other assets are passed over here.
        auto content = check.Resource<engine::Template>(file->name);
        if (!content) {
            continue;
        }
        Building(check, *file, [&] {
            // A null root adds no build; what was logged about it still reaches the report through
            // Building.
            if (engine::GameObject* root = engine::Instantiate(content, holder->GetTransform())) {
                check.AddBuilt(*file, {root});
            }
        });
    }
    // Scenes are not resources, so they are read from their path, with the types and the cache of
    // the current world.
    const engine::AssetReader reader(world.Service<engine::TypeRegistry>(),
                                     world.Service<engine::ResourceCache>());
    for (const ContentFile* file : check.Folder().OfKind(Kind::Scene)) {
        if (broken.contains(file)) {
            continue;
        }
        Building(check, *file, [&] {
            // Caught here, before Building's general handler, because a loader message can carry a
            // file and a JSON pointer. Building would report it as "cannot be built" with an empty
            // path.
            try {
                const engine::ObjectTree tree = reader.ReadScene(file->path);
                check.AddBuilt(*file, engine::ObjectTreeBuilder::Build(tree, holder->GetTransform(),
                                                                       std::nullopt));
            } catch (const engine::AssetError& error) {
                check.Report(FindingFromLoadError(error.what(), check.Folder(), file->display));
            }
        });
    }
}

// An exception ends only the rule that threw it. Its finding names the content root, since no
// single file is known to be the cause; findings the rule added earlier stay.
void RunRule(ContentCheck& check, const ContentRule& rule) {
    try {
        rule(check);
    } catch (const std::exception& error) {
        check.Report({engine::DisplayPath(check.Folder().Root()), "",
                      std::string("a content check stopped: ") + error.what(),
                      "content every check can read"});
    }
}

}  // namespace

ValidationOutcome ValidateContent(const std::filesystem::path& root,
                                  const std::vector<ContentRule>& extraRules) {
    ValidationOutcome outcome;
    std::string unreadable;
    std::optional<ContentFolder> folder = ContentFolder::Read(root, &unreadable);
    // Stops before a world is made; the outcome then holds the reason and an empty report.
    if (!folder) {
        outcome.unreadable = unreadable;
        return outcome;
    }
    // Declared before check, so it is destroyed after it: the assets and object pointers check
    // holds do not outlive their world.
    engine::World world;
    // Each fault reaches the report as a finding; the loader's own log lines would repeat it.
    engine::ScopedLogCapture quiet;
    // Set before any load, since resources are then asked for by name alone.
    engine::AssetFolders::SetRoot(root);
    RegisterGame(world);
    // The folder is moved in, so files must be taken from check.Folder() from here on; their
    // addresses serve as keys.
    ContentCheck check(std::move(*folder), outcome.report);
    for (const auto& unlisted : check.Folder().UnlistedFolders()) {
        check.Report(
            {unlisted.display, "", "cannot be listed: " + unlisted.reason, "a readable folder"});
    }
    const std::set<const ContentFile*> broken = ReadFiles(check);
    LoadResources(check, broken);
    BuildContent(check, broken);
    // Runs after all building, so a rule may ask about any template or render texture, whichever
    // file it comes from.
    for (const ContentRule& rule : StandardRules()) {
        RunRule(check, rule);
    }
    for (const ContentRule& rule : extraRules) {
        RunRule(check, rule);
    }
    return outcome;
}

}  // namespace validation
