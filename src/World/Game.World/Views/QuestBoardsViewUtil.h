#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class QuestBoard;
} // namespace Saltwake::Models

/// The countdown to a board's next quests.
namespace Saltwake::World::QuestBoardsViewUtil {

/// Added to the time shown, so that its last minute still reads as one.
constexpr int SecondsOffset = 60;

/// In milliseconds; 0 when it is due.
int GetTimeToRefresh(const QuestBoard& questBoard, IContext& context);
std::string GetTimerText(const QuestBoard& questBoard, IContext& context);

} // namespace Saltwake::World::QuestBoardsViewUtil
