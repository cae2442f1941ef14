/*
 * Plays two encounters on the quay of Port Quamir from a fresh landing, checking the model, the
 * world objects and the screen side by side. Both steer the hero by holding "D" or "A" and read
 * the position back from the world, so a walk ends when the hero is there and not after a set
 * time. A key stays down until its release, so the walks let go before they go on. The first test
 * is one chain from the net-mender's mark to the started quest, each step resting on the one
 * before. The second chases a stroller that keeps moving.
 */
#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Dialogs/DialogComponent.h"
#include "World/Game.World/UI/Hud/BubbleComponent.h"
#include "World/Game.World/UI/Hud/BubbleUI.h"
#include "World/Game.World/WorldLevelData.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Play/Town/QuamirStart.h"
#include "tests/Shell/Support/TestSection.h"

namespace Saltwake::Play {
namespace {

using namespace World;

/// A new player in Quamir, who walks the quay to the net-mender and talks with her.
class TownDialogPlay : public GameTest {
protected:
    void SetUp() override { BeginInQuamir(game); }

    // Looked up on each call, so it gives the hero that the level data holds at that moment.
    CharacterView& Hero() { return Deref(Locator::Resolve<WorldLevelData>()->Hero()); }
    float HeroX() { return Hero().View()->Position().x; }
    // Asks about the UI cause alone: true means that no window or dialog holds the hero, not that
    // nothing else does.
    bool HeroObeys() { return !Hero().Controller()->CheckDisabledControlCause(DisableControlCauseEnum::UI); }

    // The side is chosen once, at the start, so this suits a goal that stands still. From 0 to 10
    // it holds "D" until the hero is past 9.5; a hero who is not there within 12 virtual seconds
    // fails the test. Both keys are let go because the choice is not kept, and the last step gives
    // the game a frame without them.
    void WalkTo(float x) {
        InputSimulator::KeyDown(HeroX() < x ? "D" : "A");
        game.WaitUntil("the place", [&] { return std::abs(HeroX() - x) < 0.5f; }, 12);
        InputSimulator::KeyUp("D");
        InputSimulator::KeyUp("A");
        game.Step();
    }

    static SceneObject& Netmender() { return Deref(Deref(Scenes::Find("Quamir")).Find("Netmender")); }
};

TEST_F(TownDialogPlay, TheNetmenderAsksForHelpAndTheHeroTakesOnHerQuest) {
    Trigger& quest = game.GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)["townNets"];
    ASSERT_FALSE(quest.Activated());
    auto& dialog = Deref(Netmender().GetComponent<DialogComponent>());

    // Finds the mark anew at each call, as it is asked twice: it must be on before the talk and
    // off after it.
    const auto marked = [] { return Netmender().Find("Pointer/townNets/Activate")->IsActive(); };
    game.WaitUntil("her pointer's mark", marked, 2);
    // Stops short on her left: 1.2 away with a tolerance of 0.5, so the wait ends with the hero
    // between 0.7 and 1.7 from her.
    WalkTo(Netmender().Position().x - 1.2f);
    game.WaitFor("DialogButton/Button");
    game.Wait(0.4f);
    game.Screenshot("Town/BeforeTalk");
    game.Tap("DialogButton/Button");
    // Nothing is waited for here: the dialog must have begun by the time the tap returns.
    EXPECT_TRUE(dialog.IsStarted());
    EXPECT_FALSE(HeroObeys()) << "the dialog takes the hero's control";
    game.WaitUntilGone("DialogButton/Button");

    // She greets, then asks; the answers wait for the player.
    game.WaitFor("_Answer1/_Button1", 15);
    game.Wait(0.6f);
    EXPECT_FALSE(game.IsShown("MainButtons")) << "the HUD is away for the dialog";
    EXPECT_TRUE(game.IsShown("CameraShutters/_Up"));
    EXPECT_EQ(Netmender().Find("Places/NpcPlace")->ChildCount(), 1) << "her copy is framed";
    EXPECT_EQ(Netmender().Find("Places/HeroPlace")->ChildCount(), 1) << "and the hero's beside her";
    game.Screenshot("Town/NetmenderAsks");
    InputSimulator::KeyDown("A");
    game.Wait(0.3f);
    InputSimulator::KeyUp("A");
    const float standing = HeroX();
    game.Step();
    EXPECT_NEAR(HeroX(), standing, 0.01f) << "the keys do not walk the hero during the dialog";

    game.Tap("_Answer1/_Button1");
    // Asks the dialog itself rather than the screen, since the quest and the hero's control are
    // checked right after it.
    game.WaitUntil("the end of the dialog", [&] { return !dialog.IsStarted(); }, 15);
    EXPECT_TRUE(quest.Activated()) << "taking it on starts the quest";
    EXPECT_TRUE(HeroObeys());
    game.WaitFor("MainButtons");
    game.WaitFor("DialogButton/Button");
    // The place held one copy during the talk, so a count of 0 shows that it was cleared away
    // again.
    EXPECT_EQ(Netmender().Find("Places/NpcPlace")->ChildCount(), 0);
    EXPECT_FALSE(marked()) << "she has nothing more to give until the quay is clear";
    game.Screenshot("Town/AfterTalk");

    // Control is back: the keys walk the hero away again.
    const float before = HeroX();
    // Left leads away from her, as the hero stopped on that side. Covering more than 1 unit in 0.6
    // seconds takes a speed of about 1.7 units a second, so a mere twitch does not pass.
    InputSimulator::KeyDown("A");
    game.Wait(0.6f);
    InputSimulator::KeyUp("A");
    game.Step();
    EXPECT_LT(HeroX(), before - 1);
}

TEST_F(TownDialogPlay, AStrollerHasAWordForAHeroWhoStopsBy) {
    const auto folk = Deref(Scenes::Find("Quamir")).FindComponents<BubbleComponent>();
    ASSERT_FALSE(folk.empty());
    // The bubble component sits on a child object; the parent is the one whose place the hero
    // follows.
    const SceneObject& stroller = Deref(folk.front()->GetSceneObject().Parent());
    // Signed: above zero the stroller is to the right and "D" leads to it, below zero "A" does.
    const auto distance = [&] { return stroller.Position().x - HeroX(); };
    // The stroller walks on, so the hero follows it until it stands beside it.
    game.WaitUntil(
        "the hero beside a stroller",
        [&] {
            // This condition also steers. Each check lets go of both keys and presses the one that
            // leads to the stroller now, so an overshoot corrects itself: at a distance of 3 it
            // holds "D", at -1.5 it turns to "A". Within 1 unit it returns with both keys up.
            InputSimulator::KeyUp("D");
            InputSimulator::KeyUp("A");
            if (std::abs(distance()) < 1.f) return true;
            InputSimulator::KeyDown(distance() > 0 ? "D" : "A");
            return false;
        },
        20);
    InputSimulator::KeyUp("D");
    InputSimulator::KeyUp("A");
    // The same stroller that was followed has to speak; a remark from another one does not count.
    game.WaitUntil("a remark", [&] { return folk.front()->Bubble() != nullptr; }, 2);
    // A step back, for the picture.
    game.PressKey(distance() > 0 ? "A" : "D", 0.2f);
    game.Wait(0.3f);
    game.Screenshot("Town/StrollerRemark");
    EXPECT_NE(game.Find("WorldBubble").GetComponentInChildren<Text>(), nullptr);
}

} // namespace
} // namespace Saltwake::Play
