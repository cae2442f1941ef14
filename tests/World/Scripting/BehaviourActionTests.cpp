/*
 * Runs enemies on behaviour graphs that each test writes as JSON, and checks what the graph's
 * actions do to the state machine, the animator, the body and the level. A test usually calls
 * Graph, spawns an enemy, enters a state, advances the world by steps or seconds and then reads
 * the state reached. Graph has to come before the spawn, because an enemy starts its graph when it
 * appears. Calls that leave the graph for the world, such as shots, go through hooks in one shared
 * FsmWorldLinks instance, which is emptied after each test.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Runtime/FSM.Runtime/FsmFactory.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Components/Animation/AnimationEventsReceiver.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/Services/Communication/Providers/MockCommunicationProvider.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"
#include "World/Game.World/FsmActions/FsmWorldLinks.h"
#include "World/Game.World/FsmActions/QuestActions.h"
#include "World/Game.World/FsmActions/Registration.h"
#include "World/Game.World/Section/WorldSetup.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

/// Enemies whose graph a test writes: "Actor" for most kinds, with an animator that has the bools and states
/// that the actions play, a shield, and a body that can dissolve. Each starts its graph when it appears.
struct BehaviourActions : WorldTest {
    void SetUp() override {
        // Cast and Summon name their own bool as the one to set when their animation completes, so
        // these states come to an end. Taunt has no such entry, and the trigger test relies on
        // that to see an action keep waiting.
        Write("ActorMoves.animator.json", R"({"extends": "Animators/Enemy",
            "bools": ["Idle", "Cast", "Summon", "RunEnd", "Block"], "triggers": ["Taunt"],
            "states": {"Summon": {"when": "Summon", "frames": "idle", "fps": 8, "SetBoolOnComplete": "Summon"},
                       "Cast": {"when": "Cast", "frames": "idle", "fps": 8, "SetBoolOnComplete": "Cast"},
                       "Taunt": {"when": "Taunt", "frames": "idle", "fps": 8}}})");
        // The graph name here must match the file that Graph writes. The material component is
        // what the dissolve tests read Fade from, and ShieldCollider is looked up by name in the
        // shield test.
        Write("Actor.template.json", R"({"use": "Characters/Enemies/Kit#Simple",
            "with": {"animator": "ActorMoves", "graph": "ActorGraph"},
            "/Renderer": {"CharacterLitMaterialComponent": {}},
            "+View/ShieldCollider": {"layer": "EnemyShield", "BoxCollider": {"Size": [0.3, 1.6], "Offset": [0.5, 0.8]}}})");
        // Names no graph, so a summoned wisp does not run the test's graph. It has the material
        // component because the summoning test reads its Fade.
        Write("Wisp.template.json", R"({"use": "Characters/Enemies/Kit#Simple",
            "/Renderer": {"CharacterLitMaterialComponent": {}}})");
        StartPlayer(
            R"({"^enemies": {"deckhand": {"prefab": "Actor"}, "wisp": {"prefab": "Wisp", "type": "Simple"},
                                      "bellringer": {"prefab": "Actor", "prefabs": ["Wisp"]},
                                      "skitter": {"prefab": "Characters/Enemies/Dummy"}}})");
        StartLevel();
        // A bench of ground far from the level: a floor from 198 to 206 and a wall from 206 to 207.
        Spawn(R"({"layer": "Ground", "position": [202, -0.5], "BoxCollider": [8, 1]})");
        // The floor is centred at y -0.5 and is 1 high, so its top is at 0, the height at which
        // the tests spawn. The wall reaches from there up to y 3.
        Spawn(R"({"layer": "Ground", "position": [206.5, 1.5], "BoxCollider": [1, 3]})");
    }

    // The hooks outlive a test, and some of them capture its local variables by reference. Left in
    // place, they would write into a vector that no longer exists.
    void TearDown() override { FsmWorldLinks::Instance() = {}; }

    /// Writes the graph that the next enemies take; "start" leads to the first of the states.
    void Graph(std::string_view first, std::string_view states) {
        // Doubled braces are literal braces for Fill, while the text passed as states is inserted
        // as it is and keeps single ones. That text must hold at least one state, must not end in
        // a comma and must not reuse the names Hurt, Gone or Blocked, which are defined here.
        Write("ActorGraph.json", Strings::Fill(R"({{"type": "fsm-runtime",
            "inputs": {{"start": {{"title": "Start", "to": "{0}"}},
                        "suicide": {{"title": "Suicide", "to": "Gone"}}, "block": {{"title": "Block", "to": "Blocked"}}}},
            "states": {{"Hurt": {{"actions": []}}, "Gone": {{"actions": []}}, "Blocked": {{"actions": []}}, {1}}}}})",
                                               first, states));
    }

    // Needs an enemy that still has its view and has an FsmComponent on its root object; a dropped
    // enemy has no view to go through.
    static Fsm& MachineOf(const CharacterView& enemy) {
        return *enemy.View()->Root->GetComponent<FsmComponent>()->GetFsm();
    }
    // Gives an empty string when the machine has no current state, so a comparison with a state
    // name then fails as an ordinary expectation instead of reading through null.
    static std::string StateOf(const CharacterView& enemy) {
        const FsmState* state = MachineOf(enemy).Current();
        return state ? state->Id() : "";
    }

    void Apply(std::string_view effect, ICharacter& target) {
        GetPlayer().GetChild<EffectCollection>(BlEntityId::Effects).Create(effect, &target, &target).Apply();
    }
};

TEST_F(BehaviourActions, EveryWorldKeyIsRegisteredOnce) {
    // The spelling has to match the registered key exactly, capitals included, as in _takeControl_
    // and _disEffect_.
    const char* keys[] = {"_call_",
                          "_setgoactive_",
                          "_wait_",
                          "_frame_",
                          "_choice_",
                          "_timeout_",
                          "_dissolve_",
                          "_disEffect_",
                          "_sendEffect_",
                          "_choosesafedir_",
                          "_checkskillitem_",
                          "_checkendground_",
                          "_checkplayernear_",
                          "_checkplayerobserved_",
                          "_checkobstacle_",
                          "_checkd2ground_",
                          "_checkeffscount_",
                          "_checkplayerattacking_",
                          "_checkenemiesnear_",
                          "_gotoplayer_",
                          "_flytoplayer_",
                          "_flyspinning_",
                          "_pursuitplayer_",
                          "_linearpursuitplayer_",
                          "_flythruplayer_",
                          "_flystopposition_",
                          "_suicide_",
                          "_gofromplayer_",
                          "_gotolastplayerpos_",
                          "_turnrandom_",
                          "_turntoplayer_",
                          "_moverandom_",
                          "_teleportplayer_",
                          "_shieldblock_",
                          "_waitstun_",
                          "_totemsuppor_",
                          "_lasertag_",
                          "_setgravity_",
                          "_arenaattackhighlight_",
                          "_checkenemyhealth_",
                          "_setanimbool_",
                          "_settrigger_",
                          "_summon_",
                          "_attackplayer_",
                          "_springaction_",
                          "_cast_",
                          "_quest_",
                          "_questcheck_",
                          "_takeControl_",
                          "_collidergroup_",
                          "_npcwalk_"};
    for (const char* key : keys) EXPECT_TRUE(FsmFactory::Contains(key)) << key;
    EXPECT_FALSE(FsmFactory::Contains("_takecontrol_")) << "keys keep their capitals";
    // The keys are present by now, so this is a repeated registration, and it must accept them
    // without throwing.
    EXPECT_NO_THROW(RegisterWorldFsmActions());
}

TEST_F(BehaviourActions, ChecksLeaveByTheirOutcome) {
    // The expected exits follow from the bench. An enemy at 204 stands on the floor, so its
    // distance to the ground is 0: below 1, above -1 and equal to 0. The wall at 206 is 2 away,
    // inside a reach of 2.5 but outside 1. With b set the checks turn to the side behind an enemy
    // facing right: at 198.5 the floor ends 0.5 behind it, at 205.5 there is floor behind it, and
    // a reach of 9 does not meet the wall in front.
    const struct {
        // A piece of JSON rather than a plain name: it starts with the value of "type" and may go
        // on with further fields, because it is pasted right after that key.
        const char* action;
        const char* exit;
        Vector3 place = {204, 0, 0};
    } cases[] = {
        {R"("_checkd2ground_", "d": 1)", "<"},
        {R"("_checkd2ground_", "d": -1)", ">"},
        {R"("_checkd2ground_", "d": 0)", "="},
        {R"("_checkenemyhealth_", "v": 1)", "IsMore"},
        {R"("_checkendground_")", "IsGround"},
        {R"("_checkendground_", "b": true)", "IsGroundEnd", {198.5f, 0, 0}},
        {R"("_checkendground_", "b": true)", "IsGround", {205.5f, 0, 0}},
        {R"("_checkobstacle_", "d": 2.5)", "HasObstacle"},
        {R"("_checkobstacle_", "d": 1)", "NoObstacle"},
        {R"("_checkobstacle_", "d": 9, "b": true)", "NoObstacle"},
        {R"("_checkeffscount_", "calc": "stun", "c": 0)", "="},
        {R"("_checkeffscount_", "calc": "Stun", "c": 1)", "<"},
        {R"("_checkskillitem_", "i": "deckhandWeapon")", "ItemReady"},
        {R"("_checkplayernear_", "d": 100)", "IsFar"},
        {R"("_checkplayerobserved_", "c": true, "s": true)", "NotObserved"},
        // Without a hero both ends are equally near it, so the longer way wins: the one away from the wall.
        {R"("_choosesafedir_", "d": 4)", "IsBackward"},
    };
    // A graph is parsed once for the process, so every case is a state of one graph; a check that finds
    // another outcome finishes and leaves its enemy in the case's state.
    std::string states = R"("Out": {"actions": []})";
    // The first case, for example, becomes the state Case0 with the action _checkd2ground_, d 1
    // and the single exit "<" to Out. The leading comma of each piece is valid because Out is
    // already in the text.
    for (size_t index = 0; index < std::size(cases); ++index) {
        states += Strings::Fill(R"(, "Case{0}": {{"actions": [{{"type": {1}, "to": {{"{2}": "Out"}}}}]}})",
                                index, cases[index].action, cases[index].exit);
    }
    // Out has no actions, so a new enemy rests there and no check runs before it has been turned
    // to the right and moved to its case.
    Graph("Out", states);
    for (size_t index = 0; index < std::size(cases); ++index) {
        CharacterView& enemy = SpawnEnemy("deckhand", cases[index].place);
        // Has to precede the check, since what counts as ahead or behind depends on the facing.
        // Facing left, the wall would no longer be in front.
        enemy.View()->SetDirection(HorizontalDirection::Right);
        MachineOf(enemy).ToState(Strings::Fill("Case{0}", index));
        Step();
        EXPECT_EQ(StateOf(enemy), "Out") << cases[index].action << " " << cases[index].exit;
        // Removes the enemy and lets the world process that before the next case, which mostly
        // uses the same spot.
        enemy.Drop();
        Step();
    }
}

// An unhurt enemy is not below 0.5, and the check has an exit only for IsLess. The plain check
// then finishes and the state moves on to Next, while the one with cc set repeats until the exit
// it has can be taken.
TEST_F(BehaviourActions, ACheckWithoutItsExitFinishesUnlessItIsCyclical) {
    Graph(
        "Check",
        R"("Check": {"finish": "Next", "actions": [{"type": "_checkenemyhealth_", "v": 0.5, "to": {"IsLess": "Low"}}]},
                      "Again": {"actions": [{"type": "_checkenemyhealth_", "v": 0.5, "cc": true, "to": {"IsLess": "Low"}}]},
                      "Next": {"actions": []}, "Low": {"actions": []})");
    CharacterView& enemy = SpawnEnemy("deckhand", {204, 0, 0});
    MachineOf(enemy).StartWithEvent("Start");
    Step();
    EXPECT_EQ(StateOf(enemy), "Next");

    MachineOf(enemy).ToState("Again");
    Step(3);
    EXPECT_EQ(StateOf(enemy), "Again") << "it waits for its exit";
    // Leaves 1 point of health. That counts as less than 0.5 only because the limit is a share of
    // the health, not a number of points.
    enemy.Model().DoHarm({.amount = enemy.Model().Health() - 1});
    Step(2);
    EXPECT_EQ(StateOf(enemy), "Low");
}

TEST_F(BehaviourActions, AFactionCheckCountsOnlyOtherLivingMembers) {
    Graph(
        "Look",
        R"("Look": {"actions": [{"type": "_checkenemiesnear_", "r": 3, "a": true, "to": {"IsNear": "Near", "IsFar": "Far"}}]},
                     "Near": {"actions": []}, "Far": {"actions": []})");
    // With nobody else near, the result must be Far, which shows that the enemy does not count
    // itself although it is inside its own radius.
    CharacterView& alone = SpawnEnemy("deckhand", {204, 0, 0});
    MachineOf(alone).StartWithEvent("Start");
    Step(2);
    EXPECT_EQ(StateOf(alone), "Far");

    // Stands 2 away, within the radius of 3. Near and Far have no way out, so the graph has to be
    // started again for each new look.
    CharacterView& friendly = SpawnEnemy("deckhand", {202, 0, 0});
    MachineOf(alone).StartWithEvent("Start");
    Step(2);
    EXPECT_EQ(StateOf(alone), "Near");

    friendly.Model().Kill(false);
    MachineOf(alone).StartWithEvent("Start");
    Step(2);
    EXPECT_EQ(StateOf(alone), "Far");
}

TEST_F(BehaviourActions, AnimatorBoolsAndTriggersWaitForTheirAnimation) {
    Graph(
        "Cast",
        R"("Cast": {"finish": "Taunt", "actions": [{"type": "_setanimbool_", "n": "Cast", "v": true, "w": true, "c": true}]},
                     "Taunt": {"finish": "Done", "actions": [{"type": "_settrigger_", "n": "Taunt", "w": true}]},
                     "Done": {"actions": []})");
    CharacterView& enemy = SpawnEnemy("deckhand", {204, 0, 0});
    Animator& animator = enemy.View()->GetAnimator();
    // Set beforehand so that the action has another bool to clear: afterwards Cast must be the one
    // that is on.
    animator.SetBool("Run", true);
    MachineOf(enemy).StartWithEvent("Start");
    Step();
    EXPECT_TRUE(animator.GetBool("Cast"));
    EXPECT_FALSE(animator.GetBool("Run"));
    // The action also leaves the name of its bool in the machine, boxed, under the key lab.
    EXPECT_EQ(Unbox<std::string>(MachineOf(enemy).GetObject<Object>("lab").Get()), "Cast");
    StepUntil([&] { return StateOf(enemy) != "Cast"; }, 2);
    EXPECT_FALSE(animator.GetBool("Cast"));
    // The trigger's state is named like the trigger and loops, so it waits there until told otherwise.
    EXPECT_EQ(StateOf(enemy), "Taunt");
    // Leaving the Taunt animation by hand is what ends the wait; the action then finishes and the
    // graph goes on to Done.
    animator.Play("Idle");
    Step(2);
    EXPECT_EQ(StateOf(enemy), "Done");
}

TEST_F(BehaviourActions, ARandomMoveCoversItsDistanceAtItsSpeed) {
    // Both bounds of the distance are 2, so chance cannot change its length: 2 units at speed 4
    // take 0.5 seconds. The test therefore looks at 0.45 seconds, when the enemy still walks, and
    // at 0.55, when it has stopped. From 201 it should end near 203, and the limit of 202.5 leaves
    // room for the size of a step.
    Graph(
        "Move",
        R"("Move": {"actions": [{"type": "_moverandom_", "f": 2, "t": 2, "s": 4, "to": {"StopMoving": "Stop"}}]},
                     "Stop": {"actions": []})");
    CharacterView& enemy = SpawnEnemy("deckhand", {201, 0, 0});
    enemy.View()->SetDirection(HorizontalDirection::Right);
    MachineOf(enemy).StartWithEvent("Start");
    StepSeconds(0.45f);
    EXPECT_EQ(StateOf(enemy), "Move");
    EXPECT_TRUE(enemy.View()->GetAnimatorVar(AnimatorKey("Walk").Hash));
    StepSeconds(0.1f);
    EXPECT_EQ(StateOf(enemy), "Stop");
    EXPECT_FALSE(enemy.View()->GetAnimatorVar(AnimatorKey("Walk").Hash));
    EXPECT_GT(enemy.View()->Position().x, 202.5f);
}

TEST_F(BehaviourActions, ASummonerKeepsItsCountOfSummonedEnemies) {
    // Rest leads back to Summon after 0.2 seconds, so the summoner keeps trying and must itself
    // hold back while its two wisps live.
    Graph(
        "Summon",
        R"("Summon": {"finish": "Rest", "actions": [{"type": "_summon_", "a": "Summon", "p": "enemies.wisp;;", "c": 2, "t": 1}]},
                       "Rest": {"finish": "Summon", "actions": [{"type": "_wait_", "d": 0.2}]})");
    CharacterView& summoner = SpawnEnemy("bellringer", {202, 0, 0});
    MachineOf(summoner).StartWithEvent("Start");
    // Three are the summoner and its two wisps.
    StepUntil([&] { return Level().Enemies.size() == 3; }, 3);
    std::vector<Enemy*> summoned;
    for (const auto& [model, view] : Level().Enemies) {
        if (view.Get() == &summoner) continue;
        summoned.push_back(As<Enemy>(model.Get()));
        EXPECT_TRUE(summoned.back()->Summon());
        EXPECT_NEAR(view->View()->Position().y, summoner.View()->GetTargetPosition().y + 1.5f, 0.3f)
            << "without summon points they come above the summoner";
        EXPECT_EQ(view->View()->Root->GetComponentInChildren<CharacterLitMaterialComponent>()->Fade, 0)
            << "they come in dissolved";
    }

    // Long enough for the short rest to pass and for Summon to be entered again, so an unchanged
    // count means that the new attempt added nobody.
    StepSeconds(1.5f);
    EXPECT_EQ(Level().Enemies.size(), 3u) << "none while all live";
    summoned[0]->Kill(false);
    StepUntil([&] { return !Level().Enemies.Contains(summoned[0]); }, 3);
    EXPECT_EQ(Level().Enemies.size(), 2u) << "the dead one is forgotten when the summoner tries again";
    // One place of the two is free again, so one new wisp brings the level back to three.
    StepUntil([&] { return Level().Enemies.size() == 3; }, 3);
    EXPECT_FALSE(Level().Enemies.Contains(summoned[0]));
}

TEST_F(BehaviourActions, AShieldStaysUpForItsTimeWithStunImmunity) {
    Graph("Guard", R"("Guard": {"finish": "Open", "actions": [{"type": "_shieldblock_", "t": 0.5, "p": 1}]},
                      "Open": {"actions": []})");
    CharacterView& enemy = SpawnEnemy("deckhand", {204, 0, 0});
    SceneObject& shield = Deref(enemy.View()->RootView->Find("ShieldCollider"));
    MachineOf(enemy).StartWithEvent("Start");
    Step();
    EXPECT_TRUE(shield.IsActive());
    // Calculates afresh at each call, so the same lambda shows the immunity while the shield is up
    // and its absence afterwards.
    const auto immune = [&] {
        return enemy.Model()
            .EffectCalculators()
            .Calculate(MarkerCalculatorResult(MarkerEffectTag::StunImmunity))
            .Result;
    };
    EXPECT_TRUE(immune());
    // The shield lasts 0.5 seconds; the looks at about 0.45 and 0.55 seconds enclose that moment.
    StepSeconds(0.45f);
    EXPECT_EQ(StateOf(enemy), "Guard");
    StepSeconds(0.1f);
    EXPECT_EQ(StateOf(enemy), "Open");
    EXPECT_FALSE(shield.IsActive());
    EXPECT_FALSE(immune());
}

TEST_F(BehaviourActions, ADissolveFadesTheBodyAndRemovesTheCharacter) {
    // The timeline is 0.2 seconds of waiting and 0.3 of fading, with removal at 0.5. The looks
    // come at 0.12, still waiting, at 0.32, about 0.4 of the way through the fade, and at 0.62,
    // after the removal. It runs from the enemy's appearance, so no Start event is sent.
    Graph("Fade", R"("Fade": {"actions": [{"type": "_dissolve_", "w": 0.2, "t": 0.3, "d": true}]})");
    CharacterView& enemy = SpawnEnemy("deckhand", {204, 0, 0});
    // Holds the character view past its removal, so that it can still be asked whether its inner
    // view is gone.
    const Ref<CharacterView> keep = &enemy;
    auto& body = Deref(enemy.View()->Root->GetComponentInChildren<CharacterLitMaterialComponent>());
    StepSeconds(0.12f);
    EXPECT_EQ(body.Fade, 1) << "the dissolve waits";
    StepSeconds(0.2f);
    EXPECT_GT(body.Fade, 0);
    EXPECT_LT(body.Fade, 1);
    StepSeconds(0.3f);
    EXPECT_FALSE(keep->View()) << "dropped";
}

TEST_F(BehaviourActions, ADeadBodyThatHasFadedOutWithoutBeingRemovedSleeps) {
    Graph("Fade", R"("Fade": {"actions": [{"type": "_dissolve_", "w": 0, "t": 0.3}]})");
    CharacterView& dead = SpawnEnemy("deckhand", {204, 0, 0});
    // Takes the same graph and fades just as the dead one does. It is there for comparison: fading
    // out alone must not put a character to sleep.
    CharacterView& living = SpawnEnemy("deckhand", {210, 0, 0});
    dead.Model().Kill(false);
    StepSeconds(0.15f);
    EXPECT_TRUE(dead.IsActive()) << "still fading";
    StepSeconds(0.3f);
    EXPECT_FALSE(dead.IsActive());
    EXPECT_FALSE(dead.View()->Root->IsActiveInHierarchy()) << "neither animated nor drawn";
    EXPECT_TRUE(dead.View()) << "kept in the level";
    EXPECT_TRUE(living.IsActive()) << "a living one faded out is only unseen";
}

TEST_F(BehaviourActions, ADissolveEffectHidesTheCharacterAndItsEffectsPanel) {
    Graph("Vanish",
          R"("Vanish": {"finish": "Done", "actions": [{"type": "_disEffect_", "f": 1, "t": 0, "time": 0.4}]},
                       "Done": {"actions": []})");
    CharacterView& enemy = SpawnEnemy("deckhand", {204, 0, 0});
    auto& body = Deref(enemy.View()->Root->GetComponentInChildren<CharacterLitMaterialComponent>());
    // Checked before the test takes any step: the panel is hidden from the start of the effect,
    // while the body is still mostly visible and needs 0.4 seconds to reach 0.
    EXPECT_FALSE(enemy.View()->EffectsPanelRoot->IsActive());
    EXPECT_GT(body.Fade, 0.5f);
    StepSeconds(0.5f);
    EXPECT_EQ(StateOf(enemy), "Done");
    EXPECT_EQ(body.Fade, 0);
    EXPECT_FALSE(enemy.View()->EffectsPanelRoot->IsActive()) << "for good";
}

TEST_F(BehaviourActions, AnAttackWaitsForThePreviousAnimationAndStrikesOnItsEvent) {
    std::vector<std::string> shots;
    // Stands in for the real shot and records the emitter's name. The test expects neither an
    // angle nor a target to be passed for this attack.
    FsmWorldLinks::Instance().Emit = [&](CharacterView&, std::string_view emitter, std::optional<float> angle,
                                         CharacterView* target) {
        EXPECT_FALSE(angle) << "by the description's direction";
        EXPECT_EQ(target, nullptr);
        shots.emplace_back(emitter);
        return true;
    };
    Graph(
        "Strike",
        R"("Strike": {"actions": [{"type": "_attackplayer_", "a": "Attack1", "pa": "Cast", "w": true, "to": {"Attack": "Struck"}}]},
                       "Struck": {"actions": []})");
    CharacterView& enemy = SpawnEnemy("deckhand", {204, 0, 0});
    Animator& animator = enemy.View()->GetAnimator();
    // The attack waits while the bool named in pa is on. The graph has already started with the
    // enemy's appearance, so both bools are set first and Strike is then entered anew.
    animator.SetBool("Cast", true);
    animator.SetBool("Run", true);
    MachineOf(enemy).StartWithEvent("Start");
    Step();
    EXPECT_FALSE(animator.GetBool("Attack1"));
    EXPECT_TRUE(animator.GetBool("Run")) << "nothing is touched while it waits";

    animator.SetBool("Cast", false);
    Step();
    EXPECT_TRUE(animator.GetBool("Attack1"));
    EXPECT_TRUE(enemy.Controller()->IsAttacking);

    // Sends the animation's event by hand, with the emitter's name in StrValue. No step follows,
    // so the shot, the exit to Struck and the clearing of the attack must all happen within this
    // call.
    enemy.SendMessage("Shoot",
                      New<Box<AnimationParams>>(AnimationParams{.EventName = "Shoot", .StrValue = "Bow"}));
    EXPECT_THAT(shots, testing::ElementsAre("Bow"));
    EXPECT_EQ(StateOf(enemy), "Struck");
    EXPECT_FALSE(enemy.Controller()->IsAttacking);
    EXPECT_FALSE(animator.GetBool("Attack1"));
}

TEST_F(BehaviourActions, ATotemFiresAtEachOtherLivingCharacterInReach) {
    std::vector<std::pair<CharacterView*, float>> shots;
    FsmWorldLinks::Instance().EmitterNames = [](CharacterView&) { return std::vector<std::string>{"Charm"}; };
    FsmWorldLinks::Instance().EmitterPosition = [](CharacterView& owner, std::string_view) {
        return std::optional(owner.View()->GetTargetPosition());
    };
    FsmWorldLinks::Instance().Emit = [&](CharacterView&, std::string_view, std::optional<float> angle,
                                         CharacterView* target) {
        // A missing angle is stored as -1, which cannot pass for the 0 expected below.
        shots.emplace_back(target, angle.value_or(-1));
        return true;
    };
    Graph(
        "Support",
        R"("Support": {"finish": "Done", "actions": [{"type": "_totemsuppor_", "r": 5}]}, "Done": {"actions": []})");
    CharacterView& totem = SpawnEnemy("deckhand", {202, 0, 0});
    MachineOf(totem).StartWithEvent("Start");
    // With no other character in reach the totem must not fire at itself, and the action must
    // still finish.
    Step(2);
    EXPECT_EQ(StateOf(totem), "Done");
    EXPECT_TRUE(shots.empty());

    // These come from another prefab than Actor and so do not take the Support graph. Another
    // deckhand would run it on appearing and could add shots of its own. This one is 3 to the
    // right at the same height, hence the angle 0; the dead one is only 2 away, so distance is not
    // what excludes it.
    CharacterView& right = SpawnEnemy("skitter", {205, 0, 0});
    CharacterView& dead = SpawnEnemy("skitter", {200, 0, 0});
    dead.Model().Kill(false);
    MachineOf(totem).StartWithEvent("Start");
    Step(2);
    // An assertion that ends the test, because the next lines read the first element.
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].first, &right);
    EXPECT_NEAR(shots[0].second, 0, 0.01f);
}

TEST_F(BehaviourActions, ACharacterCanEndItselfAndSwitchItsHitColliders) {
    // The whole chain from Hide to End runs while the enemy is spawned, as the test takes no step.
    // End has no finish, so Gone can be reached only through the graph's suicide input.
    Graph("Hide", R"("Hide": {"finish": "End", "actions": [{"type": "_collidergroup_", "e": false}]},
                     "End": {"actions": [{"type": "_suicide_"}]})");
    CharacterView& enemy = SpawnEnemy("deckhand", {204, 0, 0});
    EXPECT_FALSE(enemy.View()->RootView->Find("HitCollider")->IsActive());
    EXPECT_TRUE(enemy.Model().IsDead());
    EXPECT_EQ(StateOf(enemy), "Gone");
}

TEST_F(BehaviourActions, QuestActionsReadAndMoveOnAQuest) {
    // Registered ahead of the spawn, because the enemy's graph begins to act on the quest as soon
    // as it appears.
    Locator::Get(WorldSetup::Container)
        ->Register(New<CommunicationService>("", New<MockCommunicationProvider>()));
    // Ask and Give form a loop: a quest not yet activated goes to Give, which activates it and
    // returns to Ask, and the second look then leaves by another exit.
    Graph("Ask", R"("Ask": {"actions": [{"type": "_questcheck_", "id": "tutorialStep1",
                                          "to": {"NotActivated": "Give", "Ready": "Ready", "Activated": "Busy", "Completed": "Done"}}]},
                    "Give": {"finish": "Ask", "actions": [{"type": "_quest_", "id": "tutorialStep1", "a": true, "c": true}]},
                    "Ready": {"actions": []}, "Busy": {"actions": []}, "Done": {"actions": []},
                    "Wait": {"actions": [{"type": "_quest_", "id": "tutorialStep1"}]})");
    CharacterView& enemy = SpawnEnemy("deckhand", {204, 0, 0});
    Trigger& quest = FindQuest("tutorialStep1");
    MachineOf(enemy).StartWithEvent("Start");
    Step(3);
    EXPECT_TRUE(quest.Activated()) << "both flags only activate";
    EXPECT_FALSE(quest.Completed());
    // Whether the quest's conditions are already met depends on its own data, so the expected
    // state is taken from the quest instead of being fixed.
    EXPECT_EQ(StateOf(enemy), quest.CheckTriggerForCompletion() ? "Ready" : "Busy");

    MachineOf(enemy).ToState("Wait");
    Step(3);
    EXPECT_EQ(StateOf(enemy), "Wait") << "without flags it stays";
    // An unknown id is reported by an exception, so callers of FindQuest get a reference without
    // checking for null.
    EXPECT_THROW(FindQuest("noSuchQuest"), Error);
}

} // namespace
} // namespace Saltwake::World
