/*
 * Steps shipped enemies through a level and reads each one in three ways: its state machine for
 * what it is doing, its animator variables for its pose, and its model for health, effects and
 * death. The long parameterised test is one life told in order, each stage starting where the last
 * left the enemy, so its steps cannot be swapped. The totem has a test of its own, built around
 * the shield it lends to others. The gallery tests mostly pose figures for screenshots.
 */
#include "Engine/Animation/Animator.h"
#include "Model/Game.Models/Characters/ICharacterCategories.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCalculator.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "World/Game.World/Characters/_Base/AnimationHash.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

/// The shipped enemies against the captain on the proving level, each on its own.
struct EnemyKinds : WorldTest, testing::WithParamInterface<const char*> {
    // Only TEST_P bodies have a parameter. The TEST_F tests below share this fixture without one,
    // and GetParam() would abort there.
    EnemyKinds() : WorldTest(DisplayMode::Offscreen) {}

    static const std::string& InputOf(const CharacterView& enemy) {
        return enemy.View()->Root->GetComponent<FsmComponent>()->GetFsm()->CurrentInputEventName();
    }
    // Empty when the machine has no current state, so a check for a named state fails instead of
    // crashing. A check that the state is not some name passes on empty too.
    static std::string StateOf(const CharacterView& enemy) {
        const FsmState* state = enemy.View()->Root->GetComponent<FsmComponent>()->GetFsm()->Current();
        return state ? state->Id() : "";
    }
    /// Neither in a blow nor behind a shield or a spell, so that a hit staggers it.
    static bool IsOpen(const CharacterView& enemy) {
        using namespace AnimationHash;
        const CharacterControllerBase& controller = *enemy.Controller();
        if (controller.IsAttacking || controller.IsDamaged) return false;
        return std::ranges::none_of(
            std::initializer_list<int>{Cast, Summon, Dash, Block, DodgeBack, DodgeForward},
            [&](int hash) { return enemy.View()->GetAnimatorVar(hash); });
    }
};

