#pragma once

namespace engine {
class World;
}

namespace session {

// Makes a world ready to run the game: registers its types and scene files and connects the ads
// and analytics facade to the kits, as an app start does. The world's content folder and save
// are chosen before (their defaults: the content found from the working directory, a fresh save
// in memory).
void InstallGame(engine::World& world);

}  // namespace session
