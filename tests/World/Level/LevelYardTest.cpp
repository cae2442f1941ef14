#include "tests/World/Level/LevelYardTest.h"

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

SceneObject& LevelYardTest::Find(std::string_view path) const {
    return Deref(Scenes::FindObject(path));
}

} // namespace Saltwake::World
