/*
 * Sends the boss's state machine into one action at a time and checks what the arena, the HUD, the
 * camera and the boss show afterwards. The fixture writes a machine whose states, apart from
 * "Idle", hold a single action and finish in "Idle", then builds a walled arena bound to the last
 * room of the encounter and spawns the boss in it. A test calls ToState and reads the scene back
 * through the accessors. Actions that take no time are back in "Idle" when that call returns,
 * while the barrage needs frames to be stepped.
 */
#include "Base/Json.h"
#include "Engine/CameraRig/TargetGroup.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Runtime/JsonRawNode/RawNode.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/Projectiles/Emitters.h"
#include "World/Game.WorldEncounter/Boss/BossActions.h"
#include "World/Game.WorldEncounter/Boss/RoomBossComponent.h"
#include "World/Game.WorldEncounter/Registration.h"
#include "tests/World/Hud/HudTest.h"

#include <algorithm>

namespace Saltwake::WorldEncounter {
namespace {

using namespace World;

/// The lighthouse's boss in an arena of its own, far from the level: walls at x 300 and 316 over a floor at
/// height 0, a boss point "Perch", the barrage's rectangle "ArenaCenter", two barriers and the fight's
/// camera. Its machine rests in "Idle"; a test sends it into the state of one action, which leads back.
class BossArena : public HudTest {
protected:
    static constexpr float Left = 300;
    static constexpr float Right = 316;
    static constexpr float Middle = (Left + Right) / 2;

    void SetUp() override {
        // Component types live in a registry that outlasts a single test, so the encounter's set
        // is registered only if one of its types is not found yet.
        if (!FindComponentType("GateComponent")) RegisterEncounterComponents();
        // The values set up the cases of the tests: " Center " has spaces around it and must still
        // mean the middle, "Perch" gives a boss point along with a tp and an h of 9 that must both
        // yield to it, and "Nowhere" gives no place at all.
        Write("BossActs.json",
              R"({"type": "fsm-runtime", "inputs": {"start": {"title": "Start", "to": "Idle"}},
            "states": {
              "Idle": {"actions": []},
              "Open": {"finish": "Idle", "actions": [{"type": "_startbossbattle_"}]},
              "Close": {"finish": "Idle", "actions": [{"type": "_finishbossbattle_"}]},
              "Centre": {"finish": "Idle", "actions": [{"type": "_arenateleport_", "tp": " Center ", "h": 1}]},
              "Near": {"finish": "Idle", "actions": [{"type": "_arenateleport_", "tp": "ToPlayer", "h": 0.5}]},
              "Fan": {"finish": "Idle", "actions": [{"type": "_arenateleport_", "tp": "Attack45", "h": 2}]},
              "Perch": {"finish": "Idle", "actions": [{"type": "_arenateleport_", "bp": "Perch", "tp": "Center", "h": 9}]},
              "Nowhere": {"finish": "Idle", "actions": [{"type": "_arenateleport_", "h": 1}]},
              "Barrage": {"finish": "Idle", "actions": [{"type": "_dzinbossattacks_", "go": "ArenaCenter", "d": 1.6}]},
              "Shot": {"finish": "Idle", "actions": [{"type": "_dzinbossattacks_", "go": "ArenaCenter", "d": 20}]}}})");
        Write("Boss.template.json",
              R"({"use": "Characters/Enemies/DrownedArcher", "FsmComponent": "BossActs"})");
        // Boxes are placed by their centres: the left wall at 299.5 with width 1 has its inner
        // face at 300, and the floor at -0.5 with height 1 has its top at 0. The scale of
        // ArenaCenter makes it cover x 304 to 312 and y 2.5 to 5.5, which the barrage test
        // repeats.
        Write("Arena.template.json", R"({
            "+Floor": {"layer": "Ground", "position": [308, -0.5], "BoxCollider": [18, 1]},
            "+LeftWall": {"layer": "Ground", "position": [299.5, 4], "BoxCollider": [1, 8]},
            "+RightWall": {"layer": "Ground", "position": [316.5, 4], "BoxCollider": [1, 8]},
            "+Perch": {"position": [302.5, 3.25]},
            "+ArenaCenter": {"position": [308, 4], "scale": [8, 3]},
            "+Barriers": {"RoomBossComponent": {}, "+Left0": {"position": [300.5, 0]}, "+Right0": {"position": [315.5, 0]}},
            "+BossCamera": {"VirtualCamera": {"Priority": -100, "Follow": "BossCamera/Follow"}, "+Follow": {"TargetGroup": {}}}})");
        StartPlayer(R"({"^enemies": {"archerBoss": {"prefab": "Boss"}}})");
        StartHud(/*show=*/true);
        StartParty({303, 0, 0});

