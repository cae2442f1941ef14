/*
 * Drives the ground pound from the fast fall to the impact. Near the floor, ApproachFloor either
 * holds back for a breakable floor or starts the landing clip; breaking one allows a new search,
 * so a single pound can go through more than one floor. Once the landing has begun and the hero is
 * on the ground, Damage runs a single time, and the state waits for the clip's flag before it asks
 * for Sit or Idle. ExitState undoes the overrides of speed and direction that EnterState made.
 */
#include "World/Game.World/Characters/Player/FsmStates/HeroLandingState.h"

#include "Base/Lists.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Shell/Game/Common/GameLayers.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/DataContainers/EffectViewExtraData.h"
#include "World/Game.World/Level/Hazards/LevelHazards.h"
#include "World/Game.World/Level/Surfaces/SurfaceComponent.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {
namespace {

constexpr float FallSpeed = -30;
// What the impact reaches.
const Vector2 AreaOffset{0, 1.5f};
const Vector2 AreaSize{10, 4};
// How far below the aiming point the pound washes poured surfaces off a floor that breaks.
constexpr float SurfaceReach = 2;

} // namespace

HeroLandingState::HeroLandingState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings) {}

void HeroLandingState::TryToEnableState() {
    // Without the grant the stamina check is skipped, so a refusal raises just one of the two
    // events.
    SetEnabled(IsGranted("heroLanding", HeroLandingNotAvailable) && HasStaminaForUse());
}

void HeroLandingState::EnterState(Object* argument) {
    // TryToEnableState has only checked the cost; it is paid here.
    ConsumeStamina(UseStaminaCost());
    _impact = false;
    _current = nullptr;
    _floorSought = false;
    SendMessage("CreateHeroLandingEffect");
    Controller().StopUpdateDirectionFlag = true;
    Controller().OverrideDownfallVelocity = FallSpeed;
    SetTrigger(AnimationHash::JumpFall);
    HeroControllerFsmState::EnterState(argument);
}

void HeroLandingState::ExitState() {
    // EnterState does not reset this flag, so the next pound depends on it being cleared here.
    _landing = false;
    SendMessage("DestroyHeroLandingEffect");
    SetVal(AnimationHash::HeroLanding, false);
    Controller().StopUpdateDirectionFlag = false;
    Controller().OverrideDownfallVelocity = 0;
    HeroControllerFsmState::ExitState();
}

void HeroLandingState::OnTick() {
    const HeroController& controller = Controller();
    if (!_landing && controller.DistanceToFloor < Distance) ApproachFloor();
    if (!_landing || !controller.IsOnGround) return;
    // OnTick keeps coming here until the clip ends, and the exchange lets only the first pass do
    // harm.
    if (!std::exchange(_impact, true)) {
        Damage();
        SendMessage("ImpactHeroLandingEffect");
    }
    // Thorns may have made the hero flinch.
    if (!IsCurrent() || GetVal(AnimationHash::HeroLanding)) return;
    if (controller.PointsDown()) EnterCrouched();
    else SetState(HeroStateNames::Idle);
}

void HeroLandingState::ApproachFloor() {
    // One ray is enough for each floor; BreakFloor allows the next.
    if (!std::exchange(_floorSought, true)) {
        const auto floor = Physics::Raycast(Vector2(View().Position()), {0, -1}, Distance,
                                            LayerUtil::GetLayerMask(GameLayers::Ground));
        if (floor) _current = floor->Collider->GetSceneObject().GetComponent<DestructibleFloorComponent>();
    }
    if (_current) {
        // Landing must not begin over a weak floor, so the pound keeps falling until it is near
        // enough to break it.
        if (Controller().IsNearGround) BreakFloor();
        return;
    }
    _landing = true;
    SetVal(AnimationHash::HeroLanding, true);
}

void HeroLandingState::BreakFloor() {
    const Vector2 aim(View().GetTargetPosition());
    for (const RayHit& hit : Physics::RaycastAll(aim, {0, -1}, SurfaceReach)) {
        const auto* surface = hit.Collider->GetSceneObject().GetComponent<SurfaceComponent>();
        if (surface && surface->Dynamic) hit.Collider->GetSceneObject().Destroy();
    }
    // The exchange empties `_current`, so the next approach no longer waits for this floor.
    std::exchange(_current, nullptr)->Break();
    // The pound goes on through the hole, to whatever lies below.
    _floorSought = false;
}

void HeroLandingState::Damage() {
    Hero& hero = Controller().GetHero();
    auto& effects = hero.GetContext().GetChild<EffectCollection>(BlEntityId::Effects);
    const Bounds area = Bounds::FromCenter(Vector2(View().Position()) + AreaOffset, AreaSize);
    const auto extraData = New<EffectExtraData>();

    // A copy, because a death can lead to another search for the living.
    for (const auto& [enemy, character] : Snapshot(LevelData().SortLivingEnemies())) {
        if (!character->View()) continue;
        const Vector2 target = character->View()->GetTargetPosition();
        // A target exactly on the right or top edge counts as outside.
        if (!area.Contains(target) || target.x == area.max.x || target.y == area.max.y) continue;
        effects.Create(HeroLandingDamage, &hero, enemy).Apply();

        const auto push = New<EffectViewExtraData>();
        push->Direction = target - Vector2(View().GetTargetPosition());
        // Enemies below are pushed level: an offset of (3, -1) becomes (1, 0), while (3, 1) stays
        // as it is, length included.
        if (push->Direction.y < 0) push->Direction = Math::Normalized(Vector2(push->Direction.x, 0));
        extraData->SetExtraValue(EffectViewExtraData::Hash, push);

        effects.Create(HeroLandingStun, &hero, enemy).Apply();
        Effect& impulse = effects.Create(HeroLandingImpulse, &hero, enemy);
        impulse.SetExtraData(extraData);
        impulse.Apply();
    }
}

} // namespace Saltwake::World
