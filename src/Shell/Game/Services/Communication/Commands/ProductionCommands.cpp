/*
 * Turns events of production slots and workbenches into commands. For a production slot, the
 * event's path supplies both the slot and the building around it; a crafting event instead brings
 * its recipe and amount as arguments.
 */
#include "Shell/Game/Services/Communication/Commands/ProductionCommands.h"

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/ShipBuildings/ProductionSlot.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"

namespace Saltwake::Game {

Ref<ICommand> ProductionAddTaskCommand::Handler(const CoreParams& params) {
    // The recipe and amount are read from the slot itself, so it must already hold the new task
    // when the event is raised.
    auto& slot = params.ModelPath.GetSelf<ProductionSlot>();
    return New<ProductionAddTaskCommand>(PathOf(*params.ModelPath.Get<ShipBuilding>()),
                                         Deref(slot.GetRecipeDescription()).Key(), slot.GetAmount());
}

Ref<ICommand> ProductionTakeItemsCommand::Handler(const CoreParams& params) {
    ShipBuilding& building = *params.ModelPath.Get<ShipBuilding>();
    return New<ProductionTakeItemsCommand>(PathOf(building), building.Key(),
                                           params.ModelPath.GetSelf().Key());
}

Ref<ICommand> ProductionCancelCommand::Handler(const CoreParams& params) {
    return New<ProductionCancelCommand>(PathOf(*params.ModelPath.Get<ShipBuilding>()),
                                        params.ModelPath.GetSelf().Key());
}

Ref<ICommand> CraftingCreateItemCommand::Handler(const CoreParams& params, const WorkbenchHandlerArgs& args) {
    // The event's own model is the workbench, so its path is sent directly, with no lookup of an
    // enclosing building.
    return New<CraftingCreateItemCommand>(PathOf(params.ModelPath.GetSelf()),
                                          Deref(args.RecipeDescription).Key(), args.Amount);
}

} // namespace Saltwake::Game
