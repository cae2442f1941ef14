/*
 * Checks how a level remembers hazards that are used up. A hazard is saved under a key made from
 * its position, within the current encounter. The tests break a floor, leave the level and start
 * it again, in the same encounter, in another one and in none, to see whether the floor comes
 * back.
 */
#include "Engine/Physics/Collider.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "World/Game.World/Level/Hazards/LevelHazards.h"
#include "World/Game.World/Level/LevelUtil.h"
#include "tests/World/Level/LevelYardTest.h"

namespace Saltwake::World {
namespace {

class Hazards : public LevelYardTest {
protected:
    // Adds a fresh encounter on each call, even for a kind used before, and makes it the current
    // one.
    Encounter& Enter(std::string_view kind) {
        Encounter& encounter =
            GetPlayer().GetChild<EncounterCollection>(BlEntityId::Encounters)[kind].AddChild();
        GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).StartEncounter(encounter, true);
        return encounter;
    }
    void Finish() { GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Finish(); }
};

TEST_F(Hazards, AHazardIsKeptUnderItsPositionCutToWholeUnits) {
    // The cut goes towards zero: -3.2 gives -3 rather than -4, and -0.5 gives 0 without a sign.
    // The depth is left out. Two hazards with one prefix in the same whole unit would therefore
    // share a key.
    const std::pair<Vector3, std::string_view> keys[] = {
        {{12.7f, -3.2f, 0}, "FR12_-3"}, {{-0.5f, 4.9f, 0}, "FR0_4"}, {{-12.99f, 0, 5}, "FR-12_0"}};
    for (const auto& [position, key] : keys) EXPECT_EQ(LevelUtil::HazardKey("FR", position), key);
}

TEST_F(Hazards, AWeakFloorStaysBrokenInItsEncounterAndInNoOther) {
    StartYard();
    Encounter& cellar = Enter("tutorial");
    // Started again so that the level begins with the encounter already current.
    LeaveLevel();
    StartLevel("LevelYard");

    // Serves as a weight on the planks: its fall shows that the ground is gone, not just the
    // picture of it.
    CharacterView& deckhand = SpawnEnemy("deckhand", {36.5f, 0.05f, 0});
    auto& floor = Get<DestructibleFloorComponent>("Traps/WeakFloor");
    StepSeconds(0.5f);
    EXPECT_FALSE(floor.IsBroken());
    EXPECT_NEAR(deckhand.View()->Position().y, 0, 0.1f);

    floor.Break();
    Step(3);
    Look("Level/FloorBreaks", {36.5f, 0}, 4);
    EXPECT_TRUE(floor.IsBroken());
    EXPECT_FALSE(Find("Traps/WeakFloor/View").IsActive());
    StepSeconds(1.5f);
    EXPECT_LT(deckhand.View()->Position().y, -3.5f) << "fallen into the pit";
    EXPECT_TRUE(SaveDataService::CheckKey("Encounter", std::to_string(cellar.Hash()), "DF36_0"));

    // The same encounter again: the planks are gone.
    LeaveLevel();
    StartLevel("LevelYard");
    EXPECT_TRUE(Get<DestructibleFloorComponent>("Traps/WeakFloor").IsBroken());
    EXPECT_FALSE(Find("Traps/WeakFloor/View").IsActive());

    // Another one: they are whole.
    LeaveLevel();
    // The second encounter is of the same kind, so only its hash can keep the two apart. That is
    // why the hashes are compared before the floor is.
    Finish();
    Encounter& other = Enter("tutorial");
    ASSERT_NE(other.Hash(), cellar.Hash());
    StartLevel("LevelYard");
    EXPECT_FALSE(Get<DestructibleFloorComponent>("Traps/WeakFloor").IsBroken());
    EXPECT_TRUE(Find("Traps/WeakFloor/View").IsActive());
}

// Without a call to `Enter` there is no encounter to save the break under, so the restarted level
// has its planks whole.
TEST_F(Hazards, OutsideAnEncounterABrokenFloorIsForgotten) {
    StartYard();
    Get<DestructibleFloorComponent>("Traps/WeakFloor").Break();
    LeaveLevel();
    StartLevel("LevelYard");
    EXPECT_FALSE(Get<DestructibleFloorComponent>("Traps/WeakFloor").IsBroken());
}

} // namespace
} // namespace Saltwake::World
