/*
 * Walks each skins catalogue by character and skin index, loads the template the skin names, and
 * collects the Player from the template's first root with a label for messages.
 */
#include "validation/rules/SkinPlayers.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "gameplay/Player.h"
#include "progression/SkinsConfig.h"
#include "validation/ContentCheck.h"

namespace validation {

std::vector<SkinPlayer> SkinPlayers(const ContentCheck& check) {
    std::vector<SkinPlayer> players;
    for (const auto& [skins, file] : check.AssetsOf<SkinsConfig>()) {
        for (int c = 0; c < skins->CharactersCount(); ++c) {
            const Person& character = *skins->GetCharacter(c);
            for (int s = 0; s < character.Count(); ++s) {
                const std::string name = character.GetSkin(s)->skin.LoadName();
                const BuiltContent* built = check.BuiltTemplate(name);
                // A skin whose template was not built, or whose first root has no Player, is left
                // out silently, so the result can be shorter than the catalogue. Its label keeps
                // the skin's own index, not its place in the result.
                if (const Player* player =
                        built ? built->roots.front()->GetComponent<Player>() : nullptr) {
                    players.push_back(
                        {fmt::format("{} skin {} ({})", character.Name(), s, name), player});
                }
            }
        }
    }
    return players;
}

}  // namespace validation
