/*
 * Checks that the scene named Game holds the objects the game needs and that they are wired
 * together. CheckGameScene finds the scene file and then its built content, and stops early if
 * either is missing. It wraps the built content in a Scene, through which the rules fetch
 * components and report against that one file. The rules cover the config list, the pairs of
 * activity and level database, the activities' own references and the main camera; four more
 * component types only have to be present.
 */
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "core/ActivityManager.h"
#include "core/ConfigLibrary.h"
#include "core/GameManager.h"
#include "core/GameplayConfig.h"
#include "core/LevelSelectionConfig.h"
#include "core/Wallet.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "gameplay/CameraManager.h"
#include "gameplay/LevelDatabase.h"
#include "gameplay/Partner.h"
#include "gameplay/SkateBaseActivity.h"
#include "gameplay/TrackActivity.h"
#include "progression/Leaderboard.h"
#include "progression/SkinsConfig.h"
#include "progression/TricksConfig.h"
#include "progression/UpgradeConfig.h"
#include "ui/UIControllerManager.h"
#include "validation/ContentCheck.h"
#include "validation/rules/Rules.h"

namespace validation {
namespace {

// The scene the game loads for every level.
constexpr const char* kGameScene = "Game";

// Ties the rules to one built scene. It holds references only, so it must not outlive the check or
// the built content.
struct Scene {
    ContentCheck& check;
    const BuiltContent& built;

