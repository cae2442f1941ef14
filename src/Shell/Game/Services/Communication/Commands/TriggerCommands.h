#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
class Trigger;
} // namespace Saltwake::Models

/// Taking, finishing and giving up quests.

namespace Saltwake::Game {

/// Takes a quest.
class ActivateTriggerCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "activateTrigger";

    explicit ActivateTriggerCommand(const std::string& triggerKey) : CommandBase(Id, {{"key", triggerKey}}) {}

    static void Create(Trigger& trigger);
};

/// Hands a quest in. A composite one is a single command.
class CompleteTriggerCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "completeTrigger";

    explicit CompleteTriggerCommand(const std::string& triggerKey) : CommandBase(Id, {{"key", triggerKey}}) {}

    static void Create(Trigger& trigger);
};

/// Gives a quest up.
class DismissTriggerCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "dismissTrigger";

    explicit DismissTriggerCommand(const std::string& triggerKey) : CommandBase(Id, {{"key", triggerKey}}) {}

    static void Create(Trigger& trigger);
};

} // namespace Saltwake::Game
