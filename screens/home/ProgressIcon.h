#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/LevelDatabase.h"

namespace engine {
class Image;
template <class T>
class TypeDescription;
}  // namespace engine

// One level on the home screen's track: its kind and whether it is done, the current one or
// still ahead decide its picture.
class ProgressIcon : public engine::Component {
  public:
    // What the icon's image shows: a sprite tinted by a colour.
    struct Picture {
        std::string sprite;
        engine::Color color = engine::Color::White();

        static void Describe(engine::TypeDescription<Picture>& type);
    };
    using LevelType = LevelDatabase::LevelType;

    static constexpr int kAhead = 0;
    static constexpr int kCurrent = 1;
    static constexpr int kDone = 2;
    // Accepted, and changes no picture.
    static constexpr int kUnchanged = 3;

    static void Describe(engine::TypeDescription<ProgressIcon>& type);

    int StageStatus() const { return stageStatus; }
    // Set StageType first: the picture depends on both.
    void SetStageStatus(int value);
    LevelType StageType() const { return stageType; }
    void SetStageType(LevelType type) { stageType = type; }

  protected:
    void Awake() override;

  private:
    Picture sprCurrentStageTrack;
    Picture sprNextStageTrack;
    Picture sprDoneStageTrack;
    Picture sprCurrentStageRink;
    Picture sprNextStageRink;
    Picture sprDoneStageRink;
    engine::Handle<engine::Image> image;
    int stageStatus = kAhead;
    LevelType stageType = LevelType::None;
};
