#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Asset.h"

namespace engine {

// An animator controller loaded from the resources folder, so animators in content can name
// it. The asset must be owned by a shared pointer (as Resources does) to be shared.
class AnimatorControllerAsset final : public Asset,
                                      public std::enable_shared_from_this<AnimatorControllerAsset> {
  public:
    AnimatorController& Controller() { return controller_; }
    const AnimatorController& Controller() const { return controller_; }

    // The controller for Animator::SetController; it keeps this asset loaded while in use.
    std::shared_ptr<const AnimatorController> Share();
    // The asset a shared controller came from; null for a controller built in code.
    static std::shared_ptr<AnimatorControllerAsset> Of(
        const std::shared_ptr<const AnimatorController>& controller);

    // The controller carries the asset's name into the animator's messages.
    void SetName(std::string name) override;

  private:
    AnimatorController controller_;
};

}  // namespace engine
