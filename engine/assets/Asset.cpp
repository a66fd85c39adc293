#include "engine/assets/Asset.h"

namespace engine {

Asset::~Asset() = default;

}  // namespace engine
