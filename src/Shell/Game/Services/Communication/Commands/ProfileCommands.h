#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
class Comics;
class PlayerSettings;
} // namespace Saltwake::Models

/// The player's name and collection of comics.

namespace Saltwake::Game {

/// Collects the reward for a comic.
class ComicsTakeRewardsCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "comicsTakeRewards";

    explicit ComicsTakeRewardsCommand(const std::string& key) : CommandBase(Id, {{"key", key}}) {}

    static void Create(Comics& comics);
};

/// Renames the player, exactly as typed.
class PlayerSettingsChangeNameCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "changeName";

    explicit PlayerSettingsChangeNameCommand(const std::string& name) : CommandBase(Id, {{"name", name}}) {}

    static void Create(const std::string& name, PlayerSettings& settings);
};

} // namespace Saltwake::Game
