/*
 * Turns fight events into messages for the server, reading what they need from the event's path
 * when the handler runs.
 */
#include "Shell/Game/Services/Communication/Commands/EncounterCommands.h"

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Characters/ICharacterCategories.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Model/Game.Models/Enemies/Enemy.h"

namespace Saltwake::Game {

Ref<ICommand> KillEnemyCommand::Handler(const CoreParams& params, const CharacterHandlerArgs& args) {
    auto& enemy = params.ModelPath.GetSelf<Enemy>();
    // Null stands for no command, so these deaths are not reported.
    if (enemy.Summon() || enemy.Description().Empty) return nullptr;
    // The key goes separately, because PathOf may cut the enemy itself off the end of the path.
    return New<KillEnemyCommand>(PathOf(params.ModelPath), enemy.Key(), args.NoDrop);
}

Ref<ICommand> DestroyDestructibleObjectCommand::Handler(const CoreParams& params) {
    return New<DestroyDestructibleObjectCommand>(PathOf(params.ModelPath), params.ModelPath.GetSelf().Key());
}

Ref<ICommand> RunAwayCommand::Handler(const CoreParams&) {
    return New<RunAwayCommand>();
}

Ref<ICommand> SetCurrentRoomCommand::Handler(const CoreParams& params) {
    // The event's model is the encounter, so the room comes from its current state.
    const EncounterRoom& room = Deref(params.ModelPath.GetSelf<Encounter>().CurrentRoom());
    return New<SetCurrentRoomCommand>(room.X, room.Y);
}

} // namespace Saltwake::Game
