#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>

#include "core/UpgradeType.h"
#include "engine/assets/TextAsset.h"
#include "progression/Leaderboard.h"
#include "progression/UpgradeButton.h"
#include "progression/UpgradeConfig.h"
#include "validation/ContentCheck.h"
#include "validation/rules/Places.h"
#include "validation/rules/Rules.h"

namespace validation {
namespace {

bool HasName(const std::string& text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace

void CheckNames(ContentCheck& check) {
    if (check.ComponentsOf<Leaderboard>().empty()) {
        return;
    }
    const ContentFile* file =
        check.Folder().Find(ContentFile::Kind::Resource, Leaderboard::kNamesAsset);
    if (!file) {
        check.Report({engine::DisplayPath(check.Folder().Root() / "Resources" / "Names.txt"), "",
                      "no such file", "the leaderboard's names, one a line"});
        return;
    }
    const auto names = check.Resource<engine::TextAsset>(Leaderboard::kNamesAsset);
    if (names && !HasName(names->Text())) {
        check.Report(*file, "", "the names list is empty", "the leaderboard's names, one a line");
    }
}

void CheckUpgrades(ContentCheck& check) {
    const auto configs = check.AssetsOf<UpgradeConfig>();
    for (const auto& [config, file] : configs) {
        std::map<UpgradeType, std::size_t> first;
        const auto& costs = config->UpgradeCosts();
        for (std::size_t i = 0; i < costs.size(); ++i) {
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
        if (!button.Authors("upgradeType") || type == UpgradeType::None) {
            continue;
        }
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

}  // namespace validation
