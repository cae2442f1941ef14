#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
class Faction;
} // namespace Saltwake::Models

/// What the factions give for reputation.

namespace Saltwake::Game {

/// Collects one reward of a level of reputation.
class FactionTakeRewardCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "factionTakeRewards";

    FactionTakeRewardCommand(const std::string& factionKey, int repLevel, int index)
        : CommandBase(Id, {{"factionKey", factionKey}, {"repLevel", repLevel}, {"index", index}}) {}

    static void Create(Faction& faction, int repLevel, int index);
};

} // namespace Saltwake::Game
