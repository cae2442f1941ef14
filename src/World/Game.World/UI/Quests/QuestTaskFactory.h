#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class Trigger;
}

namespace Saltwake::World {

class QuestTaskUIBase;

namespace QuestTaskFactory {

/// The row for the trigger's task, not yet created: give it a copy of the row template.
Ref<QuestTaskUIBase> CreateQuestTask(Trigger& trigger, bool removeLineBreakers);

} // namespace QuestTaskFactory

} // namespace Saltwake::World
