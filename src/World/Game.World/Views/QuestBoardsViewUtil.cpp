/*
 * Computes the time left until a board is due and formats it as a countdown.
 */
#include "World/Game.World/Views/QuestBoardsViewUtil.h"

#include "Model/Game.Models/QuestBoards/QuestBoard.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"

namespace Saltwake::World::QuestBoardsViewUtil {

int GetTimeToRefresh(const QuestBoard& questBoard, IContext& context) {
    const int64_t remaining = questBoard.Ts() + questBoard.Description().TimeMs - context.UtcNow();
    // Clamping happens in 64 bits before the cast, so a wait beyond about 24.8 days saturates
    // instead of wrapping.
    return static_cast<int>(std::clamp<int64_t>(remaining, 0, std::numeric_limits<int>::max()));
}

std::string GetTimerText(const QuestBoard& questBoard, IContext& context) {
    return TimeFormatsUtil::DHM(GetTimeToRefresh(questBoard, context) / TimeFormatsUtil::MS + SecondsOffset);
}

} // namespace Saltwake::World::QuestBoardsViewUtil
