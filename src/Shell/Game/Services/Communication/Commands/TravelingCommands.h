#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
struct TravelingHandlerArgs;
} // namespace Saltwake::Models

/// The voyage on the sea chart. `time` is the running time left in the boiler, in milliseconds.

namespace Saltwake::Game {

/// The ship set out.
class TravelingStartCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "travelingStarted";

    TravelingStartCommand(float startX, float startY, float endX, float endY, int time)
        : CommandBase(Id,
                      {{"startX", startX}, {"startY", startY}, {"endX", endX}, {"endY", endY}, {"t", time}}) {
    }

    static Ref<ICommand> Handler(const CoreParams& params);
};

/// The ship sailed or warped into another cell. `warpPointKey` is empty when it sailed.
class TravelingCellChangedCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "travelingCellChanged";

    TravelingCellChangedCommand(float posX, float posY, int time, bool warp, const std::string& warpPointKey)
        : CommandBase(
              Id, {{"x", posX}, {"y", posY}, {"warp", warp}, {"warpPointKey", warpPointKey}, {"t", time}}) {}

    static Ref<ICommand> Handler(const CoreParams& params, const TravelingHandlerArgs& args);
};

/// The ship arrived, or was stopped.
class TravelFinishCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "travelingFinished";

    TravelFinishCommand(float posX, float posY, int time)
        : CommandBase(Id, {{"x", posX}, {"y", posY}, {"t", time}}) {}

    static Ref<ICommand> Handler(const CoreParams& params);
};

} // namespace Saltwake::Game
