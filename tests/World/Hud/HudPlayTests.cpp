/*
 * Plays the hero through simulated touch and mouse input and judges the outcome by the hero's
 * state and the x position of its view. The tests share one rhythm: send input, step frames so
 * that the game can take it up, then assert. The stick is worked by a press followed by a drag,
 * the buttons by a press at their centre. The last test holds a drag while the common UI is
 * switched off and on, to see who has control.
 */
#include "Engine/Input/InputSimulator.h"
#include "Engine/UI/Button.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroStateNames.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "tests/World/Hud/HudTest.h"

namespace Saltwake::World {
namespace {

namespace S = HeroStateNames;

struct HudPlay : HudTest {
    float HeroX() const { return HeroView().View()->Position().x; }
    bool MenuIsInteractable() {
        return Deref(Node("MainMenuButton").GetComponent<Button>()).IsInteractable();
    }
};

TEST_F(HudPlay, TheHeroIsPlayedByTouchAloneOneFingerOnTheStickAndOneOnTheButtons) {
    StartHud(true, /*withParty=*/true);
    const float start = HeroX();

    const Vector2 thumb{240, 200};
    InputSimulator::TouchDown(0, thumb);
    Step();
    // The drag from the point of the press steers: 70 to the right must raise the hero's x.
    InputSimulator::TouchMove(0, thumb + Vector2{70, 0});
    StepSeconds(0.4f);
    EXPECT_TRUE(IsIn(S::Run));
    EXPECT_GT(HeroX(), start + 0.5f);

    const Vector2 jump = Middle("JumpButton");
    // Finger 1, because finger 0 is still down on the stick and has to keep steering.
    InputSimulator::TouchDown(1, jump);
    StepSeconds(0.15f);
    InputSimulator::TouchUp(1, jump);
    Step();
    EXPECT_TRUE(IsIn(S::Jump));
    EXPECT_FALSE(MenuIsInteractable()) << "the big windows wait while the hero is busy";
    // Measured once the jump has begun, so the run-up cannot pass for movement in the air.
    const float inTheAir = HeroX();
    StepSeconds(0.3f);
    EXPECT_GT(HeroX(), inTheAir) << "the thumb still steers in the air";
    Screenshot("Hud_PlayByTouch");

    InputSimulator::TouchUp(0, thumb + Vector2{70, 0});
    // Long enough for the hero to land and come to rest; the menu button is expected back only
    // then.
    StepSeconds(1.5f);
    EXPECT_TRUE(IsIn(S::Idle));
    EXPECT_TRUE(MenuIsInteractable());

    const Vector2 attack = Middle("AttackButton");
    InputSimulator::TouchDown(1, attack);
    Step(3);
    EXPECT_TRUE(IsIn(S::MeleeAttack) || IsIn(S::RangeAttack));
    InputSimulator::TouchUp(1, attack);
    StepSeconds(1.5f);
}

TEST_F(HudPlay, TheMouseStandsInForAFinger) {
    StartHud(true, /*withParty=*/true);
    const float start = HeroX();
    const Vector2 thumb{300, 220};
    InputSimulator::MouseDown(thumb);
    Step();
    InputSimulator::MouseMove(thumb + Vector2{-70, 0});
    StepSeconds(0.4f);
    EXPECT_TRUE(IsIn(S::Run));
    EXPECT_LT(HeroX(), start - 0.5f);
    InputSimulator::MouseUp(thumb + Vector2{-70, 0});
    StepSeconds(0.5f);
    EXPECT_TRUE(IsIn(S::Idle));

    const Vector2 jump = Middle("JumpButton");
    // The mouse was released at the stick, so it has to travel to the button before it presses.
    InputSimulator::MouseMove(jump);
    InputSimulator::MouseDown(jump);
    StepSeconds(0.15f);
    InputSimulator::MouseUp(jump);
    Step();
    EXPECT_TRUE(IsIn(S::Jump));
    StepSeconds(1.5f);
}

TEST_F(HudPlay, TwoCoveringWindowsGiveTheControlBackOnlyWhenBothHaveGone) {
    StartHud(true, /*withParty=*/true);
    const Vector2 thumb{240, 200};
    InputSimulator::TouchDown(0, thumb);
    Step();
    InputSimulator::TouchMove(0, thumb + Vector2{70, 0});
    StepSeconds(0.3f);
    ASSERT_TRUE(IsIn(S::Run));

    UIActivityController::ActivateCommonUI(false);
    UIActivityController::ActivateCommonUI(false);
    // Finger 0 is still held at +70 here, so the zero vector can only come from the switched-off
    // UI.
    EXPECT_EQ(HeroControl().MoveVector, Vector2{}) << "it does not walk on to the last push";
    StepSeconds(0.5f);
    const float stopped = HeroX();
    StepSeconds(0.3f);
    EXPECT_NEAR(HeroX(), stopped, 0.01f);

    UIActivityController::ActivateCommonUI(true);
    // A new position, 75 instead of 70, gives the stick a fresh move to react to if control had
    // come back too early.
    InputSimulator::TouchMove(0, thumb + Vector2{75, 0});
    StepSeconds(0.3f);
    EXPECT_NEAR(HeroX(), stopped, 0.01f) << "one window is still open";

    UIActivityController::ActivateCommonUI(true);
    // The finger was never lifted, so a further move is enough to set the hero running again.
    InputSimulator::TouchMove(0, thumb + Vector2{70, 0});
    StepSeconds(0.4f);
    EXPECT_GT(HeroX(), stopped + 0.3f);
    InputSimulator::TouchUp(0, thumb + Vector2{70, 0});
    StepSeconds(0.5f);
}

} // namespace
} // namespace Saltwake::World