        Player& player = GetPlayer();
        Player::GetCurrentMapPoint(player).Enter(
            player.GetChild<MapPointCollection>(BlEntityId::MapPoints)["tutorial"]);
        _encounter = player.GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).Current();
        _arena = Place("Arena", {});
        // The arena is bound to the last room and the party is then put in that same room, so that
        // its barriers answer to the fight. The test with a party elsewhere moves it to the front
        // room.
        Arena().Setup(*_encounter->Rooms().back(), *_arena);
        _encounter->SetCurrentRoom(*_encounter->Rooms().back());
        Step(); // the barriers go down as the room starts
        _boss = &SpawnEnemy("archerBoss", {305, 0, 0});
        Step(30); // on its feet
    }

    RoomBossComponent& Arena() const { return *_arena->Find("Barriers")->GetComponent<RoomBossComponent>(); }
    CharacterView& Boss() const { return *_boss; }
    Vector3 BossAt() const { return Boss().View()->Position(); }
    Fsm& Machine() const { return *Boss().View()->Root->GetComponent<FsmComponent>()->GetFsm(); }
    std::string State() const { return Machine().Current() ? Machine().Current()->Id() : ""; }
    VirtualCamera& Camera() const { return *_arena->Find("BossCamera")->GetComponent<VirtualCamera>(); }
    TargetGroup& Group() const { return *_arena->Find("BossCamera/Follow")->GetComponent<TargetGroup>(); }

    // Up means that both barriers are active, down that neither is. With one of each, both checks
    // are false, so one is not simply the negation of the other.
    bool BarriersUp() const {
        const auto& barriers = Arena().Barriers();
        return std::ranges::all_of(barriers,
                                   [](const Weak<SceneObject>& barrier) { return barrier->IsActive(); });
    }
    bool BarriersDown() const {
        const auto& barriers = Arena().Barriers();
        return std::ranges::none_of(barriers,
                                    [](const Weak<SceneObject>& barrier) { return barrier->IsActive(); });
    }
    static int Live(const std::string& kind) {
        const auto live = Object::LiveInstances();
        return live.contains(kind) ? live.at(kind) : 0;
    }
    /// The boss's item emitter of a slot, ready to fire.
    ItemEmitterComponent& EmitterOf(std::string_view slotKey) const {
        SceneObject& emitters = Deref(Boss().View()->RootView->Find("Emitters"));
        for (ItemEmitterComponent* emitter : emitters.GetComponentsInChildren<ItemEmitterComponent>()) {
            if (emitter->SlotKey() != slotKey) continue;
            emitter->Create(Boss());
            return *emitter;
        }
        throw KeyNotFoundError(std::string(slotKey));
    }
    Vector3 HeroAim() const { return HeroView().View()->GetTargetPosition(); }
    void PlaceHero(float x) {
        HeroView().View()->SetPosition({x, 0, 0});
        HeroControl().Velocity = {0, 0};
    }

    Ref<Encounter> _encounter;
    Ref<SceneObject> _arena;
    CharacterView* _boss = nullptr;
};

TEST_F(BossArena, TheFightRaisesTheBarsAndBarriersAndItsEndLowersThemAndShowsTheWin) {
    ASSERT_TRUE(BarriersDown());
    Machine().ToState("Open");
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(Live("BossHealthBarPanelUI"), 1);
    EXPECT_EQ(Live("StartBossBattleNotificationUI"), 1);
    EXPECT_TRUE(BarriersUp());
    EXPECT_EQ(Camera().Priority(), 1000);
    ASSERT_EQ(Group().Members.size(), 2u) << "the camera holds boss and party";
    EXPECT_EQ(Group().Members[0].Target.Get(), Boss().View()->Root.Get());
    EXPECT_EQ(Group().Members[1].Target.Get(), &Level().HeroParty->CameraPoint());
    EXPECT_EQ(Group().Members[0].Radius, 2);
    Step(10);
    Screenshot("Encounter/BossArenaOpen", {308, 3}, 6);

    Machine().ToState("Close");
    EXPECT_EQ(State(), "Idle");
    Step();
    EXPECT_EQ(Live("BossHealthBarPanelUI"), 0);
    EXPECT_EQ(Live("BossWinNotificationUI"), 1);
    EXPECT_TRUE(BarriersDown());
    EXPECT_EQ(Camera().Priority(), -100);

    // A second end has no bar to close and no win to show, and still keeps the room open.
    for (const Weak<SceneObject>& barrier : Arena().Barriers()) barrier->SetActive(true);
    Machine().ToState("Close");
    Step();
    EXPECT_EQ(Live("BossWinNotificationUI"), 1);
    EXPECT_TRUE(BarriersDown());
}

