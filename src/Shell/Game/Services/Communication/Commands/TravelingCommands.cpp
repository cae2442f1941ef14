/*
 * Builds the voyage commands from what the Traveling model holds at the moment a handler runs.
 * Each handler finds the model through the path in its params, reads positions and boiler time
 * from it, and returns the command without queueing it.
 */
#include "Shell/Game/Services/Communication/Commands/TravelingCommands.h"

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/Traveling/Traveling.h"

namespace Saltwake::Game {

Ref<ICommand> TravelingStartCommand::Handler(const CoreParams& params) {
    auto& traveling = params.ModelPath.GetSelf<Traveling>();
    return New<TravelingStartCommand>(traveling.StartPointX(), traveling.StartPointY(), traveling.EndPointX(),
                                      traveling.EndPointY(), traveling.GetBoiler().TimeMs());
}

Ref<ICommand> TravelingCellChangedCommand::Handler(const CoreParams& params,
                                                   const TravelingHandlerArgs& args) {
    // Warp data without the Warp flag is a contradiction and throws before a command is built.
    // Warp false with one revealed position is enough for that.
    const bool hasArguments = args.WarpMapPoint || args.BlockingTile || !args.RevealedPositions.empty();
    if (hasArguments && !args.Warp)
        throw ArgumentError("TravelingCellChangedCommand::Handler/Unexpected args");

    auto& traveling = params.ModelPath.GetSelf<Traveling>();
    // For a sailed move the key is empty and WarpMapPoint is not touched, because the check above
    // has let it through only as null.
    return New<TravelingCellChangedCommand>(traveling.PosX(), traveling.PosY(),
                                            traveling.GetBoiler().TimeMs(), args.Warp,
                                            args.Warp ? args.WarpMapPoint->Key() : std::string());
}

Ref<ICommand> TravelFinishCommand::Handler(const CoreParams& params) {
    auto& traveling = params.ModelPath.GetSelf<Traveling>();
    return New<TravelFinishCommand>(traveling.PosX(), traveling.PosY(), traveling.GetBoiler().TimeMs());
}

} // namespace Saltwake::Game
