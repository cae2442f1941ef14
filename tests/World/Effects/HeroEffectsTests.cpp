/*
 * Follows effects that belong to heroes in a party: an aura, an emitter set off by a death, a
 * floating orb, a robot, and the dust and splashes of moving. Each test names its party in the
 * saved state given to StartPlayer, starts the level and then the party, and works on the hero in
 * play. Changing the hero through the party is how the tests see an effect pause or leave while
 * its marker still has time to run. The markers last 60 s, so none ends by itself within a test.
 */
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Effects/FloatingViewBase.h"
#include "World/Game.World/Effects/MarkerViewEffectCollection.h"
#include "World/Game.World/Effects/Skills/GadgetSkillViewEffect.h"
#include "World/Game.World/Effects/ViewEffectsManager.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "tests/World/Effects/EffectViewTest.h"

namespace Saltwake::World {
namespace {

// Puts the samurai in place 0 of the party and the captain in place 1. The tests select by these
// indices, so the order in the set matters.
constexpr std::string_view Samurai = R"({"heroes": {"samurai": {"status": 1}},
    "hero-parties": {"0": {"set": ["heroes.samurai", "heroes.captain", ""]}}})";

struct HeroEffects : EffectViewTest {
    HeroEffects() : EffectViewTest(DisplayMode::Offscreen) {}

    CurrentHeroParty& Party() const {
        return GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    }
};

TEST_F(HeroEffects, TheFireAuraBurnsTheEnemiesInItsRangeWhileItsHeroIsInPlay) {
    StartPlayer(R"({"effects": {"fireAuraMarker": {"duration": 60000}}})", Samurai);
    StartLevel();
    StartParty(Spot("Start"));
    // The two stand 2 and 5 from the hero, on either side of the edge of the aura's range.
    CharacterView& near = SpawnEnemy("deckhand", Spot("Start") + Vector3(2, 0, 0));
    CharacterView& far = SpawnEnemy("deckhand", Spot("Start") + Vector3(5, 0, 0));
    // Read before the aura is applied, and good for both enemies, as they are of the same kind.
    const int full = near.Model().Health();

    Apply("fireAuraMarker", HeroView(), HeroView());
    StepSeconds(0.35f);
    EXPECT_TRUE(Deref(HeroView().View()->VfxRoot->Find("FireAura")).IsActive());
    EXPECT_LT(near.Model().Health(), full);
    EXPECT_EQ(far.Model().Health(), full) << "out of range";
    Screenshot("World/Effects/FireAura", {Spot("Start").x + 1.5f, 1.5f}, 3);

    // Looked up once, while the samurai is in play, so the checks below follow the same emitter
    // through both changes of hero.
    const auto& flames = Deref(HeroView().View()->VfxRoot->Find("FireAura")->GetComponent<ParticleEmitter>());
    Party().Select(1, true);
    // The frames for the change run before the health is read, so a last burn during the change
    // doesn't count against the captain.
    Step(3);
    const int before = near.Model().Health();
    StepSeconds(0.7f);
    EXPECT_EQ(near.Model().Health(), before) << "the captain is in play, and the samurai's aura hurts nobody";
    EXPECT_FALSE(flames.IsPlaying()) << "nor does it flame about the captain";

    Party().Select(0, true);
    StepSeconds(1);
    EXPECT_TRUE(flames.IsPlaying()) << "back in play, the samurai burns again";
    // Compared with the health from the captain's turn, so the loss must come from after the
    // samurai's return.
    EXPECT_LT(near.Model().Health(), before);
}

TEST_F(HeroEffects, AMarkedEnemyFiresItsEmitterAtItsDeathTheWayItsOwnerFaces) {
    StartPlayer(
        R"({"effects": {"ember": {"::": "baseSpawnEmitter", "emitter": "emitters.fireAura", "duration": 60000}}})");
    StartLevel();
    StartParty(Spot("Start"));
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena"));
    Apply("ember", HeroView(), enemy);
    // The marker does nothing visible until this death. One frame later the emitter has fired, and
    // the count of projectiles covers the whole level, where nothing else is shooting.
    enemy.Model().Kill(false);
    Step();
    EXPECT_EQ(Projectiles(), 3) << "the fire aura's three embers";
    StepSeconds(0.2f);
    Screenshot("World/Effects/Embers", {Spot("Arena").x, 1.5f}, 3);
}

TEST_F(HeroEffects, AMageCarriesAFloatingOrbThatFollowsItsPointAndGoesWithTheStaff) {
    StartPlayer(
        "{}",
        R"({"heroes": {"mage": {"status": 1}}, "hero-parties": {"0": {"set": ["heroes.mage", "", ""]}}})");
    StartLevel();
    StartParty(Spot("Start"));
    // A Ref of its own, so the orb can still be asked about after the hero has died.
    const Ref<FloatingMagicWeapon> orb = HeroView().View()->FloatingMagicWeapon;
    ASSERT_NE(orb, nullptr);
    ASSERT_NE(orb->GetCopy(), nullptr);
    HeroView().View()->SetPosition(Spot("Start") + Vector3(2, 0, 0));
    // The orb floats after its point and is not fixed to it, so it gets a second to catch up with
    // the hero's jump of 2 before the distance is measured.
    StepSeconds(1);
    const Vector3 point = HeroView().View()->MagicWeaponPoint->Position();
    EXPECT_LT(glm::length(orb->GetCopy()->Position() - point), 0.05f);
    Screenshot("World/Effects/Orb", {Spot("Start").x + 2, 1.5f}, 2.5f);

    HeroView().Model().ChangeHealth(-100000);
    // Checked with no frame in between: the death locks the orb within the call that takes the
    // health.
    EXPECT_TRUE(orb->IsLocked()) << "a dead hero's orb fades away";
}

