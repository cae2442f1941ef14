/*
 * Leads heroes through the proving level by keys and checks which states they pass through and
 * where they end up. The touring fixture steps the game in its key helpers and notes the current
 * state after each frame, so that short states can be confirmed afterwards. Visiting a spot clears
 * these notes, which makes the later expectations speak of that spot alone. Further fixtures cover
 * effects tied to a state, the second jump in the air and pictures of the attacks. Most checks
 * depend on simulated time between inputs, so the waits belong to the moves they test.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"
#include "World/Game.World/Characters/Player/FsmStates/SitState.h"
#include "World/Game.World/Characters/Player/FsmStates/SwimState.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/Player/HeroViewMapping.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "tests/World/Support/WorldTest.h"

#include <memory>
#include <set>

namespace Saltwake::World {
namespace {

namespace S = HeroStateNames;

/// The sword and shield, the climber and the dasher.
constexpr std::string_view Party = R"({"heroes": {"tinker": {"status": 1}, "samurai": {"status": 1}},
    "hero-parties": {"0": {"set": ["heroes.captain", "heroes.tinker", "heroes.samurai"]}}})";

/// Walks the heroes through the proving level by the keys, as a player would.
struct HeroTour : WorldTest {
    HeroTour() : WorldTest(DisplayMode::Offscreen) {}

    void SetUp() override {
        StartPlayer("{}", Party);
        StartLevel();
        StartParty(Spot("Start"));
    }

    // Includes one frame of stepping, so the key is seen before the next helper runs. A Press
    // therefore takes two frames, one with the key down and one with it up.
    void Down(std::string_view key) {
        InputSimulator::KeyDown(key);
        Watch(FrameTime);
    }
    void Up(std::string_view key) {
        InputSimulator::KeyUp(key);
        Watch(FrameTime);
    }
    void Press(std::string_view key) {
        Down(key);
        Up(key);
    }
    void HoldFor(std::string_view key, float seconds) {
        Down(key);
        Watch(seconds);
        Up(key);
    }

    /// Steps, and notes every state that the hero enters meanwhile, also those that last less than a frame.
    void Watch(float seconds) {
        // Steps at least once for any time above zero; a single FrameTime gives exactly one step.
        for (float time = 0; time < seconds; time += FrameTime) {
            Step();
            Note();
        }
    }
    void Note() {
        // A machine without a current state adds nothing.
        if (const SimpleFsmStateBase* state = HeroControl().GetFsm().Current())
            visited.insert(state->StateNameHash());
    }

    // Clears the notes only after the hero has settled, so that neither the earlier spot nor the
    // arrival counts as visited.
    void Visit(std::string_view spot) {
        Level().HeroParty->Teleport(Spot(spot), nullptr, true);
        Watch(0.3f);
        visited.clear();
    }
    // Waits before pressing, because a key that comes within the cooldown of an earlier switch is
    // ignored.
    void Select(std::string_view key) {
        Watch(HeroPartyView::SelectCooldownTime);
        Press(key);
        Watch(0.2f);
    }

    /// Entered, and left again since.
    void ExpectPassed(int state, std::string_view name) {
        // Both halves matter: the first catches a move that never began, the second one that never
        // ended.
        EXPECT_TRUE(visited.contains(state)) << "never in " << name;
        EXPECT_FALSE(IsIn(state)) << "still in " << name;
    }

    // Grows until Visit or a test clears it, so a state noted long before still satisfies
    // ExpectPassed.
    std::set<int> visited;
};

TEST_F(HeroTour, TheCaptainCrouchesTurnsPoundsAndSwingsInTheAir) {
    HoldFor("S", 0.6f);
    Watch(0.4f);
    ExpectPassed(S::Sit, "Sit");

    Down("D");
    Watch(0.6f);
    Up("D");
    // Follows the release of "D" by a single frame, while the captain still has his speed, so that
    // he turns out of the run instead of starting from a stand.
    HoldFor("A", 0.4f);
    Watch(0.5f);
    ExpectPassed(S::RunTurn, "RunTurn");

    CharacterView& deckhand = SpawnEnemy("deckhand", HeroView().View()->Position() + Vector3(2, 0, 0));
    // Taken before the jump, so that any loss by the end of the pound shows.
    const int health = deckhand.Model().Health();
    Press("Space");
    Watch(0.3f);
    // Down and jump together while in the air start the pound; the 0.3 s before it take the
    // captain off the floor.
    Down("S");
    Press("Space");
    Up("S");
    Watch(1.5f);
    ExpectPassed(S::HeroLanding, "HeroLanding");
    EXPECT_LT(deckhand.Model().Health(), health) << "the pound reaches the deckhand";
    // Out of the way, so that the enemy does not disturb the swing in the air that follows.
    deckhand.Model().Kill(true);

    Press("Space");
    Watch(0.25f);
    Press("Backspace");
    Watch(1.5f);
    ExpectPassed(S::MeleeJumpAttack, "MeleeJumpAttack");
    EXPECT_TRUE(IsIn(S::Idle));
    Screenshot("World/Captain", Vector2(HeroView().View()->Position()) + Vector2(0, 1.5f), 3);
}

TEST_F(HeroTour, TheCaptainGrabsALedgeClimbsALadderAndSwimsAcrossThePool) {
    Visit("Ledge");
    // Keeps pushing towards the ledge during the jump, so that the captain reaches its edge and
    // can climb.
    Down("D");
    Press("Space");
    Watch(1.5f);
    Up("D");
    ExpectPassed(S::Climb, "Climb");
    EXPECT_GT(HeroView().View()->Position().y, 3.5f) << "up on the ledge";

    Visit("Ladder");
    HoldFor("W", 2.5f);
    Watch(0.5f);
    ExpectPassed(S::Ladder, "Ladder");
    EXPECT_GT(HeroView().View()->Position().y, 6) << "up on the ladder's top";
    // Forgets the climb up; otherwise the way down would pass on the strength of the first visit.
    visited.clear();
    HoldFor("S", 3);
    Watch(0.5f);
    ExpectPassed(S::Ladder, "Ladder, from above");
    EXPECT_NEAR(HeroView().View()->Position().y, 0, 0.01f) << "down at the ladder's foot";
    EXPECT_TRUE(IsIn(S::Idle));

    Visit("Pool");
    // Stays down for the whole crossing, including the jump that takes the captain out of the
    // water. He must end beyond x = 74.
    Down("D");
    Watch(1);
    EXPECT_TRUE(IsIn(S::Swim));
    Screenshot("World/Swim", Vector2(HeroView().View()->Position()) + Vector2(0, 1), 3);
    Watch(1.5f);
    Press("Space");
    Watch(1);
    Up("D");
    ExpectPassed(S::Swim, "Swim");
    EXPECT_GT(HeroView().View()->Position().x, 74) << "out on the far side";
}

TEST_F(HeroTour, TheWorldHurtsAndStunsTheCaptainAndHisDoorsTakeHimInAndOut) {
    Hero& captain = HeroControl().GetHero();
    auto& effects = captain.GetContext().GetChild<EffectCollection>(BlEntityId::Effects);
    // As the deckhand's swing lands.
    CharacterView& deckhand = SpawnEnemy("deckhand", Spot("Start") + Vector3(1.5f, 0, 0));
    // Uses the weapon directly, so the hit does not wait for the deckhand's own decision to
    // strike.
    Deref(EquipmentUtil::FindWeapon(deckhand.Model())).Use(EffectGroupType::Auto, captain);
    // Notes the state before any step, as the hit can change it at once and the next frame might
    // already have moved on.
    Note();
    Watch(1);
    ExpectPassed(S::Damage, "Damage");
    EXPECT_LT(captain.Health(), captain.MaxHealth());

    // The captain is given both times, so the effect comes from him and falls on him.
    effects.Create("heroLandingStun", &captain, &captain).Apply();
    // Looks at the stun while it lasts and again after five more seconds, when it must have ended
    // by itself.
    Watch(0.2f);
    EXPECT_TRUE(IsIn(S::Stun));
    Watch(5);
    ExpectPassed(S::Stun, "Stun");

    // The door button of the HUD asks for these.
    for (const int door : {S::EnterIn, S::EnterOut}) {
        ASSERT_TRUE(HeroControl().GetFsm().SetState(door));
        Watch(1);
        ExpectPassed(door, "a door");
    }
}

TEST_F(HeroTour, AHitNeitherStopsASwingNorASwimmer) {
    Hero& captain = HeroControl().GetHero();
    Press("Backspace");
    ASSERT_TRUE(IsIn(S::MeleeAttack));
    // A small loss in the middle of the swing: enough to be a hit, not to kill.
    captain.ChangeHealth(-5);
    Note();
    EXPECT_TRUE(IsIn(S::MeleeAttack)) << "the swing goes on";
    Watch(1);
    EXPECT_FALSE(visited.contains(S::Damage));

    Visit("Pool");
    // The key is up again by the next line, so the hero is in the water without moving when he is
    // hit.
    HoldFor("D", 1);
    ASSERT_TRUE(IsIn(S::Swim));
    captain.ChangeHealth(-5);
    Watch(0.5f);
    EXPECT_TRUE(IsIn(S::Swim)) << "the swimmer swims on";
    EXPECT_FALSE(visited.contains(S::Damage));
}

TEST_F(HeroTour, TheTinkerClimbsAWallAndJumpsOffOthersAndTheSamuraiDashesAndSlides) {
    // Kept as a reference, since HeroView will give the tinker after the switch.
    CharacterView& captain = HeroView();
    Select("2");
    EXPECT_TRUE(Cast<HeroController>(captain.Controller())->CheckState(S::Empty)) << "the captain rests";

    Visit("ClimbingWall");
    HoldFor("W", 1.5f);
    Press("Space");
    Watch(1.5f);
    ExpectPassed(S::ClimbingWall, "ClimbingWall");

    Visit("Wall");
    Down("D");
    Press("Space");
    // Carries the tinker to the wall with "D" down, then lets go, so that he is on the wall
    // without being pushed against it.
    Watch(0.6f);
    Up("D");
    Watch(0.3f);
    EXPECT_TRUE(visited.contains(S::Wall)) << "never on the wall";
    // Leaves the wall by a jump, which is why the visit is checked before it and the leaving after
    // it.
    Press("Space");
    Watch(2);
    ExpectPassed(S::Wall, "Wall");

    Select("3");
    Visit("Arena");
    Down("D");
    Watch(0.4f);
    // The same key gives a slide on the ground here and a dash in the air further down, after the
    // jump.
    Press("LeftShift");
    Watch(0.8f);
    ExpectPassed(S::Slide, "Slide");
    Press("Space");
    Watch(0.2f);
    Press("LeftShift");
    Watch(1.5f);
    Up("D");
    ExpectPassed(S::ChaseJump, "ChaseJump");

    Select("1");
    ASSERT_EQ(&HeroView(), &captain) << "the captain is back";
    EXPECT_TRUE(IsIn(S::Idle)) << "and has left his rest";
}

TEST_F(HeroTour, TheCaptainClimbsUpThroughPlanksAndDropsBackThroughThem) {
    Visit("Platform");
    // Held during the jump to take hold of the planks overhead.
    Down("W");
    Press("Space");
    Watch(1.2f);
    Up("W");
    Watch(0.3f);
    ExpectPassed(S::Climb, "Climb");
    EXPECT_NEAR(HeroView().View()->Position().y, 2.5f, 0.05f) << "up on the planks";

    Down("S");
    Watch(0.3f);
    // With "S" down the press drops the captain through the planks instead of lifting him off
    // them.
    Press("Space");
    Watch(1);
    Up("S");
    Watch(0.5f);
    EXPECT_NEAR(HeroView().View()->Position().y, 0, 0.01f) << "through them, back on the floor";
    EXPECT_TRUE(IsIn(S::Idle));
}

TEST_F(HeroTour, TheSamuraiSlidesUnderTheCliffWithTheInputOffAndComesOutOnTheFarSide) {
    Select("3");
    Visit("Tunnel");
    bool wasHeld = false;
    Down("D");
    Watch(0.2f);
    Down("LeftShift");
    for (float time = 0; time < 2; time += FrameTime) {
        Watch(FrameTime);
        // Lets go early, so the slide has to carry on under the cliff by itself.
        if (time > 0.1f) InputSimulator::KeyUp("LeftShift");
        // Gathers over all frames, because the cause is set for part of the way only and a check
        // at the end would miss it.
        wasHeld |= HeroControl().CheckDisabledControlCause(DisableControlCauseEnum::Sliding);
        const Vector3 at = HeroView().View()->Position();
        // Only between x = 55 and 61 is the hero beneath the cliff; there the feet must stay on
        // the floor.
        if (at.x > 55 && at.x < 61) EXPECT_NEAR(at.y, 0, 0.01f) << "along the floor beneath the cliff";
    }
    Up("D");
    Watch(0.5f);
    EXPECT_TRUE(wasHeld) << "the input was off beneath the cliff";
    EXPECT_FALSE(HeroControl().DisableControl());
    ExpectPassed(S::Slide, "Slide");
    EXPECT_GT(HeroView().View()->Position().x, 61.3f) << "out on the far side";
}

TEST_F(HeroTour, TheNextHeroCarriesOnCrouchingRunningOrSwimming) {
    CharacterView& captain = HeroView();
    // Stays down while the heroes change, so the tinker takes over a crouch that is still being
    // asked for.
    Down("S");
    Watch(0.8f);
    ASSERT_TRUE(IsIn(S::Sit));
    Select("2");
    EXPECT_EQ(HeroView().Model().Key(), "tinker");
    EXPECT_TRUE(IsIn(S::Sit)) << "still crouching";
    EXPECT_TRUE(static_cast<SitState&>(HeroControl().CurrentState()).IsSitting())
        << "without getting down again";
    Up("S");
    Watch(0.2f);

    Visit("Arena");
    Down("D");
    Watch(0.5f);
    Select("3");
    EXPECT_EQ(HeroView().Model().Key(), "samurai");
    EXPECT_TRUE(IsIn(S::Run)) << "still running";
    Up("D");

    Visit("Pool");
    HoldFor("D", 1);
    ASSERT_TRUE(IsIn(S::Swim));
    // Compared by address later on, to show that the next hero is in this very pool. The assertion
    // above makes the cast hold.
    const Collider* water = static_cast<SwimState&>(HeroControl().CurrentState()).WaterCollider();
    // Shared, because the view outlives this test's frame and may still speak when the level is left.
    const auto splashes = std::make_shared<int>(0);
    // Listens to the captain, who is about to come into play, and counts the messages for entering
    // or leaving the water.
    captain.Message.Add([splashes](CharacterView&, std::string_view message, int, Object*) {
        *splashes += message == "CreateEnterWaterEffect" || message == "CreateOutWaterEffect";
    });
    Select("1");
    ASSERT_EQ(&HeroView(), &captain);
    EXPECT_TRUE(IsIn(S::Swim)) << "still swimming";
    EXPECT_EQ(static_cast<SwimState&>(HeroControl().CurrentState()).WaterCollider(), water)
        << "in the same pool";
    EXPECT_EQ(*splashes, 0) << "a change of heroes in the water makes no splash";
}

TEST_F(HeroTour, AHeroKilledOnALadderFallsDiesAndHandsOver) {
    Visit("Ladder");
    HoldFor("W", 0.6f);
    ASSERT_TRUE(IsIn(S::Ladder));
    Hero& captain = HeroControl().GetHero();
    captain.ChangeHealth(-100000);
    // Long enough for the fall from the ladder, the death and the change to the next hero.
    Watch(4);
    EXPECT_TRUE(visited.contains(S::Damage));
    EXPECT_TRUE(visited.contains(S::Death));
    EXPECT_NE(&HeroControl().GetHero(), &captain) << "the tinker took over";
    // The party view still keeps the dead captain, found by his model, and his controller has to
    // be in the empty state.
    EXPECT_TRUE(
        Cast<HeroController>(Level().HeroParty->Heroes().GetOr(&captain)->Controller())->CheckState(S::Empty))
        << "the body rests";
}

TEST_F(HeroTour, AJumpOffALadderWithTheInputDownIsOneJumpAndNoPound) {
    Visit("Ladder");
    HoldFor("W", 1.2f);
    ASSERT_TRUE(IsIn(S::Ladder));
    CurrentHeroParty& party = Level().HeroParty->CurrentParty();
    // Must be exactly the same after the jump.
    const float stamina = party.Stamina();
    Down("S");
    Watch(0.2f);
    // The single press here leaves the ladder with "S" down, the very combination that means a
    // pound in the air. It may not count twice.
    Press("Space");
    Watch(0.3f);
    Up("S");
    Watch(1.5f);
    EXPECT_TRUE(visited.contains(S::Jump));
    EXPECT_FALSE(visited.contains(S::HeroLanding)) << "the press that left the ladder pounded as well";
    EXPECT_EQ(party.Stamina(), stamina);

    // A press of its own still pounds on the way down.
    Visit("Ladder");
    HoldFor("W", 1.2f);
    Down("S");
    Watch(0.2f);
    Press("Space");
    Watch(0.15f);
    // The second press, 0.15 s after the first and with "S" still down, comes in the air and so
    // starts the pound.
    Press("Space");
    Watch(0.3f);
    Up("S");
    Watch(1.5f);
    EXPECT_TRUE(visited.contains(S::HeroLanding));
}

TEST_F(HeroTour, AHeroWhoDrownedIsSeenAgainWhenBackAndDissolvesAgainWhenDrowningAgain) {
    Hero& captain = HeroControl().GetHero();
    HeroViewMapping& view = HeroControl().View();
    // Reads the captain's own material: 1 when he is fully seen, less as he dissolves. It keeps to
    // his view even after another hero has taken over.
    const auto fade = [&] {
        return view.GetAnimator().GetSceneObject().GetComponent<CharacterLitMaterialComponent>()->Fade;
    };
    // Looks halfway through the dissolving, 0.5 s after death, and again once the next hero has
    // taken over. A failed assertion in here leaves only the lambda.
    const auto drown = [&] {
        Visit("Pool");
        HoldFor("D", 1);
        ASSERT_TRUE(IsIn(S::Swim));
        captain.ChangeHealth(-100000);
        Watch(0.5f);
        EXPECT_GT(fade(), 0.2f) << "dissolving, not gone at once";
        EXPECT_LT(fade(), 0.8f);
        Watch(1.5f);
        EXPECT_NE(&HeroControl().GetHero(), &captain);
    };
    drown();
    captain.ChangeHealth(100000);
    Select("1");
    ASSERT_EQ(&HeroControl().GetHero(), &captain);
    // Brings him out of the pool, so that his look is checked on dry ground.
    Visit("Start");
    EXPECT_EQ(fade(), 1) << "seen again";
    // The second time shows that the fade begins from a fully seen hero again, not from where the
    // first one ended.
    drown();
}

struct HeroStateEffects : WorldTest {};

TEST_F(HeroStateEffects, AStateAppliesItsEnterEffectOnEachEntryAndItsExitEffectOnEachExitToTheHero) {
    StartPlayer(
        R"({"effects": {"sitDown": {"::": "healthPotion", "amount": 5}, "standUp": {"::": "healthPotion", "amount": 7}},
        "^heroes": {"captain": {"states": {"Sit": {"enterEffect": "effects.sitDown", "exitEffect": "effects.standUp"}}}}})");
    StartLevel();
    StartParty(Spot("Start"));
    Hero& captain = HeroControl().GetHero();
    // Makes room for the healing: two visits give back 2 * (5 + 7) = 24, less than the 50 taken,
    // so the maximum health cuts nothing off.
    captain.ChangeHealth(-50);
    StepSeconds(1);
    ASSERT_TRUE(IsIn(S::Idle));
    int health = captain.Health();
    for (int visit = 0; visit < 2; ++visit) {
        InputSimulator::KeyDown("S");
        StepSeconds(0.3f);
        ASSERT_TRUE(IsIn(S::Sit));
        // The amounts differ, so a mix-up shows: 5 on entering, 12 in all after leaving.
        EXPECT_EQ(captain.Health(), health + 5) << "on each entry, to the hero itself";
        InputSimulator::KeyUp("S");
        StepSeconds(0.2f);
        EXPECT_EQ(captain.Health(), health + 12) << "and on each exit";
        // The second round counts from here. An effect that worked only once would then fall
        // short.
        health = captain.Health();
    }
    // Running and standing have no effects set, so passing through them must leave the health
    // alone.
    Hold("D", 0.3f);
    StepSeconds(0.3f);
    EXPECT_EQ(captain.Health(), health) << "states without such settings apply nothing";
}

/// The captain, who jumps once, and the archer, whose skill lets her jump once more in the air.
struct HeroJumps : HeroTour {
    // Replaces the tour's own start rather than adding to it, so only this party is loaded.
    void SetUp() override {
        StartPlayer("{}", R"({"heroes": {"archer": {"status": 1}},
            "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", ""]}}})");
        StartLevel();
        StartParty(Spot("Arena"));
    }

    /// How often the hero jumped again in the air, pressing the jump three times in one leap.
    int AirJumps() {
        rolls = 0;
        // Adds a listener to the hero now in play and leaves it there. Calling this again for the
        // same hero would count each message twice; the test below calls it once for each.
        HeroView().Message.Add([this](CharacterView&, std::string_view message, int, Object*) {
            rolls += message == "CreateDoubleJumpEffect";
        });
        Press("Space");
        Watch(0.3f);
        // The speed upwards just before the second press. Without another jump it would only sink,
        // so a gain of more than 1 means that the press gave a new push.
        const float climb = HeroControl().Velocity.y;
        Press("Space");
        kicked = HeroControl().Velocity.y > climb + 1;
        Watch(0.3f);
        // The third press must add nothing, even for the archer, since one extra jump is all that
        // a leap allows.
        Press("Space");
        Watch(2);
        // The leap has to be over by now, or the count would not cover the whole of it.
        EXPECT_TRUE(HeroControl().IsOnGround);
        return rolls;
    }

    int rolls = 0;
    /// Whether the second press sped the climb up.
    bool kicked = false;
};

TEST_F(HeroJumps, OnlyTheArcherJumpsAgainInTheAirAndOnlyOnceInALeap) {
    EXPECT_EQ(AirJumps(), 0) << "the captain";
    EXPECT_FALSE(kicked) << "the captain";
    Select("2");
    ASSERT_EQ(HeroControl().GetHero().Key(), "archer");
    EXPECT_EQ(AirJumps(), 1) << "the archer";
    EXPECT_TRUE(kicked) << "the archer";
}

struct HeroLooks : WorldTest {
    HeroLooks() : WorldTest(DisplayMode::Offscreen) {}
};

TEST_F(HeroLooks, EachHeroHasABodyAndAWeaponOfItsOwn) {
    StartPlayer("{}", R"({"heroes": {"archer": {"status": 1}, "mage": {"status": 1}},
        "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", "heroes.mage"]}}})");
    StartLevel();
    HeroPartyView& party = StartParty(Spot("Arena"));
    // Only the first pair is spelled out, as it settles the type of the whole list.
    for (const auto& [key, name] : {std::pair{"1", "Captain"}, {"2", "Archer"}, {"3", "Mage"}}) {
        InputSimulator::KeyDown(key);
        Step();
        InputSimulator::KeyUp(key);
        // Lets the switch and its cooldown pass before the attack. For the captain, already in
        // play, it is merely a wait.
        StepSeconds(1.1f);
        InputSimulator::KeyDown("Backspace");
        Step();
        InputSimulator::KeyUp("Backspace");
        // Stops shortly after the attack has begun, so that the picture shows the weapon in use.
        StepSeconds(0.22f);
        Screenshot(std::string("World/Attack") + name, Vector2(party.Position()) + Vector2(0.8f, 1.2f), 2.2f);
        // Leaves time for the attack to end before the next hero is called.
        StepSeconds(1);
    }
}

} // namespace
} // namespace Saltwake::World