TEST_P(EnemyKinds, NoticesTheHeroSignalsAndHurtsReelsIsStunnedAndDies) {
    const std::string kind = GetParam();
    // The captain has to outlive up to 35 seconds of waiting on the enemy (8 + 12 + 15), hence the
    // huge health.
    StartPlayer(
        R"({"heroes": {"captain": {"health": 100000}}, "^enemies": {"deckhand": {"prefab": "Characters/Enemies/Deckhand"}}})");
    StartLevel();
    Preload("VFX/RedLine");
    const Vector3 start = Spot("Arena");
    StartParty(start);
    const bool flies = kind == "gloomgull";
    CharacterView& enemy = SpawnEnemy(kind, start + Vector3(7, flies ? 3.f : 0.f, 0));
    // It patrols from where it faces, and looks mostly ahead.
    enemy.View()->SetDirection(HorizontalDirection::Left);
    enemy.View()->Root->GetComponent<FsmComponent>()->GetFsm()->StartWithEvent("Start");
    int signals = 0;
    // Counted as the messages arrive, since a look at the state between steps could miss a signal.
    // The handler holds a local by reference, so it is good only while this test body runs.
    enemy.Message.Add([&](CharacterView&, std::string_view, int hash, Object*) {
        signals += hash == CharacterView::MessageHash("CreateAttackSignEffect");
    });
    ICharacter& hero = HeroView().Model();
    const int heroHealth = hero.Health();

    // Looks at the condition before each step, so one that already holds costs no time. It is
    // asked again for the expectation and must still be true then. A timeout fails the test but
    // lets the later stages run.
    const auto stepUntil = [&](const char* what, FunctionRef<bool()> condition, float seconds) {
        for (float time = 0; time < seconds && !condition(); time += FrameTime) Step();
        EXPECT_TRUE(condition()) << kind << " " << what << ", in " << StateOf(enemy);
    };
    stepUntil("notices the hero", [&] { return enemy.Controller()->SawEnemy; }, 8);
    // Signals and the hero's health are followed from before the first wait, so a blow that lands
    // during an earlier wait counts, and the matching wait ends at once.
    stepUntil("signals its attack", [&] { return signals > 0; }, 12);
    stepUntil("hurts the hero", [&] { return hero.Health() < heroHealth; }, 15);
    Screenshot("World/Enemies/" + kind, Vector2(HeroView().View()->Position()) + Vector2(2, 2));

    StepUntil([&] { return IsOpen(enemy); }, 6);
    // A single point staggers without killing. No step follows, so the harm has to drive the
    // machine into Hurt before DoHarm returns.
    enemy.Model().DoHarm({.attacker = &hero, .amount = 1});
    EXPECT_EQ(InputOf(enemy), "Damage");
    EXPECT_EQ(StateOf(enemy), "Hurt");

    // Applied while the enemy still reels, so the stun also has to take over from Hurt.
    GetPlayer()
        .GetChild<EffectCollection>(BlEntityId::Effects)
        .Create("chargeStun", &hero, &enemy.Model())
        .Apply();
    EXPECT_EQ(StateOf(enemy), "Stunned");
    EXPECT_TRUE(enemy.View()->GetAnimatorVar(AnimationHash::Stun));
    StepSeconds(0.4f);
    Screenshot("World/Enemies/" + kind + "Stunned", Vector2(enemy.View()->Position()) + Vector2(0, 1.5f), 3);
    // The charge stuns for two seconds: the enemy stays down for as long as its stun lasts, and no longer.
    // Its effects run out on its own ticks, which a location would give it.
    const auto tickFor = [&](float seconds) {
        for (float time = 0; time < seconds; time += FrameTime) {
            Step();
            enemy.Model().Tick(GetPlayer().UtcNow());
        }
    };
    // The 0.4 seconds before the screenshot count as well: 0.4 + 1.5 = 1.9 is just short of the
    // two-second stun, and another 0.2 makes 2.1, just past it. Changing one of these waits means
    // changing the others.
    tickFor(1.5f);
    EXPECT_EQ(StateOf(enemy), "Stunned") << kind;
    tickFor(0.2f);
    EXPECT_NE(StateOf(enemy), "Stunned") << kind;
    EXPECT_FALSE(enemy.View()->GetAnimatorVar(AnimationHash::Stun)) << kind;

    // Stays empty unless Died is raised, and an empty optional is not equal to true. The check
    // below therefore fails both for a death that was never reported and for one flagged NoDrop.
    std::optional<bool> leftLoot;
    enemy.Model().Attach(enemy.Model().CommonCategories().Died,
                         [&](const CharacterHandlerArgs& args) { leftLoot = !args.NoDrop; });
    enemy.Model().DoHarm({.attacker = &hero, .amount = 100000});
    EXPECT_EQ(StateOf(enemy), "Dead");
    EXPECT_EQ(leftLoot, true) << "its encounter throws out its drop";
    EXPECT_FALSE(Deref(As<Enemy>(&enemy.Model())).Description().DropPath.empty()) << "and it has one";
    StepSeconds(0.6f);
    Screenshot("World/Enemies/" + kind + "Falls", Vector2(enemy.View()->Position()) + Vector2(0, 1.5f), 3);
    StepSeconds(1.9f);
    EXPECT_TRUE(enemy.View()->GetAnimatorVar(AnimationHash::Death1));
}

TEST_F(EnemyKinds, ATotemWardsTheCrewAroundItAndFallsLikeTheRest) {
    StartPlayer(R"({"heroes": {"captain": {"health": 100000}}})");
    StartLevel();
    const Vector3 start = Spot("Arena");
    StartParty(start);
    CharacterView& totem = SpawnEnemy("totem", start + Vector3(9, 0, 0));
    CharacterView& crew = SpawnEnemy("bulwark", start + Vector3(6, 0, 0));
    for (CharacterView* enemy : {&totem, &crew}) {
        enemy->View()->SetDirection(HorizontalDirection::Left);
        enemy->View()->Root->GetComponent<FsmComponent>()->GetFsm()->StartWithEvent("Start");
    }
    const auto warded = [&] {
        return crew.Model()
                   .EffectCalculators()
                   .GetCalc<EffectCalculator>(EffectCalculatorType::EnergyShield)
                   .EffectCount() > 0;
    };
    // Live instances are looked up by class name, so a projectile from either enemy ends this
    // wait. It only times the picture; the ward itself is waited for separately.
    StepUntil([&] { return Object::LiveInstances().contains("ProjectileView"); }, 4);
    StepSeconds(0.25f);
    Screenshot("World/Enemies/totem", Vector2(totem.View()->Position()) + Vector2(-2, 2));
    StepUntil(warded, 4);
    EXPECT_TRUE(warded()) << "the totem's ward reaches the bulwark beside it";
    EXPECT_FALSE(totem.Model()
                     .EffectCalculators()
                     .GetCalc<EffectCalculator>(EffectCalculatorType::EnergyShield)
                     .EffectCount())
        << "it wards the others, not itself";

    ICharacter& hero = HeroView().Model();
    StepUntil([&] { return IsOpen(totem); }, 6);
    totem.Model().DoHarm({.attacker = &hero, .amount = 1});
    EXPECT_EQ(StateOf(totem), "Hurt");
    GetPlayer()
        .GetChild<EffectCollection>(BlEntityId::Effects)
        .Create("chargeStun", &hero, &totem.Model())
        .Apply();
    EXPECT_EQ(StateOf(totem), "Stunned");
    std::optional<bool> leftLoot;
    totem.Model().Attach(totem.Model().CommonCategories().Died,
                         [&](const CharacterHandlerArgs& args) { leftLoot = !args.NoDrop; });
    totem.Model().DoHarm({.attacker = &hero, .amount = 100000});
    EXPECT_EQ(StateOf(totem), "Dead");
    EXPECT_EQ(leftLoot, true);
    EXPECT_FALSE(Deref(As<Enemy>(&totem.Model())).Description().DropPath.empty());
}

