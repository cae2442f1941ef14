/*
 * Changes the quest's state on the model first and then queues a command with its key, so a step
 * that the model rejects by throwing is not sent.
 */
#include "Shell/Game/Services/Communication/Commands/TriggerCommands.h"

#include "Model/Game.Models/Triggers/Trigger.h"

namespace Saltwake::Game {

void ActivateTriggerCommand::Create(Trigger& trigger) {
    trigger.Activate();
    Queue(New<ActivateTriggerCommand>(trigger.Key()));
}

void CompleteTriggerCommand::Create(Trigger& trigger) {
    trigger.Complete();
    Queue(New<CompleteTriggerCommand>(trigger.Key()));
}

void DismissTriggerCommand::Create(Trigger& trigger) {
    trigger.Dismiss();
    Queue(New<DismissTriggerCommand>(trigger.Key()));
}

} // namespace Saltwake::Game
