/*
 * Checks which state machine input an enemy receives when it is hit, killed, summoned, dropped or
 * falls into water, and what becomes of its effects and registrations. SetUp writes a template
 * with additional animator bools and two event-driven effects, then defines marker and stun
 * effects for the tests to apply. Damage goes in through the model, and the reaction is read from
 * the view's state machine through InputOf. The files have to be written before the player and the
 * level start, because the enemies are built from them.
 */
#include "Engine/Animation/Animator.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

struct EnemyReaction : WorldTest {
    void SetUp() override {
        Write("Guarding.animator.json",
              R"({"extends": "Animators/Enemy", "bools": ["Cast", "Block", "Dash"]})");
        // Splash has no destroyEvent, while the aura names AuraOff as the message that ends it.
        // The death test relies on this difference.
        Write("Guard.template.json", R"({
            "use": "Characters/Enemies/Kit#Simple", "with": {"animator": "Guarding", "graph": "Graphs/Enemies/Dummy"},
            "+View/Effects/Events": {"EventSpawnEffectComponent": {"effects": [
                {"createEvent": "Splash", "prefab": "VFX/Effects/PoisonTick"},
                {"createEvent": "AuraOn", "destroyEvent": "AuraOff", "prefab": "VFX/Effects/HealSparkle"}]}}})");
        StartPlayer(R"({
            "^enemies": {"deckhand": {"prefab": "Guard"}, "wisp": {"prefab": "Guard"}},
            "effects": {"bash": {"type": "Marker", "calc": "Marker", "tag": "ShieldBash", "duration": 9000},
                        "pierce": {"type": "Marker", "calc": "Marker", "tag": "ArmorPiercing", "duration": 9000},
                        "stun": {"type": "Stun", "calc": "Stun", "duration": 9000}},
            "^effects": {"bash": {}, "pierce": {}, "stun": {}}})");
        StartLevel();
    }

    static const std::string& InputOf(const CharacterView& enemy) {
        return enemy.View()->Root->GetComponent<FsmComponent>()->GetFsm()->CurrentInputEventName();
    }

    // The effect is created with the target as both of its characters, so it needs no second
    // enemy.
    void Apply(std::string_view effect, ICharacter& target) {
        GetPlayer().GetChild<EffectCollection>(BlEntityId::Effects).Create(effect, &target, &target).Apply();
    }
};

TEST_F(EnemyReaction, WhetherAHitStaggersDependsOnWhatTheEnemyIsDoing) {
    using Flag = bool CharacterControllerBase::*;
    using Controller = CharacterControllerBase;
    // A row names the input expected after the hit, then what is set up before it. "Start" means
    // that the hit raised nothing and the enemy keeps its first input. Casting, for instance,
    // holds off the stagger unless the enemy itself bears "bash"; a block gives way to an attacker
    // with "pierce", but a dash does not.
    const struct {
        const char* input;
        const char* animatorBool = "";
        std::vector<Flag> flags = {};
        const char* ownEffect = nullptr;
        const char* attackerEffect = nullptr;
    } cases[] = {
        {"Damage"},
        {"Start", "", {&Controller::IsAttacking}},
        {"Start", "", {&Controller::DisableGravity}},
        {"Pursuit", "", {&Controller::IsSilentDamage, &Controller::IsAttacking}},
        {"Start", "", {&Controller::IsSilentDamage, &Controller::SawEnemy}},
        {"Start", "Cast"},
        {"Damage", "Cast", {}, "bash"},
        {"Start", "Block"},
        {"Damage", "Block", {}, nullptr, "pierce"},
        {"Start", "Dash", {}, nullptr, "pierce"},
        {"Stun", "", {}, "stun"},
    };
    for (const auto& hit : cases) {
        // Both characters are new for each row, because flags, animator bools and effects with a
        // duration of 9000 would otherwise carry over into the next one.
        CharacterView& enemy = SpawnEnemy("deckhand", {});
        ICharacter& attacker = SpawnEnemy("deckhand", {}).Model();
        enemy.View()->GetAnimator().SetBool(hit.animatorBool, true);
        for (const Flag flag : hit.flags) (*enemy.Controller()).*flag = true;
        if (hit.ownEffect) Apply(hit.ownEffect, enemy.Model());
        if (hit.attackerEffect) Apply(hit.attackerEffect, attacker);

        enemy.Model().DoHarm({.attacker = &attacker, .amount = 1});
        // The reference points into the array, so subtracting its start gives the index of the row
        // that failed.
        EXPECT_EQ(InputOf(enemy), hit.input) << "case " << &hit - cases;
    }
}

