#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
struct ShipBuildingHandlerArgs;
} // namespace Saltwake::Models

/// Placing, storing and upgrading the buildings on the deck.

namespace Saltwake::Game {

/// A new building was built on a cell.
class AddBuildingCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "addBuilding";

    AddBuildingCommand(int x, int y, const std::string& buildingPath)
        : CommandBase(Id, {{"x", x}, {"y", y}, {"buildingPath", buildingPath}}) {}

    static Ref<ICommand> Handler(const CoreParams& params, const ShipBuildingHandlerArgs& args);
};

/// A stored building was put back on the deck.
class InstallBuildingCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "installBuilding";

    InstallBuildingCommand(int x, int y, const std::string& buildingPath)
        : CommandBase(Id, {{"x", x}, {"y", y}, {"buildingPath", buildingPath}}) {}

    static Ref<ICommand> Handler(const CoreParams& params, const ShipBuildingHandlerArgs& args);
};

/// A building was moved.
class SetBuildingPositionCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "setBuildingPosition";

    SetBuildingPositionCommand(const std::string& buildingPath, int x, int y)
        : CommandBase(Id, {{"buildingPath", buildingPath}, {"x", x}, {"y", y}}) {}

    static Ref<ICommand> Handler(const CoreParams& params);
};

/// A building was put into storage.
class UninstallBuildingCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "uninstallBuilding";

    explicit UninstallBuildingCommand(const std::string& buildingPath)
        : CommandBase(Id, {{"buildingPath", buildingPath}}) {}

    static Ref<ICommand> Handler(const CoreParams& params);
};

/// A building rose by a grade.
class UpgradeBuildingCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "upgradeBuilding";

    explicit UpgradeBuildingCommand(const std::string& buildingPath)
        : CommandBase(Id, {{"buildingPath", buildingPath}}) {}

    static Ref<ICommand> Handler(const CoreParams& params);
};

} // namespace Saltwake::Game