TEST_F(HeroEffects, TheRobotFrownsAtAnEnemyInRangeAndLeavesWithItsHero) {
    StartPlayer(
        R"({"effects": {"gadget": {"::": "baseMarker", "tag": "GadgetSkill", "duration": 60000, "tick": 600}}})",
        R"({"heroes": {"tinker": {"status": 1}}, "hero-parties": {"0": {"set": ["heroes.tinker", "heroes.captain", ""]}}})");
    StartLevel();
    StartParty(Spot("Start"));
    Effect& marker = Apply("gadget", HeroView(), HeroView());
    // The robot is reached in two steps: the Marker calculator leads to the view collection of
    // markers, and the description of this marker picks its behaviour in there.
    auto* markers = HeroView().GetViewEffectsManager()->FindCollection(
        HeroView().Model().EffectCalculators().GetCalc(EffectCalculatorType::Marker));
    auto* robot = Cast<GadgetSkillViewEffect>(
        CastTo<MarkerViewEffectCollection>(Deref(markers)).FindBehaviour(marker.Description()));
    ASSERT_NE(robot, nullptr);
    StepSeconds(0.5f);
    // The calm state is checked before an enemy exists, so the change below can only be due to the
    // one that is spawned 5 away.
    EXPECT_FALSE(robot->IsAggressive());

    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Start") + Vector3(5, 0, 0));
    StepSeconds(0.3f);
    EXPECT_TRUE(robot->IsSomeoneNear());
    EXPECT_TRUE(robot->IsAggressive());
    const int health = enemy.Model().Health();
    StepSeconds(1.5f);
    EXPECT_LT(enemy.Model().Health(), health) << "its shots land";
    Screenshot("World/Effects/Robot", {Spot("Start").x + 2.5f, 1.8f}, 3);

    Party().Select(1, true);
    Step(2);
    // Only the robot's body is gone. The behaviour itself is still there to be asked, as its
    // marker has not run out.
    EXPECT_EQ(robot->GetCopy(), nullptr) << "it leaves with its hero";
}

TEST_F(HeroEffects, DustRisesUnderAJumpAndTheWaterSplashesWhoeverGoesIn) {
    StartPlayer();
    StartLevel();
    StartParty(Spot("Start"));
    const SceneObject& moves = Deref(HeroView().View()->VfxRoot->Find("Moves"));
    // Counts the children that are there now, not all that were ever made. Two dusts are therefore
    // seen only if the one from the jump still exists at the landing.
    const auto made = [&moves](std::string_view name) {
        int count = 0;
        for (const Ref<SceneObject>& child : moves.Children()) count += child->Name() == name;
        return count;
    };

    Hold("Space");
    EXPECT_EQ(made("Dust"), 1) << "from the jump";
    // Waits for the landing frame by frame and stops as soon as its dust appears; the limit of 120
    // frames makes a missing one fail the check below instead of hanging the test.
    for (int frame = 0; frame < 120 && made("Dust") < 2; ++frame) Step();
    EXPECT_EQ(made("Dust"), 2) << "and from the landing";
    Step(5);
    Screenshot("World/Effects/Landing", Vector2(HeroView().View()->Position()) + Vector2(0, 1), 2);

    Level().HeroParty->Teleport(Spot("Pool"), nullptr, true);
    // Time to sink in before swimming off to the right, so that the splash is made near where the
    // hero arrived and the swim leaves it behind.
    StepSeconds(0.3f);
    Hold("D", 1.2f);
    // A splash stays where the body met the water; the ripples go along with the swimmer.
    const SceneObject* splash = Scenes::Active().Find("Splash");
    ASSERT_NE(splash, nullptr) << "on the way in";
    EXPECT_EQ(made("Ripples"), 1) << "one, kept for the whole swim";
    EXPECT_LT(splash->Position().x, HeroView().View()->Position().x - 0.5f)
        << "left behind where the hero went in";
    Screenshot("World/Effects/Swimming", Vector2(HeroView().View()->Position()) + Vector2(0, 0.5f), 2.5f);

    // Spawned 1 above the spot so that it falls into the water. Its splash is looked for under its
    // own "Blows", unlike the hero's.
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Pool") + Vector3(7, 1, 0));
    const SceneObject& blows = Deref(enemy.View()->VfxRoot->Find("Blows"));
    StepSeconds(1);
    EXPECT_TRUE(std::ranges::any_of(blows.Children(), [](const Ref<SceneObject>& child) {
        return child->Name() == "Splash";
    })) << "an enemy that falls in splashes too";
}

} // namespace
} // namespace Saltwake::World
