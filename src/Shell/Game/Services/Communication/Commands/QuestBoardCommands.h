#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
class QuestBoard;
} // namespace Saltwake::Models

/// The quest boards.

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

} // namespace Saltwake::Game
