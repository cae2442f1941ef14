/*
 * Lets graphs branch on a quest's state, move a quest on through trigger commands, and block or
 * free the hero's control, each within a single OnEnter.
 */
#include "World/Game.World/FsmActions/QuestActions.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/Commands/TriggerCommands.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

Trigger& FindQuest(std::string_view key) {
    return GlobalState::GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)[key];
}

void FsmCheckQuestStateAction::OnEnter() {
    Trigger& quest = FindQuest(_id);
    std::string_view state;
    // An active quest is never reported as Completed: if its completion check already holds it is
    // Ready, and the completed flag is read only for inactive ones.
    if (quest.Activated()) state = quest.CheckTriggerForCompletion() ? Ready : Activated;
    else state = quest.Completed() ? Completed : NotActivated;
    // If no exit is taken for the state's name, the action finishes normally.
    if (!ExitWithEvent(state)) Finish();
}

void FsmQuestAction::OnEnter() {
    Trigger& quest = FindQuest(_id);
    // Activation wins when both flags are set.
    if (_activate) ActivateTriggerCommand::Create(quest);
    else if (_complete) CompleteTriggerCommand::Create(quest);
    else return;
    Finish();
}

void FsmTakePlayerControlAction::OnEnter() {
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    CharacterView* hero = level ? level->Hero() : nullptr;
    // Without a level, hero or controller nothing is changed, yet the action still finishes and
    // does not hold up the graph.
    if (hero && hero->Controller()) {
        if (_take) hero->Controller()->IncDisableControlCause(DisableControlCauseEnum::UI);
        else hero->Controller()->ClearDisableControlCause(DisableControlCauseEnum::UI);
    }
    Finish();
}

} // namespace Saltwake::World
