/*
 * Plays the heroes through simulated keys and gamepad controls and checks the states, positions
 * and stamina that result. Each test starts the level and a party at a named spot, then alternates
 * input with simulated time, since input shows its effect only as frames are stepped. Who is in
 * control is read anew through HeroControl and HeroView after each switch, while references taken
 * earlier keep pointing to the former hero. Several tests rely on that to compare the two.
 */
#include "Engine/Input/InputSimulator.h"
#include "Engine/Input/VirtualControl.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroStateNames.h"
#include "World/Game.World/Characters/Player/FsmStates/JumpState.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

namespace S = HeroStateNames;

struct HeroPlay : WorldTest {};

TEST_F(HeroPlay, TheCaptainRunsAndJumps) {
    StartLevel();
    StartParty(Spot("Start"));
    EXPECT_TRUE(IsIn(S::Idle));
    const float x = HeroView().View()->Position().x;
    InputSimulator::KeyDown("D");
    StepSeconds(0.3f);
    EXPECT_TRUE(IsIn(S::Run));
    InputSimulator::KeyUp("D");
    // Half a second without the key, enough for the run to die down to Idle before the jump.
    StepSeconds(0.5f);
    EXPECT_GT(HeroView().View()->Position().x, x + 1);
    EXPECT_TRUE(IsIn(S::Idle));
    Hold("Space", 0.1f);
    EXPECT_TRUE(IsIn(S::Jump));
    StepSeconds(1.5f);
    EXPECT_TRUE(IsIn(S::Idle));
}

TEST_F(HeroPlay, TheGamepadDrivesTheHeroAsBound) {
    StartPlayer("{}", R"({"heroes": {"archer": {"status": 1}},
        "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", ""]}}})");
    StartLevel();
    StartParty(Spot("Start"));
    const float x = HeroView().View()->Position().x;
    // Presses a button for the given number of frames, one by default, and steps once more after
    // the release so that the game sees the button up before the next tap.
    const auto tap = [&](std::string_view button, int frames = 1) {
        VirtualControl control(button);
        control.Press();
        Step(frames);
        control.Release();
        Step();
    };
    {
        // The stick exists only within this block, so the distance is measured after it has gone.
        VirtualControl stick("Gamepad/LeftStick");
        stick.SetVector({1, 0});
        StepSeconds(0.4f);
        EXPECT_TRUE(IsIn(S::Run));
    }
    StepSeconds(0.4f);
    EXPECT_GT(HeroView().View()->Position().x, x + 1);

    tap("Gamepad/South");
    EXPECT_TRUE(IsIn(S::Jump));
    StepSeconds(1.5f);
    tap("Gamepad/West");
    EXPECT_TRUE(IsIn(S::MeleeAttack));
    StepSeconds(1);
    tap("Gamepad/East", 30);
    // The block may still be up or may just have ended after 30 held frames and one more, so both
    // the previous and the current state are accepted.
    EXPECT_TRUE(HeroControl().GetFsm().Previous()->StateNameHash() == S::ShieldBlock || IsIn(S::ShieldBlock));
    StepSeconds(1);
    Hero& captain = HeroControl().GetHero();
    // Fills up the mana, so that the skill is not refused for want of it.
    captain.ChangeMana(1000);
    tap("Gamepad/North");
    EXPECT_TRUE(IsIn(S::Skill));
    StepSeconds(2);
    tap("Gamepad/DPad/Up");
    EXPECT_NE(&HeroControl().GetHero(), &captain) << "the second hero took over";
}

TEST_F(HeroPlay, SwitchingHeroesHandsTheControlsOverAndKeepsARunGoing) {
    StartPlayer("{}", R"({"heroes": {"archer": {"status": 1}},
        "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", ""]}}})");
    StartLevel();
    StartParty(Spot("Start"));
    // Kept across the switches: each hero has a controller of its own, and the end of the test
    // compares the two.
    HeroController& captain = HeroControl();
    InputSimulator::KeyDown("D");
    StepSeconds(0.3f);
    Hold("2");
    HeroController& archer = HeroControl();
    ASSERT_NE(&archer, &captain);
    // Measured after the switch, so the distance gained belongs to the new hero alone. "D" has
    // been down since before it.
    const float x = HeroView().View()->Position().x;
    StepSeconds(0.5f);
    EXPECT_TRUE(IsIn(S::Run)) << "the key still held moves the new hero";
    EXPECT_GT(HeroView().View()->Position().x, x + 1);
    InputSimulator::KeyUp("D");
    Step();

    StepSeconds(HeroPartyView::SelectCooldownTime);
    Hold("1");
    ASSERT_EQ(&HeroControl(), &captain);
    InputSimulator::KeyDown("A");
    StepSeconds(0.3f);
    InputSimulator::KeyUp("A");
    // No step runs after "A" is released, so the captain's vector still shows the move to the
    // left, while the archer's must be exactly zero.
    EXPECT_LT(captain.MoveVector.x, 0);
    EXPECT_EQ(archer.MoveVector, Vector2()) << "only the hero under control hears the keys";
}

