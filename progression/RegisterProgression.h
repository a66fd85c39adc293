#pragma once

namespace engine {
class TypeRegistry;
}

// Joins the catalogues to the current world's game: describes their types to the registry
// and fills the start-up step that configures them on the first frame.
void RegisterProgression(engine::TypeRegistry& registry);
