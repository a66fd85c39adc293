#pragma once

#include <cstdint>
#include <string>

#include "session/ShopPolicy.h"
#include "simulate/PlayerSetup.h"
#include "simulate/Shard.h"

namespace simulate {

// What a simulation's results depend on: shards of one run agree on all of it but the shard.
struct RunInfo {
    int players = 0;
    int levels = 0;
    BotChoice bots = BotChoice::Human;
    session::ShopPolicy shop = session::ShopPolicy::None;
    std::uint64_t seed = 0;
    Shard shard;
    // The content pack's fingerprint.
    std::string content;

    friend bool operator==(const RunInfo&, const RunInfo&) = default;
};

}  // namespace simulate
