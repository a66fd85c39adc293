/*
 * Prepares one world by registering the game, then installing the scene files, then subscribing
 * the SDK events.
 */
#include "session/GameWorld.h"

#include "engine/assets/SceneFiles.h"
#include "game/RegisterGame.h"
#include "services/SDKInitializer.h"

namespace session {

void InstallGame(engine::World& world) {
    RegisterGame(world);
    engine::SceneFiles::Install(world);
    VarnLibrary::SDKInitializer::EventsSubscription();
}

}  // namespace session
