#include "World/Game.WorldEncounter/Teleports/EncounterTeleports.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldEncounter/Exits/ExitWindows.h"

namespace Saltwake::WorldEncounter {

void EncounterTeleportInteractiveObject::Describe(Fields& fields) {
    fields.Optional("teleportId", _teleportId);
    fields.Optional("teleportType", _teleportType);
    fields.Optional("locked", _locked);
}

bool EncounterTeleportInteractiveObject::CanUse() const {
    // A teleport that nothing pairs with leads nowhere, and offers nothing.
    return !_locked && ConnectedTeleport && ConnectedTeleport->Room && HeroParty;
}

void EncounterTeleportInteractiveObject::Use() {
    if (!CanUse()) return;
    TeleportParty(*HeroParty, ConnectedTeleport->GetSceneObject(), *ConnectedTeleport->Room);
}

void TeleportParty(HeroPartyView& party, SceneObject& target, EncounterRoom& room) {
    const Vector3 position = target.Position();
    party.Teleport({position.x, position.y, 0}, &room, /*forceCameraPosition=*/true);
    const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>();
    for (auto& [model, view] : level->Enemies) {
        if (model->IsDead() || !view->View()) continue;
        if (auto* fsm = view->View()->Root->GetComponent<FsmComponent>(); fsm && fsm->GetFsm())
            fsm->GetFsm()->StartWithEvent("Start");
    }
}

void ExitEncounterInteractiveObject::Use() {
    UIManager::Instance().CreateWindow(New<VictoryWindowUI>(), /*hidePrevWindow=*/true);
}

} // namespace Saltwake::WorldEncounter
