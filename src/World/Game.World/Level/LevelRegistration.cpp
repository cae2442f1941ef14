/*
 * Makes the level code known to the rest of the program in a single call. It gives SurfaceSpawner
 * two ways to make a surface view, has the parallax components register themselves, and then
 * registers the other level components by name. The markers are not among them:
 * RegisterLevelMarkerComponents does those, and this function does not call it.
 */
#include "World/Game.World/Level/LevelRegistration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "World/Game.World/Level/AmbientSoundComponent.h"
#include "World/Game.World/Level/Cameras/LevelCameras.h"
#include "World/Game.World/Level/Hazards/LevelHazards.h"
#include "World/Game.World/Level/LevelPlaces.h"
#include "World/Game.World/Level/Parallax/ParallaxComponents.h"
#include "World/Game.World/Level/Platforms/MovingPlatformComponent.h"
#include "World/Game.World/Level/SoaringZoneComponent.h"
#include "World/Game.World/Level/Surfaces/AnimatedSurfaceComponent.h"
#include "World/Game.World/Level/Surfaces/SurfaceComponent.h"
#include "World/Game.World/Level/Surfaces/SurfaceView.h"
#include "World/Game.World/Level/Weather/DayNightCycleComponent.h"
#include "World/Game.World/Level/Weather/WeatherControllerComponent.h"
#include "World/Game.World/Projectiles/SurfaceSpawner.h"

namespace Saltwake::World {

void RegisterLevelComponents() {
    // The two functions take the same arguments and differ only in the view they make, so their
    // order matters: the fixed view comes first, and swapping them would still compile.
    SurfaceSpawner::Register(
        [](ICharacter& owner, const SurfaceDescription& description, Vector3 position) {
            // The new view is not kept here, so whatever is to hold it must have done so by the
            // time Create returns.
            New<FixedSurfaceView>(&owner, description, position)->Create();
        },
        [](ICharacter& owner, const SurfaceDescription& description, Vector3 position) {
            New<SurfaceView>(&owner, description, position)->Create();
        });
    RegisterParallaxComponents();
    // Each name is spelled exactly like its class, and the list is alphabetical, which makes a
    // missing entry easy to spot. A new level component needs a line here and its header above.
    RegisterComponent<AmbientSoundComponent>("AmbientSoundComponent");
    RegisterComponent<AnimatedSurfaceComponent>("AnimatedSurfaceComponent");
    RegisterComponent<AnimationComponent>("AnimationComponent");
    RegisterComponent<BoatComponent>("BoatComponent");
    RegisterComponent<CameraBoundsComponent>("CameraBoundsComponent");
    RegisterComponent<CameraObservationZoneComponent>("CameraObservationZoneComponent");
    RegisterComponent<DayNightCycleComponent>("DayNightCycleComponent");
    RegisterComponent<DestructibleFloorComponent>("DestructibleFloorComponent");
    RegisterComponent<FallingRockComponent>("FallingRockComponent");
    RegisterComponent<MovingPlatformButtonComponent>("MovingPlatformButtonComponent");
    RegisterComponent<MovingPlatformComponent>("MovingPlatformComponent");
    RegisterComponent<SoaringZoneComponent>("SoaringZoneComponent");
    RegisterComponent<SpawnPointComponent>("SpawnPointComponent");
    RegisterComponent<SurfaceComponent>("SurfaceComponent");
    RegisterComponent<SurfaceSwitcherComponent>("SurfaceSwitcherComponent");
    RegisterComponent<SwitchablePlatformComponent>("SwitchablePlatformComponent");
    RegisterComponent<TurretComponent>("TurretComponent");
    RegisterComponent<WeatherControllerComponent>("WeatherControllerComponent");
}

} // namespace Saltwake::World
