/*
 * Plays a climb whose movement comes from the clip. Entry picks the clip by the side of the
 * corner, moves the hero so that its hands meet the corner, and then switches off collisions,
 * gravity, control and hit colliders. Ticks pass on the platform's offset until the clip's flag
 * falls, and the exit restores everything.
 */
#include "World/Game.World/Characters/Player/FsmStates/ClimbState.h"

#include "Shell/Game/Components/Animation/RootMotionComponent.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "World/Game.World/Characters/Components/ClimbPointComponent.h"
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"
#include "World/Game.World/Level/LevelMarkers.h"

namespace Saltwake::World {

ClimbState::ClimbState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings) {}

// The argument must be a corner with a collider, as both are used at once without a check.
void ClimbState::EnterState(Object* argument) {
    HeroController& controller = Controller();
    _corner = Cast<CornerComponent>(argument);
    _sound = false;
    _flag = _corner->From == RaycastSide::Up ? AnimationHash::ClimbPlatform : AnimationHash::Climb;
    SetVal(_flag, true);
    HangFromCorner();

    controller.DisableCollisions = controller.DisableGravity = true;
    controller.IncDisableControlCause(DisableControlCauseEnum::SpecialMoving);
    controller.Velocity = controller.MoveVector = {0, 0};
    View().DisableAllHitCollidersGroup();
    controller.PlatformCollection.SetPlatform(PlatformType::Climb, _corner->Collider);
    HeroControllerFsmState::EnterState(argument);
}

// Shifts the whole hero by the gap between its hands and the hold. With From at Left, hands at
// (5.2, 2.8) and a box whose max is (5, 3), the shift is (-0.2, 0.2). From below, x stays as it is
// and only the height changes.
void ClimbState::HangFromCorner() {
    const Bounds box = _corner->Collider->WorldBounds();
    const Vector2 hands = View().ClimbPoint().GetSceneObject().Position();
    Vector2 hold{hands.x, box.max.y};
    if (_corner->From == RaycastSide::Left) hold.x = box.max.x;
    else if (_corner->From == RaycastSide::Right) hold.x = box.min.x;
    View().SetPosition(View().Position() + Vector3(hold - hands, 0));
}

void ClimbState::ExitState() {
    HeroController& controller = Controller();
    controller.DisableCollisions = controller.DisableGravity = false;
    // Pairs with the increment on entry; the two must stay balanced, or control stays disabled.
    controller.DecDisableControlCause(DisableControlCauseEnum::SpecialMoving);
    // The corner may have gone during the climb, hence the null case. This has to come before
    // _corner is cleared below.
    CharacterCommonLogic::MarkPlatformToJump(controller, _corner ? _corner->ParentObject.Get() : nullptr);
    controller.PlatformCollection.SetPlatform(PlatformType::Climb, nullptr);
    View().EnableHitColliderGroup(HitColliderGroupIdx::Common);
    // A climb that is cut short must not go on dragging the hero up.
    SetVal(_flag, false);
    _corner = nullptr;
    HeroControllerFsmState::ExitState();
}

void ClimbState::OnTick() {
    RootMotionComponent* rootMotion = View().RootMotionComponent;
    // Shifts the start of the root motion by the platform's offsets, so that the climb keeps to a
    // platform that moves.
    if (rootMotion && rootMotion->HasRootMotion())
        rootMotion->SetOffsetToStartPosition(Vector3(Controller().PlatformCollection.CalcOffsets(), 0));
    if (Passes(0.5f, _sound)) SendMessage("CreateClimbingUpEffect");
    // The flag was raised on entry, and its fall marks the end of the clip.
    if (!GetVal(_flag)) SetState(HeroStateNames::Idle);
}

} // namespace Saltwake::World
