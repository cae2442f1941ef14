/*
 * Finds the state machine on creation and the enemy's view and model later, in a check that
 * reports readiness once there is a model. The helpers then read the animator or drive the machine
 * through these links.
 */
#include "World/Game.World/Characters/Npcs/FsmControlComponentBase.h"

#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"

namespace Saltwake::World {

void FsmControlComponentBase::OnCreate() {
    _fsmComponent = GetSceneObject().GetComponent<FsmComponent>();
}

// _model is taken only from a known view, so a true HasModel() also vouches for _character. The
// helpers below dereference their links untested and need this check to have succeeded first.
bool FsmControlComponentBase::InitializationCheck() {
    if (const auto* pointer = GetSceneObject().GetComponent<CharacterViewPtr>())
        _character = pointer->Pointer;
    if (_character) _model = &_character->Model();
    return HasModel();
}

CharacterControllerBase& FsmControlComponentBase::Controller() const {
    return *_character->Controller();
}

bool FsmControlComponentBase::CheckAnyVar(std::initializer_list<int> hashes) const {
    return std::ranges::any_of(hashes, [&](int hash) { return _character->View()->GetAnimatorVar(hash); });
}

bool FsmControlComponentBase::IsCurrentInput(std::string_view input) const {
    return Deref(_fsmComponent->GetFsm()).CurrentInputEventName() == input;
}

void FsmControlComponentBase::StartWithEvent(std::string_view input) const {
    Deref(_fsmComponent->GetFsm()).StartWithEvent(input);
}

} // namespace Saltwake::World
