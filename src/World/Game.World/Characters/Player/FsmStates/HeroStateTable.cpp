#include "World/Game.World/Characters/Player/FsmStates/HeroStateTable.h"

#include "Model/Game.Models/Heroes/HeroDescription.h"
#include "World/Game.World/Characters/Player/FsmStates/AttackStates.h"
#include "World/Game.World/Characters/Player/FsmStates/BlockStates.h"
#include "World/Game.World/Characters/Player/FsmStates/ChaseJumpState.h"
#include "World/Game.World/Characters/Player/FsmStates/ClimbState.h"
#include "World/Game.World/Characters/Player/FsmStates/ClimbingWallState.h"
#include "World/Game.World/Characters/Player/FsmStates/DamageState.h"
#include "World/Game.World/Characters/Player/FsmStates/DeathState.h"
#include "World/Game.World/Characters/Player/FsmStates/DoorStates.h"
#include "World/Game.World/Characters/Player/FsmStates/EmptyState.h"
#include "World/Game.World/Characters/Player/FsmStates/GroundStates.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroLandingState.h"
#include "World/Game.World/Characters/Player/FsmStates/JumpState.h"
#include "World/Game.World/Characters/Player/FsmStates/LadderState.h"
#include "World/Game.World/Characters/Player/FsmStates/RunTurnState.h"
#include "World/Game.World/Characters/Player/FsmStates/SitState.h"
#include "World/Game.World/Characters/Player/FsmStates/SkillState.h"
#include "World/Game.World/Characters/Player/FsmStates/SlideState.h"
#include "World/Game.World/Characters/Player/FsmStates/StunState.h"
#include "World/Game.World/Characters/Player/FsmStates/SwimState.h"
#include "World/Game.World/Characters/Player/FsmStates/WallState.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"

namespace Saltwake::World {
namespace {

template <class State>
void Add(HeroController& controller) {
    const bool isListed = controller.Description().AvailableStates.contains(State::Name);
    const RawNode& settings = controller.Character->ViewDescription().GetStateSettings(State::Name);
    controller.GetFsm().AddState(New<State>(controller, isListed, settings));
}

} // namespace

void AddHeroStates(HeroController& controller) {
    controller.GetFsm().AddState(New<EmptyState>(controller, true, RawNode::EmptyNode()));
    Add<IdleState>(controller);
    Add<RunState>(controller);
    Add<JumpState>(controller);
    Add<SitState>(controller);
    Add<RunTurnState>(controller);
    Add<SwimState>(controller);
    Add<ClimbState>(controller);
    Add<LadderState>(controller);
    Add<EnterInState>(controller);
    Add<EnterOutState>(controller);
    Add<DamageState>(controller);
    Add<DeathState>(controller);
    Add<StunState>(controller);
    Add<SlideState>(controller);
    Add<WallState>(controller);
    Add<ClimbingWallState>(controller);
    Add<ChaseJumpState>(controller);
    Add<MeleeAttackState>(controller);
    Add<MeleeJumpAttackState>(controller);
    Add<RangeAttackState>(controller);
    Add<RangeJumpAttackState>(controller);
    Add<HeroLandingState>(controller);
    Add<SkillState>(controller);
    Add<BlockShieldSelectorState>(controller);
    Add<BlockShieldParryState>(controller);
    Add<BlockShieldState>(controller);
}

} // namespace Saltwake::World