TEST_F(EnemyReaction, TheDeadCannotBeHitAndAreLeftOutOfTheLiving) {
    CharacterView& slain = SpawnEnemy("deckhand", {});
    CharacterView& spent = SpawnEnemy("deckhand", {3, 0, 0});
    CharacterView& living = SpawnEnemy("deckhand", {6, 0, 0});
    slain.Model().DoHarm({.amount = 1000});
    spent.Model().Kill(/*selfKill=*/true);
    EXPECT_EQ(InputOf(slain), "Death");
    EXPECT_EQ(InputOf(spent), "Suicide");

    // The box is centred on the middle enemy and reaches all three, at x = 0, 3 and 6. A single
    // hit therefore shows that the dead no longer answer on the Enemy layer, though no step has
    // passed since they died.
    const auto targets = Physics::OverlapBox({3, 1}, {10, 1}, 0, LayerUtil::GetLayerMask(GameLayers::Enemy));
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0]->GetSceneObject().GetComponent<CharacterViewPtr>()->Pointer.Get(), &living);
    EXPECT_THAT(Level().SortLivingEnemies().Values(), testing::ElementsAre(&living));
    EXPECT_EQ(Level().FindCharacterView(slain.Model()), &slain);
}

TEST_F(EnemyReaction, DeathEndsTheLastingEffectsOfTheEnemy) {
    CharacterView& enemy = SpawnEnemy("deckhand", {});
    std::vector<std::string> heard;
    // Attached after the spawn, so messages from spawning are not in the list. The whole list is
    // compared below, which makes a repeated AuraOff or an additional message fail as well.
    enemy.Message.Add(
        [&](CharacterView&, std::string_view message, int, Object*) { heard.emplace_back(message); });
    enemy.Model().DoHarm({.amount = 1000});
    EXPECT_EQ(heard, std::vector<std::string>{"AuraOff"});
    EXPECT_EQ(InputOf(enemy), "Death");
}

TEST_F(EnemyReaction, ALongFallIsReportedAndEndsInOneSplash) {
    CharacterView& enemy = SpawnEnemy("deckhand", {70, 8, 0});
    int splashes = 0;
    enemy.Message.Add([&](CharacterView&, std::string_view, int hash, Object*) {
        splashes += hash == CharacterView::MessageHash("CreateEnterWaterEffect");
    });
    StepSeconds(2);
    EXPECT_EQ(InputOf(enemy), "InAir");
    EXPECT_EQ(splashes, 1);

    // Switched off and on again, it makes no second splash.
    enemy.View()->Root->SetActive(false);
    // This step runs while the enemy is inactive, so that the loop passes once between switching
    // off and on.
    Step();
    enemy.View()->Root->SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(splashes, 1);
}

TEST_F(EnemyReaction, ASummonedFlyerStartsByBeingSummoned) {
    Enemy& wisp = GetPlayer().GetChild<EnemyCollection>(BlEntityId::Enemies)["wisp"].AddChild();
    // The flag belongs to the model and must be set before the view is spawned, as the spawn picks
    // the first input. The second wisp is spawned by name, without the flag, and gets "Start".
    wisp.SetSummon(true);
    EXPECT_EQ(InputOf(SpawnEnemy(wisp, {})), "Summon");
    EXPECT_EQ(InputOf(SpawnEnemy("wisp", {})), "Start");
}

TEST_F(EnemyReaction, ADroppedEnemyLeavesNothingBehindAndHearsNothing) {
    // The strong reference keeps the view usable after Drop, while the weak ones show whether its
    // scene objects are really gone. Stunning and killing the model afterwards checks that a
    // dropped view no longer reacts to it.
    const Ref<CharacterView> enemy = &SpawnEnemy("deckhand", {});
    const Weak<SceneObject> root = enemy->View()->Root;
    const Weak<SceneObject> effects = enemy->View()->VfxRoot;
    enemy->Drop();
    Apply("stun", enemy->Model());
    enemy->Model().Kill(false);
    Step(2);
    EXPECT_FALSE(root);
    EXPECT_FALSE(effects);
    EXPECT_FALSE(Object::LiveInstances().contains("SimpleEnemyViewMapping"));
}

} // namespace
} // namespace Saltwake::World
