#pragma once

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "World/Game.World/Characters/CharacterFactory.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Utils/GetResourcesUtil.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldEncounter/EncounterView.h"
#include "World/Game.WorldEncounter/WorldEncounterSection.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Shell/Support/TestSection.h"

namespace Saltwake::Play {

/// The party sets out into the encounter of a map point from the ship, which here is a section without
/// content.
///
///     EnterEncounter("smugglers");
///     EXPECT_EQ(Running().CurrentRoom(), ...);
class EncounterGameTest : public GameTest {
protected:
    void SetUp() override {
        if (!FindComponentType("TestSection")) RegisterComponent<TestSection>("TestSection");
        game.WriteContent("Scenes/Ship.scene.json", R"({"+Ship": {"TestSection": {"Section": "Ship"}}})");
    }

    /// From the start screen into the encounter of a map point, as the chart's button leads there.
    void EnterEncounter(std::string_view point) {
        game.Start();
        Player& player = game.GetPlayer();
        EnterMapPointCommand::Create(player.GetChild<MapPointCollection>(BlEntityId::MapPoints)[point]);
        game.Begin();
    }

    WorldEncounter::WorldEncounterSection& Section() {
        return Deref(Deref(Scenes::Find("Encounter")).FindComponent<WorldEncounter::WorldEncounterSection>());
    }
    WorldEncounter::EncounterView& View() { return *Section().View(); }
    Encounter& Running() {
        return Deref(game.GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Current());
    }
    World::CharacterView& Hero() { return Deref(Locator::Resolve<World::WorldLevelData>()->Hero()); }
    Vector3 HeroPosition() { return Hero().View()->Position(); }

    /// A new enemy of a kind, its art loaded, let loose at a place of the running level.
    World::CharacterView& SpawnEnemy(std::string_view kind, Vector3 at) {
        Enemy& foe = game.GetPlayer().GetChild<EnemyCollection>(BlEntityId::Enemies)[kind].AddChild();
        Enemy* const foes[] = {&foe};
        for (const std::string& address : World::GetResourcesUtil::GetEnemyResources(foes)) {
            const Ref<IFuture> load = AssetManager::LoadAsset(address)->Run();
            game.Await("the enemy's art", [&] { return load->HasEnded(); });
        }
        const Ref<World::CharacterView> view = World::CharacterFactory::CreateEnemy(foe, at, _enemyOrder);
        _enemyOrder += view->View()->SortingOrderLimit;
        Locator::Resolve<World::WorldLevelData>()->Enemies.Add(&foe, view);
        view->SetActive(true);
        return *view;
    }

    /// Walks to one side until the party is in another room, as `WalkUntil` does; false if it is not after
    /// `seconds`.
    bool WalkIntoNextRoom(std::string_view key = "D", float seconds = 30, bool fighting = false) {
        const EncounterRoom* start = Running().CurrentRoom();
        WalkUntil(key, [&] { return Running().CurrentRoom() != start; }, seconds, fighting);
        return Running().CurrentRoom() != start;
    }

private:
    /// Above the level's own figures.
    int _enemyOrder = 20000;
};

} // namespace Saltwake::Play
