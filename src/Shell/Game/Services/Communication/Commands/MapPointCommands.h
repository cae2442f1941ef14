#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
class MapPoint;
} // namespace Saltwake::Models

/// The places on the sea chart.

namespace Saltwake::Game {

/// Wakes the warp point that the ship lies at.
class ActivateMapPointCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "activateMapPoint";

    explicit ActivateMapPointCommand(const std::string& mpKey) : CommandBase(Id, {{"key", mpKey}}) {}

    static void Create(MapPoint& mapPoint);
};

/// Takes the party to a place. It is sent even when the party is there already.
class EnterMapPointCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "enterMapPoint";

    explicit EnterMapPointCommand(const std::string& mapPointPath)
        : CommandBase(Id, {{"path", mapPointPath}}) {}

    static void Create(MapPoint& mapPoint);
};

} // namespace Saltwake::Game
