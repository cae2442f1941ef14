/*
 * Plays through encounters, breakable objects and locations, and checks what survives a reload, a
 * retreat, a defeat or a return. The tests act through the server calls of the current encounter
 * or location, then compare gold, instance counts, events and serialised text. A purse picked up
 * in an encounter pays only when the party leaves in good order, while one in a location pays at
 * once. SaveAndReload voids every earlier reference, so models are looked up again after it.
 */
#include "Model/Game.Models/Encounters/ActiveEncounters.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Locations/CurrentLocation.h"
#include "Model/Game.Models/Locations/Location.h"
#include "tests/Model/Game.Models/WorldMap/WorldMapTest.h"

namespace Saltwake::Models {
namespace {

using testing::ElementsAre;

class Encounters : public WorldMapTest {
protected:
    /// Kills the rat of a room, and picks up the purse that it leaves.
    DropItem& LootRoom(int index) const {
        // The kill has to come first: its drop is appended to the items, which is why back() finds
        // the purse.
        const Encounter& encounter = *Fight().Current();
        Fight().KillEnemyServer(*At(encounter.Rooms(), index)->Enemies.at(0), false);
        Fight().PickUpItemServer(*encounter.Items().back());
        return *encounter.Items().back();
    }
};

TEST_F(Encounters, GoOnAfterALoadInTheirMiddle) {
    StartWorld();
    const int gold = Gold();
    EnterEncounter().SetCurrentRoom(*Fight().Current()->Rooms()[1]);
    // The rat dies in room 0, but the party stands in room 1, so the purse appears at x 2.
    EXPECT_EQ(LootRoom(0).RoomX(), 2) << "a drop lands in the party's room";
    const std::string saved = Fight().Current()->Serialize().ToText();

    SaveAndReload();
    // Looked up anew, since the encounter from before the reload is gone.
    Encounter& cellar = Deref(Fight().Current());
    EXPECT_EQ(cellar.Serialize().ToText(), saved);
    EXPECT_EQ(cellar.CurrentRoom(), cellar.Rooms()[1]);
    EXPECT_TRUE(cellar.Rooms()[0]->Enemies[0]->IsDead());
    EXPECT_EQ(cellar.Rooms()[1]->Enemies[0]->SpawnPointKey(), "b");

    LootRoom(1);
    Fight().DestroyDestructibleObjectServer(*cellar.Rooms()[0]->DestructibleObjects[0]);
    Fight().PickUpItemServer(*cellar.Items().back());
    EXPECT_EQ(Gold(), gold + 1) << "only the coin is unpacked at once";
    // The two purses stay listed after being picked up, and the coin does not.
    EXPECT_EQ(cellar.Items().size(), 2u);

    Enter("ship");
    // The coin gave 1 and each of the two purses gives 10 on leaving, which makes 21.
    EXPECT_EQ(Gold(), gold + 21);
    EXPECT_TRUE(cellar.Items().empty());
    EXPECT_EQ(ModelAt<InstanceCollection>("drop.testBlank").Count(), 0);
    // Only the last hash outlives the encounter, so the next one can be told apart from it.
    EXPECT_EQ(Fight().Serialize().ToText(), R"({"ra":false,"lh":1})");
}

TEST_F(Encounters, RunningAwayOrLosingLeavesTheLootBehind) {
    StartWorld();
    const int gold = Gold();
    std::vector<bool> outcomes;
    Fight().Attach(Fight().Categories().RanAway,
                   [&](const CurrentEncounterHandlerArgs& args) { outcomes.push_back(args.RunAwayDrop); });
    Fight().Attach(Fight().Categories().Finished,
                   [&](const CurrentEncounterHandlerArgs& args) { outcomes.push_back(args.Won); });

    Encounter& cellar = EnterEncounter();
    DropItem& purse = LootRoom(0);
    Fight().RunAway();
    // RunAway closes the encounter to further looting even before the party has entered another
    // place.
    EXPECT_FAILS_WITH(Fight().PickUpItemServer(purse), "RanAway || !CheckIsAnybodyAlive");
    // Unlike a pickup, a kill after running away is ignored without an error.
    Fight().KillEnemyServer(*cellar.Rooms()[1]->Enemies[0], false);
    EXPECT_FALSE(cellar.Rooms()[1]->Enemies[0]->IsDead());
    Enter("ship");

    Enter("cellar");
    // The same purse can be picked up a second time, which shows that running away had undone the
    // first pickup.
    Fight().PickUpItemServer(purse);
    LoseTheCaptain();
    Enter("ship");
    // The first value is RunAwayDrop and the other two are Won: the retreat still finishes as won,
    // and the visit that loses the captain does not.
    EXPECT_THAT(outcomes, ElementsAre(true, true, false));
    EXPECT_FALSE(purse.Picked());
    EXPECT_EQ(Gold(), gold);
}

TEST_F(Encounters, WaitForThePartyUntilTheirTimeIsUp) {
    struct Case {
        int LivingTime;
        int Away;
        bool IsResumed;
    };
    // The limit is exclusive: with 1000, an absence of 999 resumes the encounter and one of 1000
    // starts another. A time of 0 expires at once, and -1 still resumes after 9,000,000.
    for (const Case test :
         {Case{1000, 999, true}, {1000, 1000, false}, {0, 0, false}, {-1, 9'000'000, true}}) {
        SCOPED_TRACE(std::to_string(test.LivingTime) + " " + std::to_string(test.Away));
        StartWorld(R"({"encounters": {"cellar": {"time": )" + std::to_string(test.LivingTime) + "}}}");
        EnterEncounter().SetCurrentRoom(*Fight().Current()->Rooms()[1]);
        Fight().Current()->Rooms()[1]->Enemies[0]->SetHealth(3);
        Enter("ship");
        SaveAndReload();
        AdvanceTime(test.Away);

        const Encounter& cellar = EnterEncounter();
        // A resumed encounter keeps hash 1, while a replacement takes the next one, 2.
        EXPECT_EQ(cellar.Hash(), test.IsResumed ? 1 : 2);
        // The party begins in the first room either way; only LastRoom remembers that it had
        // reached room 1.
        EXPECT_EQ(cellar.CurrentRoom(), cellar.Rooms()[0]);
        EXPECT_EQ(cellar.LastRoom(), cellar.Rooms()[test.IsResumed ? 1 : 0]);
        // The wound that left 3 health is not kept, even when the encounter is resumed.
        EXPECT_EQ(cellar.Rooms()[1]->Enemies[0]->Health(), 20);
        EXPECT_EQ(Child<ActiveEncounters>(BlEntityId::ActiveEncounters).Encounters().size(), 1u);
        // Two rats and two jars are what one cellar holds, so a replaced encounter must have taken
        // its own instances with it.
        EXPECT_EQ(ModelAt<InstanceCollection>("enemies.rat").Count(), 2);
        EXPECT_EQ(ModelAt<InstanceCollection>("destructibles.jar").Count(), 2);
    }
}

TEST_F(Encounters, ReportHealthOnEachChangeOfRoomAndEachDeath) {
    StartWorld();
    Encounter& cellar = EnterEncounter();
    std::vector<std::vector<int>> reports;
    std::vector<bool> firstVisits;
    Fight().Attach(Fight().Categories().UpdatedHealth,
                   [&](const CurrentEncounterHandlerArgs& args) { reports.push_back(args.Data); });
    cellar.Attach(cellar.Categories().CurrentRoomSet,
                  [&] { firstVisits.push_back(cellar.NewRoomVisited()); });

    // One number is too few and is refused; the six below are accepted and become the data of
    // later reports.
    EXPECT_FAILS_WITH(Fight().UpdateHealthServer({7}), "too few slots");
    Fight().UpdateHealthServer({7, 3, 0, 0, 0, 0});
    for (const int room : {1, 0, 1}) cellar.SetCurrentRoom(*At(cellar.Rooms(), room));
    // Room 1 is new at the first move. Room 0 was already visited on entering, and the second move
    // to room 1 is a return.
    EXPECT_THAT(firstVisits, ElementsAre(true, false, false));
    EXPECT_THAT(reports.back(), ElementsAre(7, 3, 0, 0, 0, 0));

    LoseTheCaptain();
    Enter("ship");
    LoseTheCaptain();
    EXPECT_EQ(reports.size(), 5u);
    // With no encounter running, a health update is refused before its empty list matters.
    EXPECT_FAILS_WITH(Fight().UpdateHealthServer({}), "Out from Encounter");
}

TEST_F(Encounters, AReplayCannotDoWhatWasImpossible) {
    StartWorld();
    const EncounterRoom& room = *EnterEncounter().Rooms()[0];
    DropItem& purse = LootRoom(0);
    EXPECT_FAILS_WITH(Fight().PickUpItemServer(purse), "Item already picked");
    EXPECT_FAILS_WITH(Fight().KillEnemyServer(*room.Enemies[0], false), "Enemy is already dead");
    // A spawned rat belongs to no room, so it cannot be killed through the encounter even though
    // it exists.
    EXPECT_FAILS_WITH(Fight().KillEnemyServer(Spawn("rat"), false), "KillEnemyServer/Enemy not found");
    Fight().DestroyDestructibleObjectServer(*room.DestructibleObjects[0]);
    EXPECT_FAILS_WITH(Fight().DestroyDestructibleObjectServer(*room.DestructibleObjects[0]),
                      "DestructibleObject is destroyed");
}

using Destructibles = WorldMapTest;

TEST_F(Destructibles, BreakOnceAndOnlyWhileTheirRequirementIsMet) {
    StartWorld(
        R"({"destructibles": {"jar": {"damageRequirement": {"type": "currentMapPoint", "path": "map-points.isle"}}}})");
    DestructibleObject& jar = ModelAt<DestructibleObjectInstanceCollection>("destructibles.jar").AddChild();
    Listen(jar, jar.Categories().Damaged, "damaged");
    Listen(jar, jar.Categories().Destroyed, "destroyed");
    // The party is not on the isle yet, so the requirement fails and the jar keeps its 12 health.
    jar.Damage(100);
    EXPECT_EQ(jar.Health(), 12);

    Enter("isle");
    // 5 leaves 7, 0 changes nothing and is silent, 8 takes the remaining 7 and destroys the jar,
    // and 1 hits a jar already broken. Health stops at 0 and does not become -1.
    for (const int amount : {5, 0, 8, 1}) jar.Damage(amount);
    EXPECT_THAT(TakeEvents(), ElementsAre("damaged", "damaged", "destroyed"));
    EXPECT_EQ(jar.Health(), 0);
}

// A location is found by its key and not created for each visit, so Isle() can be asked before,
// during and after a stay.
class Locations : public WorldMapTest {
protected:
    CurrentLocation& Visit() const { return Child<CurrentLocation>(BlEntityId::CurrentLocation); }
    Location& Isle() const { return ModelAt<Location>("locations.isle"); }
};

TEST_F(Locations, AreFilledFromTheirDifficultysTablesOrElseFromThoseOfZero) {
    for (const auto& [difficulty, enemies] : {std::pair{"2", 2u}, {"3", 0u}}) {
        StartWorld(std::string(R"({"map-points": {"isle": {"difficulty": )") + difficulty + "}}}");
        Enter("isle");
        EXPECT_EQ(Isle().Enemies().size(), enemies);
    }
}

TEST_F(Locations, GiveLootAtOnceAndStayAsTheyWereLeft) {
    StartWorld();
    const int gold = Gold();
    Enter("isle");
    Visit().KillEnemyServer(*Isle().Enemies()[0], false);
    Isle().Enemies()[1]->SetHealth(3);

    SaveAndReload();
    ASSERT_EQ(Visit().Current(), &Isle());
    // The reload keeps the visit but not the wound: health is 20 again and not 3.
    EXPECT_EQ(Isle().Enemies()[1]->Health(), 20);
    Visit().KillEnemyServer(*Isle().Enemies()[1], true);
    Visit().DestroyDestructibleObjectServer(*Isle().DestructibleObjects()[0]);
    // Two kills and a broken jar leave only two items, because the second kill passes true and
    // drops nothing.
    ASSERT_EQ(Isle().Items().size(), 2u);
    EXPECT_EQ(Isle().Items()[0]->SpawnPointKey(), "a");
    EXPECT_EQ(Isle().Items()[1]->SpawnPointKey(), "d");
    Visit().PickUpItemServer(*Isle().Items()[0]);
    // Unlike in an encounter, the purse pays its 10 while the party is still here.
    EXPECT_EQ(Gold(), gold + 10);

    Enter("ship");
    EXPECT_FAILS_WITH(Visit().PickUpItemServer(*Isle().Items()[0]), "Current == null");
    EXPECT_FAILS_WITH(Visit().UpdateHealthServer({}), "Out from Location");
    Enter("isle");
    // Coming back hands out no new hash, so the picked item stays gone and the dead enemy stays
    // dead.
    EXPECT_EQ(Isle().Hash(), 1);
    EXPECT_EQ(Isle().Items().size(), 1u);
    EXPECT_TRUE(Isle().Enemies().size() == 2 && Isle().Enemies()[0]->IsDead());
}

TEST_F(Locations, AreNewOnlyAtTheStartThatHandsThemTheirHash) {
    // Starting from a last hash of 4 shows that the isle takes the next number, 5, and not a fixed
    // 1.
    StartWorld("{}", R"({"current-location": {"lh": 4}})");
    std::vector<bool> starts;
    Visit().Attach(Visit().Categories().Started,
                   [&](const CurrentLocationHandlerArgs& args) { starts.push_back(args.IsNewLocation); });
    Enter("isle");
    EXPECT_EQ(Isle().Hash(), 5);
    EXPECT_EQ(RawNode(Visit().Serialize()).GetInt("lh"), 5);
    Enter("ship");
    // The place is forgotten on leaving, while the last hash stays.
    EXPECT_FALSE(RawNode(Visit().Serialize()).HasKey("p"));
    Enter("isle");
    EXPECT_EQ(Isle().Hash(), 5);
    EXPECT_THAT(starts, ElementsAre(true, false));
}

TEST_F(Locations, ReportHealthOnADeathAndOnLeaving) {
    StartWorld();
    Listen(Visit(), Visit().Categories().Started, "started");
    Listen(Visit(), Visit().Categories().UpdatedHealth, "health");
    Listen(Visit(), Visit().Categories().Finished, "finished");
    Enter("isle");
    LoseTheCaptain();
    EXPECT_FAILS_WITH(Visit().DestroyDestructibleObjectServer(*Isle().DestructibleObjects()[0]),
                      "!CheckIsAnybodyAlive");
    Enter("ship");
    LoseTheCaptain();
    // One health report comes from the death and one from leaving, ahead of the finish. The loss
    // on the ship adds none.
    EXPECT_THAT(TakeEvents(), ElementsAre("started", "health", "health", "finished"));
}

} // namespace
} // namespace Saltwake::Models
