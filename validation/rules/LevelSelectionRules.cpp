/*
 * Checks that a level selection's index range fits its list and that the listed databases can be
 * played. PlayedDatabases first gathers, from the GameManager of the Game scene, the databases
 * paired with an activity; CheckLevelSelection then holds each list entry against that set. The
 * set is built once and shared by all selections, and databases are matched by address, not by
 * name.
 */
#include <set>
#include <string>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/LevelSelectionConfig.h"
#include "gameplay/LevelDatabase.h"
#include "validation/ContentCheck.h"
#include "validation/rules/Places.h"
#include "validation/rules/Rules.h"

namespace validation {
namespace {

// The databases the Game scene pairs with an activity; nullopt without a built Game scene,
// whose absence the scene rule reports.
std::optional<std::set<const LevelDatabase*>> PlayedDatabases(const ContentCheck& check) {
    std::optional<std::set<const LevelDatabase*>> played;
    for (const PlacedComponent<GameManager>& manager : check.ComponentsOf<GameManager>()) {
        if (manager.built->file->kind != ContentFile::Kind::Scene ||
            manager.built->file->name != "Game") {
            continue;
        }
        // Created before the pairs are read, so a Game scene without one complete pair yields an
        // empty set and not nullopt. The caller treats the two differently: an empty set gets
        // every filled entry reported, nullopt switches the test off.
        played.emplace();
        for (const auto& pair : manager.component->ActivityLevelDatabases()) {
            // A pair counts only with both halves set; a database whose pair lacks an activity
            // stays out of the set.
            if (pair.Activity() && pair.LevelDatabase()) {
                played->insert(pair.LevelDatabase().get());
            }
        }
    }
    return played;
}

}  // namespace

void CheckLevelSelection(ContentCheck& check) {
    const auto played = PlayedDatabases(check);
    for (const auto& [selection, file] : check.AssetsOf<LevelSelectionConfig>()) {
        const int minIndex = selection->MINIndex();
        const int maxIndex = selection->MAXIndex();
        const auto& list = selection->LevelSelectionList();
        // Equal indexes pass, as they leave a cycle of one entry.
        if (minIndex > maxIndex) {
            check.Report(*file, AssetFieldPlace(check, *file, "minIndex"),
                         fmt::format("minIndex {} is above maxIndex {}", minIndex, maxIndex),
                         "minIndex at most maxIndex: the wrap plays entries minIndex to maxIndex");
        }
        // The empty list is handled first so that it is not reported a second time through
        // maxIndex. With three entries, maxIndex 2 passes and 3 is reported; the size is cast to
        // int so that a negative maxIndex is not compared as a huge unsigned number.
        if (list.empty()) {
            check.Report(*file, AssetFieldPlace(check, *file, "levelSelectionList"),
                         "levelSelectionList is empty", "a level database per level of the cycle");
        } else if (maxIndex >= static_cast<int>(list.size())) {
            check.Report(*file, AssetFieldPlace(check, *file, "maxIndex"),
                         fmt::format("maxIndex {} names no entry: levelSelectionList has {}",
                                     maxIndex, list.size()),
                         fmt::format("below {}", list.size()));
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string place =
                AssetFieldPlace(check, *file, fmt::format("levelSelectionList/{}", i));
            // The null test comes first because the branch after it reads the database's name for
            // its message.
            if (!list[i]) {
                check.Report(*file, place, fmt::format("levelSelectionList entry {} is empty", i),
                             "a level database");
            } else if (played && !played->contains(list[i].get())) {
                check.Report(*file, place,
                             fmt::format("'{}' is played by no activity: the Game scene's "
                                         "GameManager.activityLevelDatabase has no pair for it",
                                         list[i]->Name()),
                             "a database paired with an activity in the Game scene");
            }
        }
    }
}

}  // namespace validation
