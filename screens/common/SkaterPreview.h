#pragma once

#include <string_view>

class Player;
class SkinData;

namespace engine {
class Transform;
}

// Builds a skin's skater as the menus show it: under the preview anchor, on the "UI" layer that
// only the preview cameras draw, at the anchor's origin, idling in the "IdleMenu" state. The
// skater is never initialised for play, so it takes no part in the level. Null, with an error
// from `who` naming the skin and its template, when the template does not load or has no Player.
Player* SpawnSkaterPreview(const SkinData& skin, engine::Transform& anchor, std::string_view who);