TEST_F(HeroPlay, AHeroWhoDiesAnywhereHandsTheControlsToTheNext) {
    StartPlayer("{}", R"({"heroes": {"archer": {"status": 1}},
        "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", ""]}}})");
    StartLevel();
    StartParty(Spot("Start"));
    Hero& captain = HeroControl().GetHero();
    // For each place, the key that brings the captain into the state in which he is to die.
    const struct {
        const char* spot;
        const char* key;
        int state;
    } places[] = {{"Start", "D", S::Run}, {"Ladder", "W", S::Ladder}, {"Pool", "D", S::Swim}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.spot);
        // Skipped in the first round, when the captain already leads. Later rounds begin with the
        // next hero in control, so the captain is healed and, once the cooldown is over, called
        // back.
        if (&HeroControl().GetHero() != &captain) {
            captain.ChangeHealth(100000);
            StepSeconds(HeroPartyView::SelectCooldownTime);
            Hold("1");
            ASSERT_EQ(&HeroControl().GetHero(), &captain);
        }
        Level().HeroParty->Teleport(Spot(place.spot), nullptr, true);
        StepSeconds(0.3f);
        InputSimulator::KeyDown(place.key);
        StepSeconds(1);
        ASSERT_TRUE(IsIn(place.state));
        // Dies with the key still down, in the middle of the move, which is the case in which
        // control could get lost.
        captain.ChangeHealth(-100000);
        InputSimulator::KeyUp(place.key);
        StepSeconds(4);
        ASSERT_NE(&HeroControl().GetHero(), &captain);
        EXPECT_FALSE(HeroControl().DisableControl());
        // Takes the new hero to flat ground, so that the same run to the right is possible whether
        // the death was on land, on the ladder or in the pool.
        Level().HeroParty->Teleport(Spot("Start"), nullptr, true);
        StepSeconds(0.3f);
        const float x = HeroView().View()->Position().x;
        Hold("D", 0.5f);
        EXPECT_GT(HeroView().View()->Position().x, x + 1) << "the next hero runs under the player's control";
    }
}

TEST_F(HeroPlay, TheMageSoarsWhileTheJumpIsHeldAndTheStaminaLastsAndThenRestsForASecond) {
    StartPlayer("{}", R"({"heroes": {"mage": {"status": 1}},
        "hero-parties": {"0": {"set": ["heroes.mage", "", ""]}}})");
    StartLevel();
    StartParty(Spot("Arena"));
    CurrentHeroParty& party = Level().HeroParty->CurrentParty();
    // The cast gives null in any state but the jump, so this turns false on landing as well as
    // when the soaring stops.
    const auto soaring = [&] {
        const auto* jump = As<JumpState>(HeroControl().GetFsm().Current());
        return jump && jump->Soaring();
    };

    InputSimulator::KeyDown("Space");
    StepUntil(soaring, 2);
    // Six frames for the fall to settle at its soaring speed before it is measured.
    Step(6);
    EXPECT_NEAR(HeroControl().Velocity.y, -2, 0.01f) << "the mage's soaring speed";
    const float stamina = party.Stamina();
    StepSeconds(0.25f);
    // A quarter of a second at 22 a second uses 5.5 stamina; a difference of 1 is allowed.
    EXPECT_NEAR(party.Stamina(), stamina - 22 * 0.25f, 1) << "22 a second";

    // Takes away exactly what is left, bringing the stamina to zero with the jump key still down.
    party.ChangeStamina(-party.Stamina(), true);
    Step(2);
    EXPECT_FALSE(soaring()) << "out of stamina";
    party.ChangeStamina(100, false);
    float rested = 0;
    // Ends when the mage soars again, leaves the jump, reaches the ground or two seconds have
    // passed. Only landing within one second meets both expectations below, so the whole rest of
    // the fall lies inside the pause.
    while (!soaring() && IsIn(S::Jump) && !HeroControl().IsOnGround && rested < 2) {
        Step();
        rested += FrameTime;
    }
    EXPECT_FALSE(soaring()) << "not again within the second, although the stamina is back";
    EXPECT_LT(rested, 1) << "down on the ground before the second was over";
    InputSimulator::KeyUp("Space");
    StepSeconds(2);
    EXPECT_TRUE(IsIn(S::Idle));
}

} // namespace
} // namespace Saltwake::World
