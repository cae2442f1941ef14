/*
 * Checks the level's record of its characters: when a hero exists, how views are found from
 * models, and what the list of the living holds after deaths. That list is one map which
 * SortLivingEnemies refills and returns by reference, so a later call changes what an earlier
 * caller holds. The last test provokes this in the middle of an attack that kills several enemies.
 */
#include "Engine/Input/InputSimulator.h"
#include "Model/Game.Models/Characters/ICharacterCategories.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroStateNames.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

using LevelRegistry = WorldTest;

TEST_F(LevelRegistry, HasNoHeroUntilThePartyIsThereAndTheLevelWaitsForIt) {
    StartLevel();
    EXPECT_EQ(Level().Hero(), nullptr);
    const auto glow = Spawn(R"({"GaussianBlurPlayerReactionComponent": {}})");
    Step(3);
    const auto& waiting = *glow->GetComponent<WaitForInitializationComponent>();
    EXPECT_FALSE(waiting.IsReady());

    StartParty(Spot("Start"));
    EXPECT_NE(Level().Hero(), nullptr);
    EXPECT_TRUE(waiting.IsReady());
}

TEST_F(LevelRegistry, FindsViewsByTheirModelsAndLeavesTheDeadOutOfTheLiving) {
    StartLevel();
    StartParty(Spot("Start"));
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena"));
    EXPECT_EQ(Level().FindCharacterView(enemy.Model()), &enemy);
    EXPECT_EQ(Level().FindCharacterView(HeroView().Model()), &HeroView());
    // A model added straight to the collection has no view in the level, so the lookup must give
    // null.
    Enemy& unseen = GetPlayer().GetChild<EnemyCollection>(BlEntityId::Enemies)["deckhand"].AddChild();
    EXPECT_EQ(Level().FindCharacterView(unseen), nullptr);

    const CharacterViews& first = Level().SortLivingEnemies();
    enemy.Model().Kill(false);
    EXPECT_EQ(&Level().SortLivingEnemies(), &first);
    EXPECT_TRUE(first.empty()) << "the same map, with the second call's content";
    EXPECT_EQ(Level().FindCharacterView(enemy.Model()), &enemy) << "the dead stay until their level goes";
}

TEST_F(LevelRegistry, APoundThatKillsSeveralHitsEachEvenWhenADeathSearchesTheLivingAgain) {
    // With health 1 a single hit kills, so all three deaths fall within the same pound.
    StartPlayer(R"({"enemies": {"deckhand": {"health": 1}}})");
    StartLevel();
    StartParty(Spot("Start"));
    const Vector3 at = HeroView().View()->Position();
    std::vector<CharacterView*> enemies;
    int searches = 0;
    for (const float dx : {1.5f, -1.5f, 2.f}) {
        CharacterView& enemy = SpawnEnemy("deckhand", at + Vector3(dx, 0, 0));
        // As an auto-target emitter does when its bearer dies.
        enemy.Model().Attach(enemy.Model().CommonCategories().Died, [&](const CharacterHandlerArgs&) {
            // Refills the shared map while the pound is still dealing its hits. A loop running
            // directly over that map would have its entries changed under it and could miss an
            // enemy.
            Level().SortLivingEnemies();
            ++searches;
        });
        enemies.push_back(&enemy);
    }
    InputSimulator::KeyDown("Space");
    StepSeconds(0.1f);
    InputSimulator::KeyUp("Space");
    StepSeconds(0.2f);
    // The first press of Space was the jump; S and Space together in the air start the pound. S
    // stays down until the hero has left the landing state.
    InputSimulator::KeyDown("S");
    InputSimulator::KeyDown("Space");
    StepSeconds(0.1f);
    InputSimulator::KeyUp("Space");
    StepUntil([&] { return !HeroControl().CheckState(HeroStateNames::HeroLanding); }, 3);
    InputSimulator::KeyUp("S");
    EXPECT_EQ(searches, 3);
    for (const CharacterView* enemy : enemies) EXPECT_TRUE(enemy->Model().IsDead());
}

} // namespace
} // namespace Saltwake::World