    template <class T>
    std::vector<PlacedComponent<T>> Components() const {
        // ComponentsOf is not limited to this scene, so its results are filtered by address. built
        // must therefore be the very object the check holds, not a copy of it.
        std::vector<PlacedComponent<T>> found;
        for (const auto& placed : check.ComponentsOf<T>()) {
            if (placed.built == &built) {
                found.push_back(placed);
            }
        }
        return found;
    }
    void Report(std::string path, std::string problem, std::string expected) const {
        check.Report(*built.file, std::move(path), std::move(problem), std::move(expected));
    }
    // The scene's components of T, reported when there is none.
    template <class T>
    std::vector<PlacedComponent<T>> Required(const char* name, const char* role) const {
        // name is used only in the message and nothing ties it to T, so the two have to be kept in
        // step at each call.
        std::vector<PlacedComponent<T>> found = Components<T>();
        if (found.empty()) {
            Report("", fmt::format("the scene has no {}", name),
                   fmt::format("an object with a {}: {}", name, role));
        }
        return found;
    }
};

void CheckConfigLibrary(const Scene& scene) {
    const auto found =
        scene.Required<ConfigLibrary>("ConfigLibrary", "every config is found through it");
    // Required has reported the absence already.
    if (found.empty()) {
        return;
    }
    // Only the first library is examined. The pointer leads into found, which has to live as long
    // as it is used.
    const PlacedComponent<ConfigLibrary>* library = &found.front();
    const engine::TypeRegistry& registry = engine::TypeRegistry::Current();
    const auto& configs = library->component->MainConfigs();
    std::map<std::type_index, std::size_t> first;
    for (std::size_t i = 0; i < configs.size(); ++i) {
        // An empty entry must be skipped before typeid dereferences it. It also does not count
        // towards the required types.
        if (!configs[i]) {
            scene.Report(library->Place("mainConfigs", i),
                         fmt::format("mainConfigs entry {} is empty", i), "a config asset");
            continue;
        }
        const std::type_index type = typeid(*configs[i]);
        // first keeps the earliest index of each type: with a TricksConfig at entries 1 and 4, the
        // finding is placed at entry 4 and mentions entry 1.
        if (const auto [at, added] = first.emplace(type, i); !added) {
            scene.Report(
                library->Place("mainConfigs", i),
                fmt::format("a second {} (entry {} is one)", registry.NameOf(type), at->second),
                "one config of each type");
        }
    }
    const std::pair<std::type_index, const char*> required[] = {
        {typeid(GameplayConfig), "GameplayConfig"},
        {typeid(LevelSelectionConfig), "LevelSelectionConfig"},
        {typeid(SkinsConfig), "SkinsConfig"},
        {typeid(TricksConfig), "TricksConfig"},
        {typeid(UpgradeConfig), "UpgradeConfig"}};
    for (const auto& [type, name] : required) {
        // Types are compared exactly, so a config of a derived type would not stand in for its
        // base.
        if (!first.contains(type)) {
            scene.Report(library->Place("mainConfigs"),
                         fmt::format("mainConfigs lists no {}", name),
                         "GameplayConfig, LevelSelectionConfig, SkinsConfig, TricksConfig and "
                         "UpgradeConfig, which the game looks up");
        }
    }
}

void CheckActivityPairs(const Scene& scene) {
    const auto found = scene.Required<GameManager>("GameManager", "it boots the scene");
    if (found.empty()) {
        return;
    }
    const PlacedComponent<GameManager>* manager = &found.front();
    // However many extra managers there are, one finding is made, at the object of the second. The
    // pairs checked below are those of the first.
    if (found.size() > 1) {
        scene.Report(found[1].built->source.ObjectSource(*found[1].component->GetGameObject()),
                     "a second GameManager", "one GameManager");
    }
    const auto& list = manager->component->ActivityLevelDatabases();
    if (list.empty()) {
        scene.Report(manager->Place("activityLevelDatabase"), "activityLevelDatabase is empty",
                     "a pair of each level database with the activity that plays it");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The cast gives null for a missing activity and also for one of another type. An activity
        // of another type only needs both halves of its pair to be set.
        const auto* activity = dynamic_cast<const SkateBaseActivity*>(list[i].Activity());
        const std::string at = manager->Place("activityLevelDatabase", i);
        if (!list[i].Activity()) {
            scene.Report(at + "/activity", "the pair has no activity", "an activity of the scene");
        } else if (!list[i].LevelDatabase()) {
            scene.Report(at + "/levelDatabase", "the pair has no level database",
                         "the level database the activity plays");
        } else if (activity && activity->LevelDatabase() != list[i].LevelDatabase()) {
            // The databases are compared by address. If the pair holds A while its activity plays
            // B, the finding names both; an activity without a database is shown as playing
            // "nothing".
            scene.Report(at + "/levelDatabase",
                         fmt::format("pairs '{}' with activity '{}', which plays '{}'",
                                     list[i].LevelDatabase()->Name(), activity->Name(),
                                     activity->LevelDatabase() ? activity->LevelDatabase()->Name()
                                                               : "nothing"),
                         "the database the activity plays");
        }
    }
}

// Whether the template was built with a Partner at its root; a template that did not load has
// its own finding.
bool PartnerRoot(const ContentCheck& check, const engine::Template& partner) {
    // A template without a file and one that was not built both count as having a Partner, so the
    // caller reports only a root that could be inspected.
    const ContentFile* file = check.FileOf(partner);
    const BuiltContent* built = file ? check.BuiltTemplate(file->name) : nullptr;
    return !built || built->roots.front()->GetComponent<Partner>();
}

void CheckActivities(const Scene& scene) {
    for (const auto& placed : scene.Components<SkateBaseActivity>()) {
        if (!placed.component->LevelDatabase()) {
            scene.Report(
                placed.Place("levelDatabase"),
                fmt::format("activity '{}' has no levelDatabase", placed.component->Name()),
                "the level database it plays");
        }
        // Each SkateBaseActivity needs a level database, but only a TrackActivity needs a partner
        // as well.
        if (!dynamic_cast<const TrackActivity*>(placed.component)) {
            continue;
        }
        const auto& partner = placed.component->PartnerTemplate();
        if (!partner) {
            scene.Report(placed.Place("partnerTemplate"),
                         "partnerTemplate is not set: tracks would be skated without a partner",
                         "Skaters/Partner");
        } else if (!PartnerRoot(scene.check, *partner)) {
            scene.Report(placed.Place("partnerTemplate"),
                         fmt::format("the root of '{}' has no Partner", partner->Name()),
                         "a template whose root carries a Partner");
        }
    }
}

void CheckCamera(const Scene& scene) {
    // The tag, the Camera and the CameraManager must meet on one object; three objects with one
    // each do not pass. The first object that has them all ends the check.
    for (const auto& placed : scene.Components<CameraManager>()) {
        const engine::GameObject* object = placed.component->GetGameObject();
        if (object->CompareTag("MainCamera") && object->GetComponent<engine::Camera>()) {
            return;
        }
    }
    // Something absent has no place in the file to point at, so the path is empty.
    scene.Report("",
                 "no Camera tagged MainCamera with a CameraManager: the view would not follow "
                 "the player",
                 "the main camera with a Camera and a CameraManager");
}

}  // namespace

void CheckGameScene(ContentCheck& check) {
    const ContentFile* file = check.Folder().Find(ContentFile::Kind::Scene, kGameScene);
    if (!file) {
        // There is no ContentFile to report against, so the displayed path is put together from
        // the content root.
        check.Report({engine::DisplayPath(check.Folder().Root() / "Scenes" / "Game.json"), "",
                      "no such file", "the scene the game loads for every level"});
        return;
    }
    const BuiltContent* built = nullptr;
    // Built content is matched to its file by address. built stays null when no content was built
    // from this file.
    for (const auto& candidate : check.Built()) {
        if (candidate->file == file) {
            built = candidate.get();
        }
    }
    // A scene that does not load has its finding already.
    if (!built) {
        return;
    }
    const Scene scene{check, *built};
    CheckConfigLibrary(scene);
    CheckActivityPairs(scene);
    CheckActivities(scene);
    CheckCamera(scene);
    // From here on Required is called only for its report; the components it returns are not used.
    scene.Required<ActivityManager>("ActivityManager", "it runs the levels");
    scene.Required<Wallet>("Wallet", "it keeps the coins");
    scene.Required<UIControllerManager>("UIControllerManager", "it starts the screens");
    scene.Required<Leaderboard>("Leaderboard", "it ranks the player");
}

}  // namespace validation
