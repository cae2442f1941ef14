/*
 * Tries out state machine actions, mostly on enemies, and checks what they do to the hero, the
 * enemy or the scene. SetUp maps two enemy kinds to test templates that both run BrawlerGraph, and
 * Graph writes that file, so a test has to call it before it spawns an enemy. An action leaves its
 * state through the event names in its "to", while "finish" leads on once the actions are over;
 * the state id thus tells which outcome was reached. Tests that need a certain moment jump there
 * with ToState.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Shell/Game/Components/Animation/AnimationEventsReceiver.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

/// Enemies that go for the hero, on the flat ground around the start of the level.
struct HeroActions : WorldTest {
    void SetUp() override {
        // The blade is centred 0.8 ahead of the enemy and is 1.2 wide, so it covers 0.2 to 1.4 in
        // front of it. The highlight starts inactive with four points in its line, and the arena
        // test relies on both.
        Write("Brawler.template.json",
              R"({"use": "Characters/Enemies/Kit#Simple", "with": {"graph": "BrawlerGraph"},
            "+View/Weapon": {"layer": "EnemyProjectile", "+Blade": {"position": [0.8, 1], "BoxCollider": [1.2, 1]}},
            "+View/AttackHighlight": {"active": false, "LineRenderer": {"Points": [[0, 0], [0, 0], [0, 0], [0, 0]], "Material": "Materials/Additive"}}})");
        Write("Glider.template.json",
              R"({"use": "Characters/Enemies/Kit#Flying", "with": {"graph": "BrawlerGraph"}})");
        StartPlayer(
            R"({"^enemies": {"deckhand": {"prefab": "Brawler"}, "gloomgull": {"prefab": "Glider"}}})");
        StartLevel();
        StartParty({0, 0, 0});
    }

    // Doubled braces in the pattern stand for literal ones, while the text passed in keeps single
    // braces. Blocked and Done are part of every graph written here, so a test must not define
    // them again.
    void Graph(std::string_view first, std::string_view states) {
        Write("BrawlerGraph.json", Strings::Fill(R"({{"type": "fsm-runtime",
            "inputs": {{"start": {{"title": "Start", "to": "{0}"}}, "block": {{"title": "Block", "to": "Blocked"}}}},
            "states": {{"Blocked": {{"actions": []}}, "Done": {{"actions": []}}, {1}}}}})",
                                                 first, states));
    }

    static std::string StateOf(const CharacterView& enemy) {
        const FsmState* state = enemy.View()->Root->GetComponent<FsmComponent>()->GetFsm()->Current();
        return state ? state->Id() : "";
    }
    static float X(const CharacterView& character) { return character.View()->Position().x; }
};

TEST_F(HeroActions, AWalkerRunsUpToTheHeroAndBacksAwayFacingIt) {
    Graph("Close",
          R"("Close": {"actions": [{"type": "_gotoplayer_", "d": 1.5, "s": 3, "to": {"Reached": "Away"}}]},
                      "Away": {"actions": [{"type": "_gofromplayer_", "a": "Walk", "d": 4, "s": 2, "f": true, "to": {"Reached": "Done"}}]})");
    CharacterView& enemy = SpawnEnemy("deckhand", {8, 0, 0});
    // The hero stands at 0, so the enemy's x is its distance. Close is to end at its "d" of 1.5,
    // and Away at its 4.
    StepUntil([&] { return StateOf(enemy) == "Away"; }, 5);
    EXPECT_NEAR(X(enemy), 1.5f, 0.3f);
    EXPECT_EQ(enemy.View()->GetDirection(), HorizontalDirection::Left);
    StepUntil([&] { return StateOf(enemy) == "Done"; }, 5);
    EXPECT_GT(X(enemy), 4);
    EXPECT_EQ(enemy.View()->GetDirection(), HorizontalDirection::Left) << "it backed away facing the hero";
}

TEST_F(HeroActions, AWatcherSeesTheHeroAndTurnsToIt) {
    Graph(
        "Watch",
        R"("Watch": {"actions": [{"type": "_checkplayerobserved_", "c": true, "cs": 6, "cc": true, "to": {"Observed": "Turn"}}]},
                      "Turn": {"actions": [{"type": "_turntoplayer_", "cc": true}]})");
    CharacterView& enemy = SpawnEnemy("deckhand", {9, 0, 0});
    // It looks away from the hero, which is 9 units off while "cs" is 6. Moving the hero to 5
    // makes the distance 4, and it is observed although still behind the enemy's back.
    enemy.View()->SetDirection(HorizontalDirection::Right);
    StepSeconds(0.5f);
    EXPECT_EQ(StateOf(enemy), "Watch") << "too far";
    HeroView().View()->SetPosition({5, 0, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(StateOf(enemy), "Turn");
    EXPECT_TRUE(enemy.Controller()->SawEnemy);
    EXPECT_EQ(enemy.View()->GetDirection(), HorizontalDirection::Left);
    // Turn has no way out, so its action keeps following the hero, who at 12 is now to the right
    // of the enemy at 9.
    HeroView().View()->SetPosition({12, 0, 0});
    StepSeconds(0.25f);
    EXPECT_EQ(enemy.View()->GetDirection(), HorizontalDirection::Right) << "within 0.2 s";
}

TEST_F(HeroActions, AStrikeHurtsTheHeroOnceOnItsAnimationEvent) {
    Graph("Strike",
          R"("Strike": {"actions": [{"type": "_attackplayer_", "a": "Attack1", "to": {"Attack": "Done"}}]})");
    CharacterView& enemy = SpawnEnemy("deckhand", {1.2f, 0, 0});
    enemy.View()->SetDirection(HorizontalDirection::Left);
    int hits = 0;
    // Critical hits announce themselves by another message, so both are counted and a lucky strike
    // does not change the result.
    enemy.Message.Add([&](CharacterView&, std::string_view, int hash, Object*) {
        hits += hash == CharacterView::MessageHash("CreateHitEffect") ||
                hash == CharacterView::MessageHash("CreateCritHitEffect");
    });
    const int health = HeroView().Model().Health();
    // Sent by hand in place of the animation's own event, with the blade named in StrValue. The
    // enemy at 1.2 faces left, so the blade reaches from 1.0 down to -0.2, across the hero at 0.
    // Nothing is stepped before the checks: the strike must land inside SendMessage.
    enemy.SendMessage("Strike",
                      New<Box<AnimationParams>>(AnimationParams{.EventName = "Strike", .StrValue = "Blade"}));
    EXPECT_LT(HeroView().Model().Health(), health);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(StateOf(enemy), "Done");
}

TEST_F(HeroActions, ADashPushesTheHeroAndGivesItsControlBack) {
    Graph("Wait", R"("Wait": {"actions": []},
                     "Dash": {"finish": "Done", "actions": [{"type": "_springaction_", "s": 8, "p": true, "d": 6}]})");
    CharacterView& enemy = SpawnEnemy("deckhand", {3, 0, 0});
    enemy.View()->SetDirection(HorizontalDirection::Left);
    auto& hero = static_cast<HeroController&>(*HeroView().Controller());
    enemy.View()->Root->GetComponent<FsmComponent>()->GetFsm()->ToState("Dash");
    bool pushed = false;
    StepUntil(
        [&] {
            // Pushed comes and goes during the dash, so it is gathered at each look, before the
            // test for Done. A single check afterwards would find it already lifted.
            pushed |= hero.CheckDisabledControlCause(DisableControlCauseEnum::Pushed);
            return StateOf(enemy) == "Done";
        },
        3);
    EXPECT_TRUE(pushed);
    EXPECT_FALSE(hero.CheckDisabledControlCause(DisableControlCauseEnum::Pushed));
    EXPECT_LT(X(HeroView()), -1) << "carried before the dash";

    // Placed from the hero's present position, as the first dash has carried it away from 0. This
    // dasher is dropped in mid-dash and never reaches Done, so control has to come back through
    // its removal rather than through the end of the state.
    CharacterView& gone = SpawnEnemy("deckhand", Vector3(X(HeroView()) + 1.5f, 0, 0));
    gone.View()->SetDirection(HorizontalDirection::Left);
    gone.View()->Root->GetComponent<FsmComponent>()->GetFsm()->ToState("Dash");
    StepUntil([&] { return hero.CheckDisabledControlCause(DisableControlCauseEnum::Pushed); }, 2);
    gone.Drop();
    Step();
    EXPECT_FALSE(hero.CheckDisabledControlCause(DisableControlCauseEnum::Pushed))
        << "not even a dropped dasher keeps it";
}

TEST_F(HeroActions, ATeleporterAppearsBehindTheHero) {
    Graph(
        "Blink",
        R"("Blink": {"actions": [{"type": "_teleportplayer_", "mind": 1, "maxd": 2, "i": 0.1, "it": 0.2, "ot": 0.2, "ft": 3, "td": 20,
                                            "to": {"Teleport": "Done", "BreakTeleport": "Far"}}]},
                      "Far": {"actions": []})");
    HeroView().View()->SetDirection(HorizontalDirection::Right);
    CharacterView& enemy = SpawnEnemy("deckhand", {8, 0, 0});
    // Waits for either way out of Blink, so a broken teleport shows up as Far in the next check
    // instead of as a timeout.
    StepUntil([&] { return StateOf(enemy) != "Blink"; }, 3);
    EXPECT_EQ(StateOf(enemy), "Done");
    EXPECT_LT(X(enemy), X(HeroView()) - 1);
    EXPECT_EQ(enemy.View()->GetDirection(), HorizontalDirection::Right) << "facing the hero";
}

TEST_F(HeroActions, ATeleporterSeesTheWholeFloorBehindAHeroOnAJoint) {
    Graph(
        "Blink",
        R"("Blink": {"actions": [{"type": "_teleportplayer_", "mind": 1, "maxd": 2, "i": 0.1, "it": 0.1, "ot": 0.1, "ft": 3, "td": 20,
                                            "to": {"Teleport": "Done", "BreakTeleport": "Far"}}]},
                      "Far": {"actions": []})");
    // Two planks that meet under the hero and a short one over their joint, far from the level.
    Spawn(R"({"layer": "Ground", "position": [299, -0.5], "BoxCollider": [6, 1]})");
    Spawn(R"({"layer": "Ground", "position": [306, -0.5], "BoxCollider": [8, 1]})");
    Spawn(R"({"layer": "Ground", "position": [302, -0.5], "BoxCollider": [2, 1]})");
    // The planks cover 296 to 302, 302 to 310 and 301 to 303, all with their top at 0. The hero
    // stands on the joint at 302 and looks right, so the floor behind it must be followed past the
    // short plank: that one ends at 301, only one unit back, while the long one goes on to 296.
    HeroView().View()->SetPosition({302, 0, 0});
    HeroView().View()->SetDirection(HorizontalDirection::Right);
    StepSeconds(0.3f);
    CharacterView& enemy = SpawnEnemy("deckhand", {309, 0, 0});
    StepUntil([&] { return StateOf(enemy) != "Blink"; }, 3);
    EXPECT_EQ(StateOf(enemy), "Done");
    EXPECT_LT(X(enemy), X(HeroView()) - 1) << "on the plank behind the hero";
    EXPECT_GT(X(enemy), 296);
}

TEST_F(HeroActions, AFlyerClosesInAndCirclesTheHero) {
    Graph("Close", R"("Close": {"actions": [{"type": "_flytoplayer_", "ms": 6}]},
                      "Circle": {"actions": [{"type": "_pursuitplayer_", "minR": 2, "maxR": 3, "rs": 4, "maxS": 6, "rt": 2}]})");
    CharacterView& gull = SpawnEnemy("gloomgull", {10, 5, 0});
    StepSeconds(3);
    EXPECT_LT(glm::distance(gull.View()->Position(), HeroView().View()->GetTargetPosition()), 0.5f);

    gull.View()->Root->GetComponent<FsmComponent>()->GetFsm()->ToState("Circle");
    float nearest = 100;
    float farthest = 0;
    // Circling starts from close to the target, so two seconds go by unmeasured while the flyer
    // gets out to its ring. The bounds of 1.2 and 4 are wider than the 2 and 3 given to the
    // action.
    StepSeconds(2);
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        const float distance = glm::distance(gull.View()->Position(), HeroView().View()->GetTargetPosition());
        nearest = std::min(nearest, distance);
        farthest = std::max(farthest, distance);
    }
    EXPECT_GT(nearest, 1.2f);
    EXPECT_LT(farthest, 4);
}

TEST_F(HeroActions, AScenePutsTheHeroOutOfControlAndGivesAllOfItBackAtOnce) {
    Graph("Take", R"("Take": {"finish": "Again", "actions": [{"type": "_takeControl_", "take": true}]},
                     "Again": {"finish": "Hold", "actions": [{"type": "_takeControl_", "take": true}]},
                     "Hold": {"actions": []},
                     "Give": {"finish": "Done", "actions": [{"type": "_takeControl_"}]})");
    // Spawning runs Take and Again straight through to Hold, so control is taken twice before the
    // first check. Give runs once and must lift it all: if takes were counted, one would remain.
    CharacterView& npc = SpawnEnemy("deckhand", {6, 0, 0});
    auto& hero = static_cast<HeroController&>(*HeroView().Controller());
    EXPECT_TRUE(hero.CheckDisabledControlCause(DisableControlCauseEnum::UI));
    npc.View()->Root->GetComponent<FsmComponent>()->GetFsm()->ToState("Give");
    EXPECT_FALSE(hero.CheckDisabledControlCause(DisableControlCauseEnum::UI));
}

TEST_F(HeroActions, ABossLightsTheArenaFloorForASecond) {
    Graph("Warn",
          R"("Warn": {"finish": "Done", "actions": [{"type": "_arenaattackhighlight_", "ht": "Vertical"}]},
                     "Wrong": {"actions": [{"type": "_arenaattackhighlight_", "ht": ""}]})");
    CharacterView& boss = SpawnEnemy("deckhand", {8, 0, 0});
    SceneObject& band = Deref(boss.View()->RootView->Find("AttackHighlight"));
    EXPECT_TRUE(band.IsActive());
    LineRenderer& line = Deref(band.GetComponent<LineRenderer>());
    EXPECT_GT(line.StartWidth(), 40) << "from wall to wall";
    EXPECT_NEAR(line.Points()[0].y - line.Points()[2].y, 1, 0.001f);
    StepSeconds(1.1f);
    EXPECT_EQ(StateOf(boss), "Done");
    EXPECT_FALSE(band.IsActive());
    // No state leads to Wrong, so it cannot disturb Warn. The error has to come from entering the
    // state, as the graph that holds it has already loaded and run.
    EXPECT_THROW(boss.View()->Root->GetComponent<FsmComponent>()->GetFsm()->ToState("Wrong"), ArgumentError);
}

TEST_F(HeroActions, AnAimingLineIsLaidAtTheHeroAndGravityCanBeSwitched) {
    Preload("VFX/RedLine");
    Graph("Aim",
          R"("Aim": {"finish": "Float", "actions": [{"type": "_lasertag_", "ass": "VFX/RedLine", "t": 0.5,
                                                          "data": [[0, 0, 0, 0, 0, 0, 0], [0.5, 1, 0, 0, 0, 0, 0], [1, 0, 0, 0, 0, 0, 0]]}]},
                    "Float": {"finish": "Done", "actions": [{"type": "_setgravity_", "g": false}]})");
    const size_t before =
        Object::LiveInstances().contains("LaserTag") ? Object::LiveInstances().at("LaserTag") : 0;
    CharacterView& enemy = SpawnEnemy("deckhand", {6, 0, 0});
    // Aim and Float are both over once the enemy is spawned, with no step between. The line is
    // counted after Aim has finished, so it has to outlive the state that laid it.
    EXPECT_EQ(StateOf(enemy), "Done");
    EXPECT_TRUE(enemy.Controller()->DisableGravity);
    EXPECT_EQ(Object::LiveInstances().at("LaserTag"), before + 1) << "the line fades by itself";
}

TEST_F(HeroActions, ATownspersonStrollsUntilTheWayEnds) {
    Write("Stroll.json", R"({"type": "fsm-runtime", "inputs": {"start": {"title": "Start", "to": "Walk"}},
        "states": {"Walk": {"finish": "Walk", "actions": [{"type": "_npcwalk_", "sp": 1.5, "to": {"CantWalk": "Stop"}}]},
                   "Stop": {"actions": []}}})");
    const Ref<SceneObject> walker = Spawn(
        R"({"position": [2, 0], "layer": "Npc", "FsmComponent": {"fsmAsset": "Stroll", "autoStart": true},
        "RigidBody": {}, "BoxCollider": {"Size": [0.6, 1.6], "Offset": [0, 0.8]}})");
    const Ref<SceneObject> stranded =
        Spawn(R"({"position": [500, 40], "FsmComponent": {"fsmAsset": "Stroll", "autoStart": true}})");
    StepSeconds(3);
    // Which way it sets out is left open, so the distance is taken without its sign. The same goes
    // for the scale, whose sign may flip with the facing while its size must stay 1.
    EXPECT_GT(std::abs(walker->Position().x - 2), 1) << "it walked";
    EXPECT_EQ(std::abs(walker->LocalScale().x), 1);
    EXPECT_EQ(stranded->GetComponent<FsmComponent>()->GetFsm()->Current()->Id(), "Stop") << "no ground ahead";
}

} // namespace
} // namespace Saltwake::World
