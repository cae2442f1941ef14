#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
class PlayerSettings;
} // namespace Saltwake::Models

/// What the player says of themselves.

namespace Saltwake::Game {

/// Renames the player, exactly as typed.
class PlayerSettingsChangeNameCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "changeName";

    explicit PlayerSettingsChangeNameCommand(const std::string& name) : CommandBase(Id, {{"name", name}}) {}

    static void Create(const std::string& name, PlayerSettings& settings);
};

} // namespace Saltwake::Game