using EnemyGallery = EnemyKinds;

TEST_F(EnemyGallery, TheCrewStandsInLine) {
    StartPlayer(R"({"^enemies": {"deckhand": {"prefab": "Characters/Enemies/Deckhand"}}})");
    StartLevel();
    const char* kinds[] = {"deckhand",   "bulwark", "harpooner", "skitter", "wraith",
                           "bellringer", "totem",   "gloomgull", "wisp"};
    // Nine figures 2.4 apart run from -10 to 9.2, so their middle is -0.4, the x the screenshot is
    // aimed at. Adding a kind moves that middle by 1.2.
    float x = -10;
    for (const char* kind : kinds) {
        const bool flies = std::string_view(kind) == "gloomgull" || std::string_view(kind) == "wisp";
        CharacterView& enemy = SpawnEnemy(kind, {x, flies ? 2.5f : 0.f, 0});
        enemy.View()->SetDirection(HorizontalDirection::Left);
        // They stand for the picture.
        enemy.View()->Root->GetComponent<FsmComponent>()->GetFsm()->Cancel();
        x += 2.4f;
    }
    Step(3);
    Screenshot("World/Enemies/Gallery", {-0.4f, 2}, 5.6f);
}

TEST_F(EnemyGallery, TheMayorStandsApartFromTheMerchant) {
    StartPlayer();
    StartLevel();
    const char* figures[] = {"Characters/Npcs/MayorFigure", "Levels/TownsfolkMerchant",
                             "Characters/Npcs/NetmenderFigure"};
    float x = -2.4f;
    for (const char* figure : figures) {
        EXPECT_TRUE(Place(figure, {x, 0, 0})->IsActive()) << figure;
        x += 2.4f;
    }
    Step(3);
    Screenshot("World/Townsfolk/Gallery", {0, 1.2f}, 3.2f);
}

TEST_F(EnemyGallery, AnArcherTakesAimAlongARedLine) {
    StartPlayer(R"({"heroes": {"captain": {"health": 100000}}})");
    StartLevel();
    Preload("VFX/RedLine");
    StartParty(Spot("Arena"));
    CharacterView& archer = SpawnEnemy("harpooner", Spot("Arena") + Vector3(8, 0, 0));
    archer.View()->SetDirection(HorizontalDirection::Left);
    archer.View()->Root->GetComponent<FsmComponent>()->GetFsm()->StartWithEvent("Start");
    StepUntil([&] { return archer.View()->GetAnimatorVar(AnimationHash::Cast); }, 10);
    // A class with no live instance may be missing from the map, and at() would throw for it, so
    // absence is read as zero.
    const auto lines = [] {
        return Object::LiveInstances().contains("LaserTag") ? Object::LiveInstances().at("LaserTag") : 0;
    };
    EXPECT_EQ(lines(), 1u);
    StepSeconds(0.45f);
    Screenshot("World/Enemies/ArcherAims", Vector2(Spot("Arena")) + Vector2(4, 1.5f), 4);
}

// Each name runs the whole life above, so a kind added here must notice, signal, hurt, reel, be
// stunned and leave a drop. One that flies also needs its name in the flies check, which sets its
// spawn height.
INSTANTIATE_TEST_SUITE_P(Shipped, EnemyKinds,
                         testing::Values("deckhand", "bulwark", "harpooner", "gloomgull", "skitter", "wraith",
                                         "bellringer"));

} // namespace
} // namespace Saltwake::World
