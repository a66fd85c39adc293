/*
 * Turns a skin's template into a posed figure under a given anchor. Loading, instantiating and
 * finding the Player are chained so that a failure at any step leaves the player null, and one
 * error branch reports and cleans up for them all. Only a complete skater goes on to be layered,
 * placed and animated.
 */
#include "screens/common/SkaterPreview.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "gameplay/Player.h"
#include "library/GameObjectExt.h"
#include "progression/SkinData.h"

Player* SpawnSkaterPreview(const SkinData& skin, engine::Transform& anchor, std::string_view who) {
    // A copy of the item shares its cache, so the template loads once.
    DynamicPlayer item = skin.skin;
    const std::shared_ptr<engine::Template> skater = item.Load();
    engine::GameObject* root = skater ? engine::Instantiate(skater, &anchor) : nullptr;
    Player* player = root ? root->GetComponent<Player>() : nullptr;
    if (!player) {
        engine::Log::Error(
            fmt::format("{}: cannot show skin {} of {}: its template '{}' {}", who, skin.index,
                        skin.name, item.path, root ? "has no Player" : "does not load"),
            who);
        // The template loaded but has no Player, so its instance is removed rather than left
        // standing on the anchor.
        if (root) {
            engine::DestroyImmediate(root);
        }
        return nullptr;
    }
    VarnLibrary::GameObjectExt::SetLayerRecursively(root, engine::LayerMask::NameToLayer("UI"));
    root->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    // A skater without an animator is still returned, just without the idle animation.
    if (engine::Animator* animator = player->Anim()) {
        animator->Play("IdleMenu");
    }
    return player;
}
