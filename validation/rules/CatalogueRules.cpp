/*
 * Checks the skin and trick catalogues against the content they name. CheckCatalogues runs
 * CheckSkins on every SkinsConfig and CheckTricks on every TricksConfig; both walk their entries
 * by index, since the index goes into the field path from which AssetFieldPlace makes the reported
 * place. Skins are compared with built templates, and tricks with the animator controllers that
 * SkinControllers gathers from the skin players, so the trick findings depend on the skins as well
 * as on the trick asset.
 */
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/AnimType.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerModelRef.h"
#include "progression/SkinsConfig.h"
#include "progression/TricksConfig.h"
#include "validation/ContentCheck.h"
#include "validation/rules/Places.h"
#include "validation/rules/Rules.h"
#include "validation/rules/SkinPlayers.h"

namespace validation {
namespace {

constexpr const char* kImageExpected =
    "a PNG image below Resources/, a built-in shape or a camera's render texture";

// An empty name and an unknown one are separate findings, so ImageExists is not asked about an
// empty name.
void CheckIcon(ContentCheck& check, const ContentFile& file, const std::string& field,
               const std::string& icon) {
    if (icon.empty()) {
        check.Report(file, AssetFieldPlace(check, file, field), "the icon is empty",
                     kImageExpected);
    } else if (!check.ImageExists(icon)) {
        check.Report(file, AssetFieldPlace(check, file, field),
                     fmt::format("'{}' names no image (Resources/{}.png)", icon, icon),
                     kImageExpected);
    }
}

void CheckSkins(ContentCheck& check, const SkinsConfig& skins, const ContentFile& file) {
    // The count is tested first so that GetCharacter(0) is not reached in an empty catalogue.
    if (skins.CharactersCount() == 0 || skins.GetCharacter(0)->Count() == 0) {
        check.Report(file, AssetFieldPlace(check, file, "availableCharacters"),
                     "the first character has no skin",
                     "at least one character with one skin: the first skin is owned from the "
                     "start");
    }
    // Saved progress is keyed by character name and skin position, as the catalogue stamps them.
    std::map<std::string, int> characterOfKey;
    for (int c = 0; c < skins.CharactersCount(); ++c) {
        const Person& character = *skins.GetCharacter(c);
        const std::string at = fmt::format("availableCharacters/{}", c);
        for (int s = 0; s < character.Count(); ++s) {
            const std::string key = fmt::format("Skin_{}_{}", character.Name(), s);
            // emplace leaves the first owner in place when the key exists. If characters 0 and 2
            // are both named Max, skin 0 of each gives Skin_Max_0 and the finding goes to
            // character 2. Keys within one character differ by s, so a clash is with an earlier
            // character.
            if (const auto [first, added] = characterOfKey.emplace(key, c); !added) {
                check.Report(file, AssetFieldPlace(check, file, at + "/name"),
                             fmt::format("skin {} of '{}' saves its progress under {}, as a skin "
                                         "of character {} does",
                                         s, character.Name(), key, first->second),
                             "a name of its own for each character");
                // One finding per character is enough, because its other skins would clash over
                // the same name.
                break;
            }
        }
        // This is a second loop because the break above must not cut short the template and icon
        // checks.
        for (int s = 0; s < character.Count(); ++s) {
            const SkinData& skin = *character.GetSkin(s);
            const std::string skinAt = fmt::format("{}/availableSkins/{}", at, s);
            const std::string name = skin.skin.LoadName();
            const BuiltContent* built =
                skin.skin.path.empty() ? nullptr : check.BuiltTemplate(name);
            // The Player has to sit on the first root itself. The test relies on a built template
            // having at least one root.
            if (!built || !built->roots.front()->GetComponent<Player>()) {
                check.Report(file, AssetFieldPlace(check, file, skinAt + "/skin/path"),
                             skin.skin.path.empty()
                                 ? std::string("the skin has no template path")
                                 : fmt::format("'{}' is not a template with a Player ({})",
                                               skin.skin.path, name),
                             "the path of a player skater template below Resources/");
            }
            CheckIcon(check, file, skinAt + "/icon", skin.icon);
        }
    }
}

// The animator controllers the skins' models play, which every trick's trigger must reach.
std::vector<std::shared_ptr<const engine::AnimatorController>> SkinControllers(
    const ContentCheck& check) {
    std::vector<std::shared_ptr<const engine::AnimatorController>> controllers;
    for (const SkinPlayer& skin : SkinPlayers(check)) {
        const auto* model = skin.player->GetComponentInChildren<PlayerModelRef>(true);
        // A skin without a model, animator or controller adds nothing, and skins that share a
        // controller add it more than once.
        if (model && model->Anim() && model->Anim()->Controller()) {
            controllers.push_back(model->Anim()->Controller());
        }
    }
    return controllers;
}

void CheckTricks(ContentCheck& check, const TricksConfig& tricks, const ContentFile& file) {
    // Gathered once before the loop, as the result is the same for each trick. When it is empty,
    // no trigger is compared with a controller.
    const auto controllers = SkinControllers(check);
    std::set<AnimType> types;
    std::map<std::string, int> triggerOf;
    for (int i = 0; i < tricks.Count(); ++i) {
        const TrickData& trick = *tricks.GetTrick(i);
        const std::string at = fmt::format("availableTricks/{}", i);
        types.insert(trick.type);
        if (trick.type == AnimType::None) {
            check.Report(file, AssetFieldPlace(check, file, at + "/type"),
                         fmt::format("trick '{}' has the type None: no move plays it", trick.name),
                         "Spin, Jump or Down");
        }
        const std::string triggerAt = AssetFieldPlace(check, file, at + "/animatorTrigger");
        if (trick.animatorTrigger.empty()) {
            check.Report(file, triggerAt,
                         fmt::format("trick '{}' has no animator trigger", trick.name),
                         "a trigger of the skater's animator controller");
            // The duplicate and controller checks below need a trigger name, so this trick ends
            // here.
            continue;
        }
        // The map keeps the first index: if tricks 1 and 4 share a trigger, the finding is placed
        // at trick 4 and names trick 1.
        if (const auto [first, added] = triggerOf.emplace(trick.animatorTrigger, i); !added) {
            check.Report(file, triggerAt,
                         fmt::format("'{}' is also the trigger of trick {}: they would share "
                                     "saved progress (Trick_{})",
                                     trick.animatorTrigger, first->second, trick.animatorTrigger),
                         "a trigger of its own for each trick");
        }
        for (const auto& controller : controllers) {
            const engine::AnimatorParameter* parameter =
                controller->FindParameter(trick.animatorTrigger);
            // A parameter with the right name but another type counts as missing too.
            if (!parameter || parameter->type != engine::AnimatorParameterType::Trigger) {
                check.Report(file, triggerAt,
                             fmt::format("'{}' is not a trigger of the skaters' animator "
                                         "controller: the trick would not play",
                                         trick.animatorTrigger),
                             "a trigger parameter of the controller the skin models use");
                // The message does not say which controller lacks the trigger, so one finding
                // covers them all.
                break;
            }
        }
        CheckIcon(check, file, at + "/unlockedIcon", trick.unlockedIcon);
        CheckIcon(check, file, at + "/lockedIcon", trick.lockedIcon);
    }
    const std::array<std::pair<AnimType, const char*>, 3> moves = {
        {{AnimType::Spin, "Spin"}, {AnimType::Jump, "Jump"}, {AnimType::Down, "Down"}}};
    // types may hold None as well, but only these three moves are looked up. A catalogue without
    // tricks gives three findings here.
    for (const auto& [type, name] : moves) {
        if (!types.contains(type)) {
            check.Report(file, AssetFieldPlace(check, file, "availableTricks"),
                         fmt::format("no {} trick: that move would have no animation", name),
                         "at least one trick of each of Spin, Jump and Down");
        }
    }
}

}  // namespace

void CheckCatalogues(ContentCheck& check) {
    for (const auto& [skins, file] : check.AssetsOf<SkinsConfig>()) {
        CheckSkins(check, *skins, *file);
    }
    for (const auto& [tricks, file] : check.AssetsOf<TricksConfig>()) {
        CheckTricks(check, *tricks, *file);
    }
}

}  // namespace validation
