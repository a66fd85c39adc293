# Precompiled headers: the standard library, {fmt} and the engine's core headers that nearly
# every file of the game reaches, parsed once per target instead of once per file. Only build
# speed changes: every file still includes what it uses.
set(FROSTLINE_COMMON_HEADERS
  <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string> <string_view>
  <utility> <vector> <fmt/format.h>)
set(FROSTLINE_GAME_HEADERS
  ${FROSTLINE_COMMON_HEADERS}
  [["engine/loop/World.h"]] [["engine/rx/Observable.h"]] [["engine/scene/Component.h"]]
  [["core/GameEvents.h"]])

function(frostline_precompile target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()
