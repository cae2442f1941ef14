#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
class Faction;
class QuestBoard;
} // namespace Saltwake::Models

/// The quest boards, and the factions that keep them.

namespace Saltwake::Game {

/// Posts new quests on a board.
class QuestBoardGenerateQuestsCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "questBoardGenerateQuest";

    explicit QuestBoardGenerateQuestsCommand(const std::string& questBoardKey)
        : CommandBase(Id, {{"questBoardKey", questBoardKey}}) {}

    static void Create(QuestBoard& questBoard);
};

/// Collects all that a board owes.
class QuestBoardTakeRewardsCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "questBoardTakeRewards";

    explicit QuestBoardTakeRewardsCommand(const std::string& questBoardKey)
        : CommandBase(Id, {{"questBoardKey", questBoardKey}}) {}

    static void Create(QuestBoard& questBoard);
};

/// Collects one reward of a level of reputation.
class FactionTakeRewardCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "factionTakeRewards";

    FactionTakeRewardCommand(const std::string& factionKey, int repLevel, int index)
        : CommandBase(Id, {{"factionKey", factionKey}, {"repLevel", repLevel}, {"index", index}}) {}

    static void Create(Faction& faction, int repLevel, int index);
};

} // namespace Saltwake::Game
