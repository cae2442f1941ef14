/*
 * Supplies the buttons of teleports and of the encounter's exit, and carries out what a press
 * does. A teleport hands its partner's object and room to the button, which keeps them until the
 * press and then calls `TeleportParty`. That function moves the party and restarts the enemies'
 * state machines; the exit just opens a window.
 */
#include "World/Game.WorldEncounter/Teleports/EncounterTeleports.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldEncounter/Exits/ExitWindows.h"

namespace Saltwake::WorldEncounter {

void EncounterTeleportInteractiveObject::Describe(Fields& fields) {
    InteractiveObjectBase::Describe(fields);
    fields.Optional("teleportId", _teleportId);
    fields.Optional("teleportType", _teleportType);
    fields.Optional("locked", _locked);
    fields.Optional("clip", _clip);
}

Ref<InteractiveObjectButtonUIBase> EncounterTeleportInteractiveObject::CreateButton() {
    if (_locked) return nullptr;
    // A teleport that nothing pairs with leads nowhere, and offers nothing.
    if (!ConnectedTeleport || !ConnectedTeleport->Room || !HeroParty) return nullptr;
    // The target and the room are the partner's, while the clip is this teleport's own.
    return New<EncounterTeleportInteractiveObjectButtonUI>(*HeroParty, ConnectedTeleport->GetSceneObject(),
                                                           *ConnectedTeleport->Room, _clip);
}

EncounterTeleportInteractiveObjectButtonUI::EncounterTeleportInteractiveObjectButtonUI(
    HeroPartyView& heroPartyView, SceneObject& teleport, EncounterRoom& room, Ref<AudioClip> clip)
    : _heroPartyView(&heroPartyView), _teleport(&teleport), _room(&room), _clip(std::move(clip)) {}

void EncounterTeleportInteractiveObjectButtonUI::InnerOnClick() {
    // Party and teleport are held weakly and may be gone by the time of the press; the room is
    // held by a strong reference and needs no test.
    if (!_heroPartyView || !_teleport) return;
    TeleportParty(*_heroPartyView, *_teleport, *_room);
    AudioSourcePool::Instance().Play(_clip);
}

void TeleportParty(HeroPartyView& party, SceneObject& target, EncounterRoom& room) {
    const Vector3 position = target.Position();
    // Only X and Y come from the target; the party is put at depth 0 whatever the teleport's own
    // depth is.
    party.Teleport({position.x, position.y, 0}, &room, /*forceCameraPosition=*/true);
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    // Goes through the enemies of the whole level, not just those of either room. The dead and
    // those without a view or a state machine are passed over.
    for (auto& [model, view] : level->Enemies) {
        if (model->IsDead() || !view->View()) continue;
        if (auto* fsm = view->View()->Root->GetComponent<FsmComponent>(); fsm && fsm->GetFsm())
            fsm->GetFsm()->StartWithEvent("Start");
    }
}

Ref<InteractiveObjectButtonUIBase> ExitEncounterInteractiveObject::CreateButton() {
    return New<ExitEncounterInteractiveObjectButtonUI>();
}

void ExitEncounterInteractiveObjectButtonUI::InnerOnClick() {
    UIManager::Instance().CreateWindow(New<VictoryWindowUI>(), /*hidePrevWindow=*/true);
}

} // namespace Saltwake::WorldEncounter
