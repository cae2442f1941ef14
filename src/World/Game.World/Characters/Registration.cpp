/*
 * Ties component types to text names in the scene's component registry, through one function of
 * plain calls. It takes no arguments and keeps nothing itself, so the registry holds the whole
 * result. In each call the text is spelled like the type, but the compiler does not check that the
 * two agree: renaming a type leaves its text as it was.
 */
#include "World/Game.World/Characters/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "World/Game.World/Characters/Components/BackedOffsetsRoot.h"
#include "World/Game.World/Characters/Components/ClimbPointComponent.h"
#include "World/Game.World/Characters/Components/RaycastComponent.h"
#include "World/Game.World/Characters/Components/SetParentScaleRootComponent.h"
#include "World/Game.World/Characters/Npcs/FallFsmControlComponents.h"
#include "World/Game.World/Characters/Npcs/FlyingGizmoComponent.h"
#include "World/Game.World/Characters/Npcs/FsmNpcComponent.h"
#include "World/Game.World/Characters/Npcs/HitFsmControlComponents.h"

namespace Saltwake::World {

void RegisterCharacterComponents() {
    RegisterComponent<BackedOffsetsRoot>("BackedOffsetsRoot");
    RegisterComponent<BackedOffsetsRootInitializer>("BackedOffsetsRootInitializer");
    RegisterComponent<ClimbPointComponent>("ClimbPointComponent");
    RegisterComponent<RaycastComponent>("RaycastComponent");
    RegisterComponent<SetParentScaleRootComponent>("SetParentScaleRootComponent");

    // Here the components shared by heroes and enemies end, and those that belong to enemies alone
    // begin.
    RegisterComponent<ArmorPiercingFsmControlComponent>("ArmorPiercingFsmControlComponent");
    RegisterComponent<EnemyInWaterComponent>("EnemyInWaterComponent");
    RegisterComponent<FlyingGizmoComponent>("FlyingGizmoComponent");
    RegisterComponent<FsmNpcComponent>("FsmNpcComponent");
    RegisterComponent<HealthChangeFsmControlComponent>("HealthChangeFsmControlComponent");
    RegisterComponent<InAirFsmControlComponent>("InAirFsmControlComponent");
    RegisterComponent<LooseControlFsmControlComponent>("LooseControlFsmControlComponent");
}

} // namespace Saltwake::World
