/*
 * Plays one player's session from start to end and copies what came of it into a PlayerRecord.
 */
#include "simulate/PlayerRun.h"

#include "session/Session.h"

namespace simulate {

PlayerRecord PlayPlayer(const PlayerSetup& player, const PlaySettings& settings,
                        const std::function<void()>& levelEnded) {
    session::SessionOptions options;
    options.seed = player.seed;
    options.bot = player.bot;
    options.shop = settings.shop;
    options.assetsDir = settings.assets;
    options.utcTime = player.utcTime;
    options.parsedFiles = settings.parsedFiles;
    session::Session game(options);
    const session::PlayOutcome outcome =
        game.PlayLevels(settings.levels, [&levelEnded](const session::LevelSummary&, bool ended) {
            // Levels that did not end are not announced. An empty levelEnded is allowed, and
            // calling it would throw.
            if (ended && levelEnded) {
                levelEnded();
            }
        });
    PlayerRecord record;
    record.number = player.number;
    record.seed = player.seed;
    record.bot = player.bot;
    record.stuck = outcome.stuck;
    // Taken after play is over, and before the session is destroyed on return.
    for (const session::LevelSummary& level : game.Summaries()) {
        record.levels.push_back(ToRow(level));
    }
    return record;
}

}  // namespace simulate
