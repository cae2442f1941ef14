#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
class Boiler;
class ShipUpgrade;
struct RecipeDescription;
} // namespace Saltwake::Models

/// Fuelling and improving the ship.

namespace Saltwake::Game {

/// Burns a recipe `mult` times. Its path leads through the game data, not the player.
class BoilerConsumeCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "boilerConsume";

    BoilerConsumeCommand(const std::string& recipePath, int mult)
        : CommandBase(Id, {{"path", recipePath}, {"mult", mult}}) {}

    static void Create(Boiler& boiler, RecipeDescription& recipeDescription, int mult);
};

/// Buys the next level of a part of the ship.
class ShipUpgradeLevelUpCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "shipUpgradeLevelUp";

    explicit ShipUpgradeLevelUpCommand(const std::string& shipUpgradePath)
        : CommandBase(Id, {{"path", shipUpgradePath}}) {}

    static void Create(ShipUpgrade& shipUpgrade);
};

} // namespace Saltwake::Game
