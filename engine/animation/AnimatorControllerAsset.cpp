#include "engine/animation/AnimatorControllerAsset.h"

namespace engine {
namespace {

// The deleter of a shared controller: holds the asset until the last animator lets go, and
// leads back to it through std::get_deleter.
struct AssetHold {
    std::shared_ptr<AnimatorControllerAsset> asset;

    void operator()(const AnimatorController*) { asset.reset(); }
};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerAsset::Share() {
    return std::shared_ptr<const AnimatorController>(&controller_, AssetHold{shared_from_this()});
}

std::shared_ptr<AnimatorControllerAsset> AnimatorControllerAsset::Of(
    const std::shared_ptr<const AnimatorController>& controller) {
    const AssetHold* hold = std::get_deleter<AssetHold>(controller);
    return hold ? hold->asset : nullptr;
}

void AnimatorControllerAsset::SetName(std::string name) {
    controller_.name = name;
    Asset::SetName(std::move(name));
}

}  // namespace engine
