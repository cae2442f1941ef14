/*
 * Watches a falling enemy on each update and reacts to two things: a great height above the floor,
 * which becomes an input for the state machine, and contact with water, which becomes a message
 * that makes a splash. The height check goes on for as long as the enemy lives, while the water
 * check ends after its first hit.
 */
#include "World/Game.World/Characters/Npcs/FallFsmControlComponents.h"

#include "Model/Game.Models/Characters/ICharacter.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GameLayers.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/VisualEffects/EventSpawnEffectParams.h"

namespace Saltwake::World {

void InAirFsmControlComponent::Initialize() {
    LoopOn(Loops::Update, {this, &InAirFsmControlComponent::CheckHeight});
}

// Relies on the controller to keep DistanceToFloor current; the simple one sets it to 0 on the
// ground. A distance of exactly 5 is not yet a long fall.
void InAirFsmControlComponent::CheckHeight() {
    constexpr float LongFall = 5;
    if (Model().IsDead() || Controller().IsNearGround || Controller().DistanceToFloor <= LongFall) return;
    // The condition holds for many updates of one fall, so the event is not sent again while it is
    // still the current input.
    if (!IsCurrentInput(InAir)) StartWithEvent(InAir);
}

void EnemyInWaterComponent::Initialize() {
    LoopOn(Loops::Update, {this, &EnemyInWaterComponent::CheckWater});
}

void EnemyInWaterComponent::CheckWater() {
    constexpr uint32_t WaterMask = LayerUtil::GetLayerMask(GameLayers::Water);
    // Neither the splash nor the death of an enemy is ever undone.
    if (Model().IsDead() || _inWater) return Sleep();
    // A short ray to the left from the target point, half a unit long, looks for the water layer
    // alone. A miss leaves the check running for the next update.
    if (!Controller().Neighbourhood().Raycast(Character().View()->GetTargetPosition(), {-1, 0}, 0.5f,
                                              WaterMask))
        return;

    // Makes the next update put the check to sleep, so there is one splash however long the enemy
    // stays in the water.
    _inWater = true;
    const auto splash = New<EventSpawnEffectParams>();
    splash->UseGlobalLightColor = true;
    Character().SendMessage("CreateEnterWaterEffect", splash);
}

} // namespace Saltwake::World
