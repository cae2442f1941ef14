/*
 * Carries out the shared steps of the yard tests: starting the level with a player and a rain map,
 * finding objects by path, noting shots and taking pictures. `StartYard` comes first, as the other
 * methods look up objects of the running level.
 */
#include "tests/World/Level/LevelYardTest.h"

#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Scene/Scene.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Runtime/SharedUtils/Services/ILocatorContainer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "World/Game.World/Level/Hazards/LevelHazards.h"
#include "World/Game.World/Level/Weather/CurrentRainMap.h"
#include "World/Game.World/Projectiles/Emitters.h"
#include "World/Game.World/Section/WorldSetup.h"

namespace Saltwake::World {

// The rain map is built from the player and registered before the level starts, so it is there
// from the first frame of the level.
void LevelYardTest::StartYard(std::string_view statePatch) {
    Player& player = StartPlayer("{}", statePatch);
    Locator::Get(WorldSetup::Container)->Register(New<CurrentRainMap>(player));
    StartLevel("LevelYard");
}

void LevelYardTest::RecordShots() {
    for (const std::string_view hazard : {"Traps/Rock", "Traps/Turret"}) {
        SceneObject& object = Find(hazard);
        EmitterBase* emitter = object.GetComponent<FallingRockComponent>()
                                   ? object.GetComponent<FallingRockComponent>()->Emitter().Get()
                                   : Deref(object.GetComponent<TurretComponent>()).Emitter().Get();
        // A hazard without an emitter is skipped without a word, and its shots are never noted.
        // Each call adds further handlers, so a second call would note a shot twice.
        if (!emitter) continue;
        const std::string key = emitter->Description->Key();
        emitter->Emitted.Add(
            [this, key](Vector3 from, float angle, const EmitData&) { Shots.push_back({key, from, angle}); });
    }
}

// The size stays changed after the picture, so later screenshots through this camera keep it.
void LevelYardTest::Look(std::string_view name, Vector2 center, float size) {
    auto& camera = Get<VirtualCamera>("VirtualCamera");
    camera.SetOrthographicSize(size);
    camera.ForcePosition(center);
    Step(2);
    Screenshot(name);
}

SceneObject& LevelYardTest::Find(std::string_view path) const {
    // Only the root need be active.
    const size_t slash = path.find('/');
    // For "Traps/WeakFloor/View" the root is "Traps" and the rest is searched below it. Without a
    // slash the whole path names the root.
    SceneObject& root = Deref(Scenes::FindObject(path.substr(0, slash)));
    return slash == std::string_view::npos ? root : Deref(root.Find(path.substr(slash + 1)));
}

} // namespace Saltwake::World