TEST_F(BossArena, APartyInAnotherRoomLeavesTheBarriersAsTheyAreAndTwoCameraTargetsKeepTheirWeights) {
    _encounter->SetCurrentRoom(*_encounter->Rooms().front());
    // The numbers are weight and radius. With two members already there, the action has to fill in
    // their targets, boss first, and leave the rest: the first weight stays 3 and the second
    // radius 4.
    Group().Members = {{nullptr, 3, 1.5f}, {nullptr, 0.5f, 4}};
    Machine().ToState("Open");
    EXPECT_EQ(Live("BossHealthBarPanelUI"), 1);
    EXPECT_TRUE(BarriersDown());
    ASSERT_EQ(Group().Members.size(), 2u);
    EXPECT_EQ(Group().Members[0].Target.Get(), Boss().View()->Root.Get());
    EXPECT_EQ(Group().Members[0].Weight, 3);
    EXPECT_EQ(Group().Members[1].Radius, 4);

    // Raised by hand, because the end of the fight could not be seen to leave them alone if they
    // were already down.
    for (const Weak<SceneObject>& barrier : Arena().Barriers()) barrier->SetActive(true);
    Machine().ToState("Close");
    Step();
    EXPECT_EQ(Live("BossHealthBarPanelUI"), 0);
    EXPECT_TRUE(BarriersUp()) << "only the room of the party opens and closes";
}

TEST_F(BossArena, TheBossTeleportsToItsPlacesInTheArena) {
    // Only the fan turns the boss towards the hero; the other teleports keep its facing. A hero
    // exactly in the middle is the edge case for the choice of side.
    const struct {
        const char* state;
        float heroX;
        bool turns = false;
    } cases[] = {
        {"Centre", 303}, {"Near", 303},      {"Near", 313},      {"Near", Middle},
        {"Perch", 313},  {"Fan", 303, true}, {"Fan", 313, true},
    };
    for (const auto& teleport : cases) {
        SCOPED_TRACE(testing::Message() << teleport.state << " with the hero at " << teleport.heroX);
        PlaceHero(teleport.heroX);
        Boss().View()->SetPosition({309, 0, 0});
        Step(20);
        // Facing away from the hero and on the move, so that a turn and a stop show.
        const HorizontalDirection away =
            teleport.heroX < 309 ? HorizontalDirection::Right : HorizontalDirection::Left;
        Boss().View()->SetDirection(away);
        Boss().Controller()->Velocity = {3, 2};
        const Vector2 hero(HeroAim());
        // The side with more room. With the aim at x 303 it is 1, and "Near" lands at 309; at 313
        // it is -1, which gives 307. At exactly 308 the comparison is false, so it is -1 and the
        // boss lands at 302.
        const float side = hero.x < Middle ? 1 : -1;

        Machine().ToState(teleport.state);
        EXPECT_EQ(State(), "Idle");
        Vector2 expected;
        const std::string_view state = teleport.state;
        if (state == "Centre") expected = {Middle, 1};
        else if (state == "Near") expected = {hero.x + side * 6, 0.5f};
        else if (state == "Perch") expected = {302.5f, 3.25f};
        else {
            // Where a shot at 45 degrees from the fan's firing point reaches the hero's aim.
            const float muzzle = EmitterOf("45degrees").GetEmitter(0).Position().y - BossAt().y;
            // At 45 degrees the shot travels as far sideways as it drops. The muzzle ends up at 2
            // + muzzle, so the drop is that less hero.y: with an aim at height 1 and a muzzle 1.5
            // above the boss's position, the boss stands 2.5 units from the hero.
            expected = {hero.x + side * (2 - hero.y + muzzle), 2};
        }
        EXPECT_NEAR(BossAt().x, expected.x, 1e-3f);
        EXPECT_NEAR(BossAt().y, expected.y, 1e-3f);
        EXPECT_EQ(BossAt().z, 0);
        EXPECT_EQ(Boss().Controller()->Velocity, Vector2(0, 0));
        EXPECT_EQ(Boss().View()->GetDirection() != away, teleport.turns);
    }
    Screenshot("Encounter/BossOnItsPerch", {308, 3}, 6);
}

