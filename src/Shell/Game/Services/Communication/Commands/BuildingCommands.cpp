/*
 * Turns building events of the model into messages for the server. Adding and installing take the
 * building from the event's arguments, the other handlers from its path, and coordinates are read
 * from the building when the handler runs.
 */
#include "Shell/Game/Services/Communication/Commands/BuildingCommands.h"

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"

namespace Saltwake::Game {

Ref<ICommand> AddBuildingCommand::Handler(const CoreParams&, const ShipBuildingHandlerArgs& args) {
    ShipBuilding& building = *args.AddedShipBuilding;
    return New<AddBuildingCommand>(building.X(), building.Y(), PathOf(building));
}

Ref<ICommand> InstallBuildingCommand::Handler(const CoreParams&, const ShipBuildingHandlerArgs& args) {
    ShipBuilding& building = *args.AddedShipBuilding;
    return New<InstallBuildingCommand>(building.X(), building.Y(), PathOf(building));
}

Ref<ICommand> SetBuildingPositionCommand::Handler(const CoreParams& params) {
    auto& building = params.ModelPath.GetSelf<ShipBuilding>();
    return New<SetBuildingPositionCommand>(PathOf(building), building.X(), building.Y());
}

// The event's path is sent whole, as UpgradeBuildingCommand does too, without going through
// PathOf.
Ref<ICommand> UninstallBuildingCommand::Handler(const CoreParams& params) {
    return New<UninstallBuildingCommand>(params.ModelPath.ToString());
}

Ref<ICommand> UpgradeBuildingCommand::Handler(const CoreParams& params) {
    return New<UpgradeBuildingCommand>(params.ModelPath.ToString());
}

} // namespace Saltwake::Game
