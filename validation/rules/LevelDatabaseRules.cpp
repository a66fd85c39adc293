/*
 * Checks each level database in two steps: whether it holds enough stages for its level type, then
 * whether each dynamic stage entry leads to a template that loads and has a Stage on its root.
 * CheckLevelDatabases walks the assets and hands the entries to CheckEntry, which follows path,
 * resource, built template and component in that order. Problems go to the shared ContentCheck,
 * and a report on one entry does not stop the walk over the rest.
 */
#include <string>

#include <fmt/format.h>

#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "gameplay/LevelDatabase.h"
#include "gameplay/Stage.h"
#include "validation/ContentCheck.h"
#include "validation/rules/Places.h"
#include "validation/rules/Rules.h"

namespace validation {
namespace {

using LevelType = LevelDatabase::LevelType;

void CheckEntry(ContentCheck& check, const ContentFile& file, std::size_t index,
                const LevelDatabase::DynamicStage& entry) {
    // Worked out before any test, since AssetFieldPlace settles for the deepest part that is
    // written: entry 1 without a path key gives /fields/dynamicStages/1.
    const std::string place =
        AssetFieldPlace(check, file, fmt::format("dynamicStages/{}/path", index));
    const std::string name = entry.LoadName();
    const std::string expected = "the path of a stage template below Resources/";
    if (entry.path.empty()) {
        check.Report(file, place, fmt::format("dynamicStages entry {} has no path", index),
                     expected);
        return;
    }
    // Each test needs the one before it to have passed, so every failure returns and an entry gets
    // at most one report.
    if (!check.Folder().Find(ContentFile::Kind::Resource, name)) {
        check.Report(file, place,
                     fmt::format("'{}' names no resource (looked for '{}')", entry.path, name),
                     expected);
        return;
    }
    const BuiltContent* built = check.BuiltTemplate(name);
    if (!built) {
        // The stage's own file says why it does not load; a config asset is not a stage.
        check.Report(file, place, fmt::format("'{}' is not a template that loads", name), expected);
        return;
    }
    // Only the first root is looked at, and front() relies on a built template having at least
    // one.
    if (!built->roots.front()->GetComponent<Stage>()) {
        check.Report(file, place, fmt::format("the root of '{}' has no Stage", name),
                     "a template whose root carries a Stage");
    }
}

}  // namespace

void CheckLevelDatabases(ContentCheck& check) {
    for (const auto& [database, file] : check.AssetsOf<LevelDatabase>()) {
        const auto& stages = database->DynamicStages();
        switch (database->DBLevelType()) {
            case LevelType::None:
                check.Report(*file, AssetFieldPlace(check, *file, "dbLevelType"),
                             "dbLevelType is None", "Track or Rink");
                break;
            case LevelType::Track:
                if (stages.size() < 2) {
                    check.Report(*file, AssetFieldPlace(check, *file, "dynamicStages"),
                                 fmt::format("a Track database with {} stage(s)", stages.size()),
                                 "at least two stages: once all were played, the second is "
                                 "replayed");
                }
                break;
            case LevelType::Rink:
                if (stages.empty()) {
                    check.Report(*file, AssetFieldPlace(check, *file, "dynamicStages"),
                                 "a Rink database without stages", "at least one stage");
                }
                break;
        }
        // Runs whatever the switch reported, so the single stage of a Track database that is too
        // short is still checked.
        for (std::size_t i = 0; i < stages.size(); ++i) {
            CheckEntry(check, *file, i, stages[i]);
        }
    }
}

}  // namespace validation
