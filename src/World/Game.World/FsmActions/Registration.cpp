/*
 * Fills the FsmFactory with the world's action classes, each under the string key that graphs use
 * for it. RegisterWorldFsmActions first runs the dialog registration, then adds its own list
 * unless that has already been done.
 */
#include "World/Game.World/FsmActions/Registration.h"

#include "Runtime/FSM.Runtime/FsmFactory.h"
#include "World/Game.World/Dialogs/DialogActions.h"
#include "World/Game.World/FsmActions/AbilityActions.h"
#include "World/Game.World/FsmActions/AttackActions.h"
#include "World/Game.World/FsmActions/CheckActions.h"
#include "World/Game.World/FsmActions/DashActions.h"
#include "World/Game.World/FsmActions/FlyingActions.h"
#include "World/Game.World/FsmActions/GroundMovementActions.h"
#include "World/Game.World/FsmActions/PresentationActions.h"
#include "World/Game.World/FsmActions/QuestActions.h"

namespace Saltwake::World {

namespace {

// Takes the key from the class itself, so an action needs a public static Id to be listed:
// FsmDissolveAction goes in under "_dissolve_".
template <class Action>
void Add() {
    FsmFactory::Add<Action>(std::string(Action::Id));
}

} // namespace

void RegisterWorldFsmActions() {
    // The common keys come first, from the shell.
    RegisterDialogFsmActions();
    // One key stands for the whole list: if the dissolve action is present, the rest is taken to
    // be there too. Keep that action in the list, or this test must use another key; otherwise a
    // repeated call would add everything again. The dialog registration above lies outside this
    // guard and runs on each call.
    if (FsmFactory::Contains(FsmDissolveAction::Id)) return;
    Add<FsmDissolveAction>();
    Add<FsmDissolveEffectAction>();
    Add<FsmEffectEventAction>();
    Add<FsmChooseSafeDirectionAction>();
    Add<FsmCheckItemReadyAction>();
    Add<FsmCheckEndOfGroundAction>();
    Add<FsmCheckPlayerNearAction>();
    Add<FsmCheckPlayerObservedAction>();
    Add<FsmCheckObstacleAction>();
    Add<FsmCheckDistanceToGroundAction>();
    Add<FsmCheckEffectsCountAction>();
    Add<FsmCheckPlayerAttackingAction>();
    Add<FsmCheckFactionMembersNearAction>();
    Add<FsmGoToPlayerAction>();
    Add<FsmFlyApproachToPlayerAction>();
    Add<FsmFlySpinningAction>();
    Add<FsmFlyPursuitAction>();
    Add<FsmFlyLinearPursuitAction>();
    Add<FsmFlyThruPlayerAction>();
    Add<FsmFlyStopWhenInSectorAction>();
    Add<FsmSuicideAction>();
    Add<FsmGoFromPlayerAction>();
    Add<FsmGoToLastSeenPlayerPositionAction>();
    Add<FsmTurnRandomAction>();
    Add<FsmTurnToPlayerAction>();
    Add<FsmMoveRandomAction>();
    Add<FsmTeleportToPlayerAction>();
    Add<FsmShieldBlockAction>();
    Add<FsmWaitStunAction>();
    Add<FsmTotemSupportAction>();
    Add<FsmLaserTagAction>();
    Add<FsmSetGravityAction>();
    Add<FsmArenaAttackHighlightAction>();
    Add<FsmCheckEnemyHealthAction>();
    Add<FsmSetAnimatorBoolAction>();
    Add<FsmSetAnimatorTriggerAction>();
    Add<FsmSummonAction>();
    Add<FsmAttackAction>();
    Add<FsmSpringAction>();
    Add<FsmCastAction>();
    Add<FsmQuestAction>();
    Add<FsmCheckQuestStateAction>();
    Add<FsmTakePlayerControlAction>();
    Add<FsmEnableHitColliderGroupAction>();
    Add<FsmNpcWalkingAction>();
}

} // namespace Saltwake::World
