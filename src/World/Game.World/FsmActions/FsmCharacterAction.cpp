/*
 * Binds a behaviour action to the character and level it drives, and gives derived actions shared
 * means to read positions, switch animator bools, move and probe the ground. FindActors, or
 * FindLevel for the level alone, must run first on entry, because the accessors dereference what
 * it found without a test. HasCharacter is the question to ask wherever the character may have
 * gone since then. The check action at the end runs its test through this same binding.
 */
#include "World/Game.World/FsmActions/FsmCharacterAction.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"
#include "World/Game.World/Dialogs/FsmDialogUtil.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

SceneObject& FsmCharacterAction::SelfObject() const {
    return *GetFsm().GetObject<SceneObject>("go!self");
}

void FsmCharacterAction::FindLevel() {
    _level = WorldLevelData::Running();
    if (!_level) throw InvalidOperationError("FsmCharacterAction::FindLevel/There is no level");
}

void FsmCharacterAction::FindActors() {
    FindLevel();
    const auto* pointer = SelfObject().GetComponent<CharacterViewPtr>();
    // An object without the pointer component takes the same path as one whose pointer is empty:
    // both end in the exception below.
    _character = pointer ? pointer->Pointer.Get() : nullptr;
    if (!_character || !_character->View())
        throw InvalidOperationError(
            Strings::Fill("FsmCharacterAction::FindActors/\"{0}\" is no character", SelfObject().Name()));
}

bool FsmCharacterAction::HasCharacter() const {
    // Stricter than the test in FindActors, since it wants a controller too, so that both View()
    // and Controller() can be dereferenced after it.
    return _character && _character->View() && _character->Controller();
}

CharacterViewMappingBase& FsmCharacterAction::View() const {
    return *_character->View();
}

CharacterControllerBase& FsmCharacterAction::Controller() const {
    return *_character->Controller();
}

CharacterView* FsmCharacterAction::Hero() const {
    CharacterView* hero = _level ? _level->Hero() : nullptr;
    // A hero lacking its view or controller counts as none, so callers may pass the result to
    // PositionOf, which tests nothing.
    return hero && hero->View() && hero->Controller() ? hero : nullptr;
}

Animator& FsmCharacterAction::GetAnimator() const {
    return View().GetAnimator(0);
}

Vector3 FsmCharacterAction::Position() const {
    return View().Position();
}

Vector3 FsmCharacterAction::TargetPosition() const {
    return View().GetTargetPosition();
}

Vector3 FsmCharacterAction::PositionOf(const CharacterView& character) {
    return character.View()->Position();
}

Vector3 FsmCharacterAction::TargetPositionOf(const CharacterView& character) {
    return character.View()->GetTargetPosition();
}

void FsmCharacterAction::ResetBools() const {
    ClearAnimatorBools(GetAnimator());
}

void FsmCharacterAction::SetFade(const std::vector<Weak<CharacterLitMaterialComponent>>& drivers,
                                 float fade) {
    for (const Weak<CharacterLitMaterialComponent>& driver : drivers) {
        // A body may be destroyed while an action still lists it; the rest still get their fade.
        if (!driver) continue;
        driver->Fade = fade;
        driver->ApplyRuntime();
    }
}

bool FsmCharacterAction::GetBool(int hash) const {
    return View().GetAnimatorVar(hash);
}

void FsmCharacterAction::SetBool(int hash, bool value) const {
    View().SetAnimatorVar(hash, value);
}

// Call this before RememberLastBool for the same blow. In the other order the names would always
// match, and a first blow would restart whatever state is playing.
void FsmCharacterAction::RestartIfRepeated(std::string_view boolName) const {
    if (!GetFsm().ContainsKey(LastAnimationBool) ||
        GetFsm().GetObject<Box<std::string>>(LastAnimationBool)->value != boolName)
        return;
    Animator& animator = GetAnimator();
    const AnimatorStateInfo state = animator.CurrentState();
    if (state.IsLooping) return;
    animator.Play(state.NameHash, 0);
    animator.Advance(0);
}

void FsmCharacterAction::RememberLastBool(std::string_view boolName) const {
    GetFsm().BindObject(LastAnimationBool, New<Box<std::string>>(std::string(boolName)));
}

void FsmCharacterAction::Face(Vector2 towards) const {
    View().SetDirection(DirectionUtil::ToHorizontalDirection(towards));
}

void FsmCharacterAction::MoveX(HorizontalDirection direction, float speed) const {
    Controller().MaxHorizontalSpeed = speed;
    CharacterCommonLogic::MoveX(Controller(), direction, speed, 1);
}

bool FsmCharacterAction::IsGroundAt(Vector2 point) {
    // For a point at y 3 the ray runs from 3.5 down to 2.5.
    return Physics::Raycast(point + Vector2(0, 0.5f), {0, -1}, 1, CharacterCommonLogic::FloorMask)
        .has_value();
}

bool FsmCharacterAction::HasObstacle(Vector2 position, Vector2 direction, float length) const {
    constexpr uint32_t GroundMask = LayerUtil::GetLayerMask(GameLayers::Ground);
    // The ground about the character, where its controller keeps it, answers as the level does.
    static const RayNeighbourhood none;
    const CharacterControllerBase* controller = _character ? _character->Controller().Get() : nullptr;
    const RayNeighbourhood& near = controller ? controller->Neighbourhood() : none;
    // From a position at y 2 the rays start at 3.5, 3 and 2.5, and the first hit decides. With a
    // level direction, a step whose top is at 2.4 passes unnoticed.
    for (const float height : {1.5f, 1.0f, 0.5f}) {
        if (near.Raycast(position + Vector2(0, height), direction, length, GroundMask)) return true;
    }
    return false;
}

void FsmCheckAction::OnEnter() {
    FindActors();
    const bool left = Check();
    // When Check has left by an exit the action is already over, so Finish is only for an outcome
    // without one.
    if (!left && !Cyclical()) Finish();
}

void FsmCheckAction::OnTick() {
    if (Cyclical() && IsWorking()) Check();
}

} // namespace Saltwake::World