TEST_F(BossArena, ATeleportWithoutAPlaceFailsOnEntryAndAnUnknownPlaceWhenTheMachineIsBuilt) {
    // The machine built in SetUp already holds this state, so a missing place is no error until
    // the state is entered. An unknown name is refused earlier, by the action's constructor.
    EXPECT_THROW(Machine().ToState("Nowhere"), OutOfRangeError);
    EXPECT_THROW(
        FsmArenaTeleportAction(RawNode(Json::Parse(R"({"type": "_arenateleport_", "tp": "Sideways"})"))),
        Error);
}

TEST_F(BossArena, TheBarrageRainsOnTheArenaTwoShotsAtATimeNearestFirstAndStopsWithItsState) {
    struct Shot {
        Vector2 point;
        float angle;
        int64_t frame;
    };
    std::vector<Shot> shots;
    EmitterBase& emitter = EmitterOf("ulta").GetEmitter(0);
    // A shot without a target is recorded at (-1, -1), which lies outside the rectangle, so it
    // fails the Contains check below.
    emitter.Emitted.Add([&](Vector3, float angle, const EmitData& data) {
        shots.push_back({data.TargetPosition.value_or(Vector2(-1)), angle, Time::FrameCount()});
    });
    // Measured before the barrage starts, as the reference for both the order of the points and
    // the angles. The line to the hero starts at the emitter, not at the boss's position.
    const Vector2 boss = Vector2(BossAt());
    const Vector2 aim = Vector2(HeroAim()) - Vector2(emitter.Position());
    const float base = std::atan2(aim.y, aim.x) * Math::RadiansToDegrees;

    // The loop below also stops at frame 2000, counted by the global clock and not from here, so a
    // barrage that does not finish fails the "Idle" check instead of hanging the test.
    Machine().ToState("Barrage");
    while (State() == "Barrage" && Time::FrameCount() < 2000) Step();
    const int64_t finished = Time::FrameCount();
    EXPECT_EQ(State(), "Idle");
    ASSERT_GE(shots.size(), 6u);

    const Bounds rect = Bounds::FromCenter({308, 4}, {8, 3});
    float nearest = 0;
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        const Shot& shot = shots[i];
        EXPECT_TRUE(rect.Contains(shot.point));
        const float distance = glm::distance(shot.point, boss);
        EXPECT_GE(distance, nearest - 1e-4f) << "nearest to the boss first";
        nearest = distance;
        for (size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance(shot.point, shots[j].point), 1.6f - 1e-4f);
        // Forty to forty-nine degrees off the line to the hero: up over a quarter of the arena's height.
        const bool up = FsmDzinBossUltaAttackAction::SlantsUp(shot.point, rect);
        // The remainder brings the difference into -180 to 180, so angles on both sides of the
        // wrap compare correctly: for an upward shot at -145 with a base of 170, the difference of
        // -315 becomes 45.
        const float off = std::remainder((up ? shot.angle - base : base - shot.angle), 360.f);
        EXPECT_GE(off, 40 - 1e-3f);
        EXPECT_LE(off, 49 + 1e-3f);
        // Two in a frame, and then a wait.
        if (i % 2 == 1) EXPECT_EQ(shot.frame, shots[i - 1].frame);
        if (i % 2 == 0 && i > 0) EXPECT_GT(shot.frame, shots[i - 1].frame + 1);
    }
    // After a last pair the rain waits once more; a last point alone ends it at once.
    EXPECT_EQ(finished - shots.back().frame, shots.size() % 2 == 0 ? 3 : 0) << shots.size();
    Screenshot("Encounter/BossBarrage", {308, 3}, 6);
    shots.clear();
    // The rectangle's diagonal is the root of 64 + 9, about 8.5, so no second point can lie 20
    // away from the first. A lone point ends the state within this call, so no frame is stepped
    // before the checks.
    Machine().ToState("Shot"); // room for one point only
    EXPECT_EQ(shots.size(), 1u);
    EXPECT_EQ(State(), "Idle");

    // Leaving the state stops the rain.
    shots.clear();
    Machine().ToState("Barrage");
    Step(4);
    Machine().ToState("Idle");
    const size_t fired = shots.size();
    Step(30);
    EXPECT_EQ(shots.size(), fired);
    // A wait lasts three frames, as the check after the full barrage shows. One pair falls on
    // entry and another within the four steps, but a third would need six, so four shots are the
    // most.
    EXPECT_LE(fired, 4u);
}

} // namespace
} // namespace Saltwake::WorldEncounter
