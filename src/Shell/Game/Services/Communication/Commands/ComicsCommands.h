#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
class Comics;
} // namespace Saltwake::Models

/// The comics that the player has read.

namespace Saltwake::Game {

/// Collects the reward for a comic.
class ComicsTakeRewardsCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "comicsTakeRewards";

    explicit ComicsTakeRewardsCommand(const std::string& key) : CommandBase(Id, {{"key", key}}) {}

    static void Create(Comics& comics);
};

} // namespace Saltwake::Game
