#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Game {

/// Is answered with the player's state, and with the server's time in the header "time".
class GetPlayerDataRequest final : public CommandBase {
public:
    GetPlayerDataRequest() : CommandBase("getPlayer") {}

    bool IsRequest() const override { return true; }
};

/// Throws the player's progress away; the next load starts a new game.
class ResetPlayerRequest final : public CommandBase {
public:
    explicit ResetPlayerRequest(std::optional<std::string> mockName = {})
        : CommandBase("resetPlayer"), _mockName(std::move(mockName)) {}

    bool IsRequest() const override { return true; }
    /// The built-in state that an offline game starts from. It is not sent.
    const std::optional<std::string>& MockName() const { return _mockName; }

private:
    std::optional<std::string> _mockName;
};

} // namespace Saltwake::Game
