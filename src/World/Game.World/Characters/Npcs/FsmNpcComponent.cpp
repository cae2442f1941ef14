/*
 * Polls the distance to the hero and, when he comes into range, makes one random attempt to start
 * an event in the character's state machine. Polling waits for the level data and pauses while a
 * cooldown runs. Two dialog events switch the sprite off and on, independently of the polling.
 */
#include "World/Game.World/Characters/Npcs/FsmNpcComponent.h"

#include "Base/UnsavedRandom.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/UI/Hud/HudLinks.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

void FsmNpcComponent::Describe(Fields& fields) {
    fields.Optional("fsmStateName", _fsmStateName);
    fields.Optional("distanceCheck", _distanceCheck);
    fields.Optional("probability", _probability);
    fields.Optional("cooldown", _cooldown);
}

void FsmNpcComponent::OnComponentStart() {
    GEvent::Attach(HudLinks::DialogStart(), {this, &FsmNpcComponent::OnDialogStart});
    GEvent::Attach(HudLinks::DialogFinish(), {this, &FsmNpcComponent::OnDialogFinish});
    _spriteRenderer = GetSceneObject().GetComponentInChildren<SpriteRenderer>();
}

bool FsmNpcComponent::InitializationCheck() {
    _worldLevelData = WorldLevelData::ResolveReady();
    return _worldLevelData;
}

void FsmNpcComponent::Initialize() {
    _fsmComponent = GetSceneObject().GetComponent<FsmComponent>();
}

void FsmNpcComponent::OnComponentDestroy() {
    // Mirrors the attachments of OnComponentStart(), whose handlers are bound to this object.
    GEvent::Detach(HudLinks::DialogStart(), {this, &FsmNpcComponent::OnDialogStart});
    GEvent::Detach(HudLinks::DialogFinish(), {this, &FsmNpcComponent::OnDialogFinish});
}

void FsmNpcComponent::OnUpdate() {
    if (!IsReady() || _fsmStateName.empty() || _worldLevelData->IsDestroying) return;
    // _hail is frozen during the cooldown: a hero who leaves and returns meanwhile counts as never
    // gone, and must be seen out of range later before he is hailed again.
    if (_cooldownTimer > 0) {
        _cooldownTimer -= Time::DeltaTime();
        return;
    }
    const CharacterView* hero = _worldLevelData->Hero();
    if (!hero || !hero->Alive()) return;

    const Vector3 heroPosition = hero->View()->Position();
    if (glm::distance(heroPosition, GetSceneObject().Position()) > _distanceCheck) _hail = false;
    else if (!_hail) Hail(heroPosition.x);
}

void FsmNpcComponent::Hail(float heroX) {
    // The approach and the cooldown are spent before the roll, so a failed roll costs both: with a
    // probability of 0.5, a roll of 0.7 means silence until the next approach.
    _hail = true;
    _cooldownTimer = _cooldown;
    Fsm* fsm = _fsmComponent ? _fsmComponent->GetFsm() : nullptr;
    if (fsm && UnsavedRandom::Value() < _probability && fsm->StartWithEvent(_fsmStateName)) {
        // Turns only if the machine took the event. A hero at x 3 and a character at x 5 give -1,
        // which mirrors it; an equal x gives 1.
        GetSceneObject().SetLocalScale({heroX < GetSceneObject().Position().x ? -1 : 1, 1, 1});
    }
}

void FsmNpcComponent::OnDialogStart() {
    if (_spriteRenderer) _spriteRenderer->SetEnabled(false);
}

void FsmNpcComponent::OnDialogFinish() {
    if (_spriteRenderer) _spriteRenderer->SetEnabled(true);
}

} // namespace Saltwake::World
