#pragma once

#include "ui/nav/UIElement.h"

namespace UINavSystem {

// A window a screen creates inside itself from a template; it lives until something calls
// its Discard.
class UIWindow : public UIElement {};

}  // namespace UINavSystem
