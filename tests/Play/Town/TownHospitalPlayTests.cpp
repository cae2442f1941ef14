/*
 * Brings a wounded captain to the hospital on the quay and compares health, gold and the station's
 * own display before and after a tap on its button. The wound is set in the model once the player
 * has loaded but before the landing, so the town opens with it in place. The station is looked up
 * after that, when its scene is there. A second fixture reuses the helpers with a captain of
 * higher level, for whom the same tap costs gold.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/WorldText.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Play/Town/QuamirStart.h"

namespace Saltwake::Play {
namespace {

/// A captain back from a hard fight, on the quay of Port Quamir, where the hospital's lantern hangs.
class TownHospitalPlay : public GameTest {
protected:
    void SetUp() override {
        BeginInQuamir(game, [this] { Captain().SetHealth(30); });
        // Has to follow the landing, which is what brings in the town that holds the object.
        station = Scenes::FindObject("HeroHospital");
    }

    Hero& Captain() { return game.GetPlayer().GetChild<HeroCollection>(BlEntityId::Heroes)["captain"]; }
    float HeroX() { return Deref(Locator::Resolve<World::WorldLevelData>()->Hero()).View()->Position().x; }
    // Reads the switch that drives the lamp's animation, not the picture on the screen.
    bool IsLit() { return Deref(station->Find("Lamp")).GetComponent<Animator>()->GetBool("On"); }
    std::string Clock() { return Deref(station->Find("Clock/Time")).GetComponent<WorldText>()->GetText(); }

    // Remembers its key, so it releases just that one. Walking right to 10, the wait ends once the
    // hero is past 9.4, and the 0.3 seconds after it let the game settle before the button is
    // looked for.
    void WalkTo(float x) {
        const char* key = HeroX() < x ? "D" : "A";
        InputSimulator::KeyDown(key);
        game.WaitUntil("the walk", [&] { return std::abs(HeroX() - x) < 0.6f; }, 12);
        InputSimulator::KeyUp(key);
        game.Wait(0.3f);
    }

    // Set by each fixture's own setup; the tests assert it before they follow it.
    Weak<SceneObject> station;
};

TEST_F(TownHospitalPlay, TheLanternHealsTheWoundedCaptainFreelyWhileSheIsNew) {
    ASSERT_TRUE(station);
    EXPECT_TRUE(IsLit());
    WalkTo(station->Position().x);
    game.WaitFor("Use/Button");
    game.Screenshot("Town/Hospital");
    game.Tap("Use/Button");
    game.Wait(0.5f);
    // Compared with the captain's own maximum, so the check holds whatever that number is; she
    // came in with 30.
    EXPECT_EQ(Captain().Health(), Captain().MaxHealth());
    EXPECT_FALSE(game.IsShown("Use/Button")) << "the button closes after a healing";
    // Healing is free below the fifth level, and free healing starts no wait.
    EXPECT_EQ(game.GetPlayer().GetChild<HeroHospital>(BlEntityId::Hospital).LastMs(), 0);
    EXPECT_TRUE(IsLit());
    EXPECT_EQ(Clock(), "Ready") << "a ready station says so in words";

    // Hurt again, she comes back, and it heals her again.
    Captain().SetHealth(50);
    // The button closed after the first healing, so the hero leaves and approaches anew. With the
    // tolerance of 0.6 the way out ends about 3.4 units from the station.
    WalkTo(station->Position().x - 4);
    WalkTo(station->Position().x);
    game.WaitFor("Use/Button");
    game.Tap("Use/Button");
    game.Wait(0.5f);
    EXPECT_EQ(Captain().Health(), Captain().MaxHealth());
    game.Screenshot("Town/HospitalHealed");
}

/// The same captain grown past the free healing, with a little gold and the Russian texts.
class TownHospitalPaidPlay : public TownHospitalPlay {
protected:
    // Replaces the setup of the base class and does not call it, as that would begin the game a
    // second time.
    void SetUp() override {
        BeginInQuamir(game, [this] {
            game.SwitchLanguage("ru");
            Captain().SetGrade(1);
            Captain().SetExperience(6000);
            Captain().SetHealth(30);
            // Enough for the price of 50 with 20 left over, so a right charge can be told from an
            // emptied purse.
            Gold().Set(70);
        });
        station = Scenes::FindObject("HeroHospital");
    }

    SimpleResource& Gold() {
        return game.GetPlayer().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"];
    }
};

TEST_F(TownHospitalPaidPlay, AHealingThatIsPaidForSaysWhatItTook) {
    ASSERT_TRUE(station);
    // Checks that the experience given in the setup was enough. Below the fifth level the healing
    // would be free, and the checks on the price would fail without showing why.
    ASSERT_GE(Captain().Level(), 5);
    WalkTo(station->Position().x);
    game.WaitFor("Use/Button");
    game.Tap("Use/Button");
    game.WaitFor("ScreenNotification", 2);
    // The whole sentence is compared, price included, so this depends on the switch to Russian in
    // the setup.
    EXPECT_EQ(Deref(game.Find("ScreenNotificationText").GetComponent<Text>()).GetText(),
              "Команда вылечена за 50 золота");
    EXPECT_EQ(Captain().Health(), Captain().MaxHealth());
    EXPECT_EQ(Gold().GetAmount(), 20) << "the price told is the price paid";
    game.Wait(0.3f);
    game.Screenshot("Town/HospitalPaid");
}

} // namespace
} // namespace Saltwake::Play
