#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class Trigger;
} // namespace Saltwake::Models

/// The player's active quests, in the order in which they began.
namespace Saltwake::World::TriggersViewUtil {

/// Without the steps of composite quests.
std::vector<Ref<Trigger>> GetRootActiveTriggers();
std::vector<Ref<Trigger>> GetAllActiveNotCompletedTriggers();

} // namespace Saltwake::World::TriggersViewUtil
