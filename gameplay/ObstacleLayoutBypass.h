#pragma once

#include "engine/scene/Component.h"

// Marks a child of an ObstacleLayout that keeps its authored place (a partner point, an
// onboarding prompt) and takes no slot in the spacing.
class ObstacleLayoutBypass : public engine::Component {};
