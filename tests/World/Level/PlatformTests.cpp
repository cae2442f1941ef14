/*
 * Checks the yard's moving floors by stepping frames and reading positions. There is a raft that
 * carries an enemy over the chasm, plates that call the raft, and a drawbridge that folds away
 * under its load. Each test starts the yard anew, since raft and bridge change their state as time
 * runs.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Shell/Game/Common/GameLayers.h"
#include "World/Game.World/Level/Platforms/MovingPlatformComponent.h"
#include "tests/World/Level/LevelYardTest.h"

namespace Saltwake::World {
namespace {

using Platforms = LevelYardTest;

TEST_F(Platforms, ARaftCarriesWhoeverStandsOnItAcrossTheChasm) {
    StartYard();
    auto& raft = Get<MovingPlatformComponent>("Traps/Raft");
    SceneObject& deck = Find("Traps/Raft");
    CharacterView& deckhand = SpawnEnemy("deckhand", {19, 0.05f, 0});
    StepSeconds(0.3f);

    raft.MoveTo(false);
    float travelled = 0;
    float fastest = 0;
    float previous = deck.Position().x;
    // The limit of six seconds ends the loop if the raft does not stop, and the checks below then
    // fail.
    for (; raft.IsMoving() && travelled < 6; travelled += FrameTime) {
        Step();
        // Speed is measured from the way made in one frame, not asked of the raft.
        fastest = std::max(fastest, (deck.Position().x - previous) / FrameTime);
        previous = deck.Position().x;
        if (travelled < 2.f * FrameTime) Look("Level/RaftSetsOff", {22.5f, 1.5f}, 4.5f);
    }
    EXPECT_FALSE(raft.IsMoving());
    EXPECT_EQ(Vector2(deck.Position()), Vector2(26, 0));
    // Gaining speed up to half way, though never faster than its most, and then losing it down to a fifth.
    EXPECT_NEAR(travelled, 2.65f, 0.1f);
    EXPECT_LE(fastest, 4.01f);
    EXPECT_NEAR(deckhand.View()->Position().x, 26, 0.5f) << "carried";
    EXPECT_NEAR(deckhand.View()->Position().y, 0, 0.1f);
    Look("Level/RaftArrives", {24.5f, 1.5f}, 4.5f);
}

TEST_F(Platforms, ACallPlateBringsTheRaftToItsEndOnlyAfterAMoment) {
    StartYard();
    auto& raft = Get<MovingPlatformComponent>("Traps/Raft");
    // Whatever stands on the player's layer presses it.
    const Ref<SceneObject> foot = SceneObject::Create("Foot");
    foot->SetLayer(LayerUtil::GetLayer(GameLayers::Player));
    foot->AddComponent<BoxCollider>().SetSize({0.4f, 0.4f});

    foot->SetPosition(Find("Traps/CallWest").Position());
    StepSeconds(0.5f);
    EXPECT_FALSE(raft.IsMoving()) << "the raft is at this end already";

    foot->SetPosition(Find("Traps/CallEast").Position());
    StepSeconds(0.16f);
    foot->SetPosition({0, 0, 0});
    StepSeconds(0.2f);
    // The foot was on the plate for 0.16 s and then off it for 0.2 s. This second press must count
    // from zero, since 0.16 + 0.16 = 0.32 would be enough in one go.
    foot->SetPosition(Find("Traps/CallEast").Position());
    StepSeconds(0.16f);
    EXPECT_FALSE(raft.IsMoving()) << "two short steps do not add up";
    // 0.16 + 0.1 = 0.26 s without a break is enough.
    StepSeconds(0.1f);
    EXPECT_TRUE(raft.IsMoving());
    EXPECT_FALSE(raft.InFirstPosition());
}

TEST_F(Platforms, ADrawbridgeThatFoldsUpDropsWhoeverStandsOnIt) {
    StartYard();
    // Let down after half a second, then up at five.
    StepSeconds(1);
    CharacterView& deckhand = SpawnEnemy("deckhand", {32, 0.05f, 0});
    StepSeconds(1);
    EXPECT_NEAR(deckhand.View()->Position().y, 0, 0.1f);
    Look("Level/DrawbridgeDown", {32, 1.5f}, 3.5f);
    // 1 + 1 + 3.5 = 5.5 seconds from the start, half a second after the bridge goes up.
    StepSeconds(3.5f);
    EXPECT_LT(deckhand.View()->Position().y, -3) << "fallen into the moat";
    Look("Level/DrawbridgeUp", {32, 0}, 3.5f);
}

} // namespace
} // namespace Saltwake::World
