#include "tests/World/Level/LevelYardTest.h"

#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/SharedUtils/Services/ILocatorContainer.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "World/Game.World/Level/Weather/CurrentRainMap.h"
#include "World/Game.World/Section/WorldSetup.h"

namespace Saltwake::World {

void LevelYardTest::StartYard(std::string_view statePatch) {
    Player& player = StartPlayer("{}", statePatch);
    Locator::Get(WorldSetup::Container)->Register(New<CurrentRainMap>(player));
    StartLevel("LevelYard");
}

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
    SceneObject& root = Deref(Scenes::FindObject(path.substr(0, slash)));
    return slash == std::string_view::npos ? root : Deref(root.Find(path.substr(slash + 1)));
}

} // namespace Saltwake::World
