#pragma once

#include <memory>

#include "engine/scene/Component.h"

class LevelSelectionConfig;

namespace engine {
class Template;
template <class T>
class TypeDescription;
}  // namespace engine

// The home screen's track: one icon for each level of the current block of ten, done, current
// or ahead, each showing the kind of level that is played there.
class ProgressTracker : public engine::Component {
  public:
    static constexpr int kBlock = 10;

    static void Describe(engine::TypeDescription<ProgressTracker>& type);

    // Replaces the icons by those of the stored progress.
    void UpdateTrackingProgress();

  protected:
    void Awake() override;
    void Start() override;

  private:
    std::shared_ptr<engine::Template> iconTemplate;
    std::shared_ptr<LevelSelectionConfig> levelSelectionConfig;
};
