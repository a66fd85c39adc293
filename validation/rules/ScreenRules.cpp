/*
 * Checks the content behind three parts of the interface: the leaderboard's names, the upgrade
 * prices and the onboarding hands. The three functions are independent and share only the
 * ContentCheck. Each starts from components or config assets that are present, so content without
 * a leaderboard or an onboarding overlay gets no report about its names or hands.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>

#include "core/UpgradeType.h"
#include "engine/assets/TextAsset.h"
#include "gameplay/OBTrigger.h"
#include "gameplay/Obstacle.h"
#include "progression/Leaderboard.h"
#include "progression/UpgradeButton.h"
#include "progression/UpgradeConfig.h"
#include "screens/onboarding/OBView.h"
#include "validation/ContentCheck.h"
#include "validation/rules/Places.h"
#include "validation/rules/Rules.h"

namespace validation {
void CheckNames(ContentCheck& check) {
    if (check.ComponentsOf<Leaderboard>().empty()) {
        return;
    }
    const ContentFile* file =
        check.Folder().Find(ContentFile::Kind::Resource, Leaderboard::kNamesAsset);
    if (!file) {
        // There is no ContentFile to attach the report to, so the path where the file is expected
        // is built from the content root.
        check.Report({engine::DisplayPath(check.Folder().Root() / "Resources" / "Names.txt"), "",
                      "no such file", "the leaderboard's names, one a line"});
        return;
    }
    const auto names = check.Resource<engine::TextAsset>(Leaderboard::kNamesAsset);
    // The leaderboard takes one name a line; blank lines name nobody.
    if (names && names->Text().find_first_not_of(" \t\r\n") == std::string::npos) {
        check.Report(*file, "", "the names list is empty", "the leaderboard's names, one a line");
    }
}

void CheckUpgrades(ContentCheck& check) {
    const auto configs = check.AssetsOf<UpgradeConfig>();
    for (const auto& [config, file] : configs) {
        // Made anew for each config, so the same type in two configs is not a duplicate.
        std::map<UpgradeType, std::size_t> first;
        const auto& costs = config->UpgradeCosts();
        for (std::size_t i = 0; i < costs.size(); ++i) {
            // emplace leaves an existing key alone, so the map keeps the first index of each type.
            // If entries 0 and 2 share a type, the insert fails at i = 2, at->second is 0, and the
            // report points at entry 2 while naming entry 0 as the one used.
            if (const auto [at, added] = first.emplace(costs[i].type, i); !added) {
                check.Report(*file,
                             AssetFieldPlace(check, *file, fmt::format("upgradeCosts/{}/type", i)),
                             fmt::format("a second price curve for {} (entry {} is the one used)",
                                         ToString(costs[i].type), at->second),
                             "one upgradeCosts entry per upgrade type");
            }
        }
    }
    for (const auto& button : check.ComponentsOf<UpgradeButton>()) {
        const UpgradeType type = button.component->UpgradeType();
        // A button set to None sells nothing, and one whose type is not authored at this place is
        // passed over.
        if (!button.Authors("upgradeType") || type == UpgradeType::None) {
            continue;
        }
        // Every config must price the type: with two configs, a button is reported once for each
        // that lacks it. Without a config the loop does nothing.
        for (const auto& [config, file] : configs) {
            const auto& costs = config->UpgradeCosts();
            const bool priced = std::any_of(costs.begin(), costs.end(),
                                            [type](const auto& cost) { return cost.type == type; });
            if (!priced) {
                check.Report(*button.built->file, button.Place("upgradeType"),
                             fmt::format("the {} button has no price: {} has no upgradeCosts entry "
                                         "for it",
                                         ToString(type), config->Name()),
                             "an upgradeCosts entry for every upgrade a button sells");
            }
        }
    }
}

void CheckOnboardingHands(ContentCheck& check) {
    // The prompts of the shipped stages, for the message; any move is a prompt's to ask for.
    std::set<int> asked;
    // The set only adds a remark to the message below; a missing hand is reported whether or not a
    // prompt asks for its move.
    for (const auto& prompt : check.ComponentsOf<OBTrigger>()) {
        asked.insert(prompt.component->Index());
    }
    for (const auto& overlay : check.ComponentsOf<OBView>()) {
        if (!overlay.Authors("hands")) {
            continue;
        }
        const auto& hands = overlay.component->Hands();
        for (int move = 0; move < Obstacle::kMoveCount; ++move) {
            // A list that is too short and an empty entry count as the same gap. With two hands
            // set, moves 0 and 1 pass and move 2 is reported; the size test must come first to
            // keep the access in bounds.
            if (move < static_cast<int>(hands.size()) && hands[static_cast<std::size_t>(move)]) {
                continue;
            }
            check.Report(*overlay.built->file, overlay.Place("hands"),
                         fmt::format("no hand for move {}{}", move,
                                     asked.contains(move) ? ", which a prompt asks for" : ""),
                         "a hand for each of the moves 0 spin, 1 jump and 2 crouch, which an "
                         "onboarding prompt can ask for");
        }
    }
}

}  // namespace validation
