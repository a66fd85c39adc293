/*
 * Turns a level's type and status into the sprite and tint of one icon. Awake finds the Image on
 * the same object, SetStageType records the type, and SetStageStatus then picks one of six
 * described pictures and applies it. Setting the type alone redraws nothing.
 */
#include "screens/home/ProgressIcon.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

void ProgressIcon::Picture::Describe(engine::TypeDescription<Picture>& type) {
    type.Field("sprite", &Picture::sprite).Field("color", &Picture::color);
}

void ProgressIcon::Describe(engine::TypeDescription<ProgressIcon>& type) {
    type.Field("sprCurrentStageTrack", &ProgressIcon::sprCurrentStageTrack)
        .Field("sprNextStageTrack", &ProgressIcon::sprNextStageTrack)
        .Field("sprDoneStageTrack", &ProgressIcon::sprDoneStageTrack)
        .Field("sprCurrentStageRink", &ProgressIcon::sprCurrentStageRink)
        .Field("sprNextStageRink", &ProgressIcon::sprNextStageRink)
        .Field("sprDoneStageRink", &ProgressIcon::sprDoneStageRink);
}

void ProgressIcon::Awake() {
    image = GetComponent<engine::Image>();
}

void ProgressIcon::SetStageStatus(int value) {
    // Out-of-range values are pulled in: -1 becomes kAhead, and 7 becomes kUnchanged, which keeps
    // the sprite.
    stageStatus = std::clamp(value, kAhead, kUnchanged);
    engine::Image* icon = image.Get();
    if (!icon) {
        engine::Log::Error("ProgressIcon: the icon has no Image", Name());
        return;
    }
    // Clears the tint first, so the early returns below leave the present sprite in plain white.
    icon->SetColor(engine::Color::White());
    if (stageStatus == kUnchanged) {
        return;
    }
    const Picture* picture = nullptr;
    switch (stageType) {
        case LevelType::None:
            // A level without a type has no pictures, so the icon keeps the sprite it has.
            return;
        case LevelType::Track:
            // kUnchanged has already returned, which leaves kDone as the one status for the last
            // branch.
            picture = stageStatus == kAhead     ? &sprNextStageTrack
                      : stageStatus == kCurrent ? &sprCurrentStageTrack
                                                : &sprDoneStageTrack;
            break;
        case LevelType::Rink:
            picture = stageStatus == kAhead     ? &sprNextStageRink
                      : stageStatus == kCurrent ? &sprCurrentStageRink
                                                : &sprDoneStageRink;
            break;
    }
    // Still null when stageType holds a number outside the enumeration, since the switch has no
    // default.
    if (!picture) {
        engine::Log::Error(fmt::format("ProgressIcon: level type {} is out of range (None, Track "
                                       "or Rink)",
                                       static_cast<int>(stageType)),
                           Name());
        return;
    }
    icon->SetSprite(picture->sprite);
    icon->SetColor(picture->color);
}
