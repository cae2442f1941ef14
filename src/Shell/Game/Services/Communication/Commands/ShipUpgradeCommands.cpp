/*
 * Applies the change to the boiler or the ship part first, then queues a command that names the
 * recipe or the part by its path. An exception from the model leaves the queue untouched.
 */
#include "Shell/Game/Services/Communication/Commands/ShipUpgradeCommands.h"

#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"

namespace Saltwake::Game {

void BoilerConsumeCommand::Create(Boiler& boiler, RecipeDescription& recipeDescription, int mult) {
    boiler.Consume(recipeDescription, mult);
    Queue(New<BoilerConsumeCommand>(recipeDescription.GetPath(), mult));
}

void ShipUpgradeLevelUpCommand::Create(ShipUpgrade& shipUpgrade) {
    shipUpgrade.LevelUp();
    Queue(New<ShipUpgradeLevelUpCommand>(PathOf(shipUpgrade)));
}

} // namespace Saltwake::Game
