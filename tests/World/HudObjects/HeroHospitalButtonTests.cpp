/*
 * Walks the current hero up to the level's hospital, taps the heal button that the HUD row then
 * offers, and checks health, gold, cooldown and outline glow. The fixture opens the row and leaves
 * the hero away from the post, so a test has to call Approach before it looks for a button. The
 * second test opens the whole world screen first and then a new row, because it reads the refusal
 * from that screen's notifications part.
 */
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/VisualEffects/Outline/GaussianStrokeComponent.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectsUI.h"
#include "World/Game.World/Level/ZakZakComponents.h"
#include "World/Game.World/Level/ZakZakInteractiveObject.h"
#include "World/Game.World/UI/Hud/HudNotificationsUI.h"
#include "tests/World/HudObjects/HudObjectsTest.h"

namespace Saltwake::World {
namespace {

/// The proving level's hospital, which always asks its price, and the HUD's row of action buttons.
struct HeroHospitalButton : HudObjectsTest {
    HeroHospitalButton() {
        StartHud(R"({"hospital": {"free": {"type": "false"}}})");
        GetPlayer().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"].Set(500);
        Row = Open<InteractiveObjectsUI>();
        Station = Deref(Scenes::FindObject("HeroHospital")).GetComponent<ZakZakInteractiveObject>();
        MoveHero({4, 0, 0});
        Step();
    }

    InteractiveObjectButtonUIBase* Button() const { return Row->FindButton(*Station); }
    // Reads the alpha of the blur colour on the "Body" outline as brightness: 0 is dark, and the
    // first test wants more than 0.75 beside the post.
    float Glow() const {
        return Deref(Station->GetSceneObject().Find("Body")->GetComponent<GaussianStrokeComponent>())
            .BlurColor.a;
    }

    void Approach() {
        MoveHero(Station->GetSceneObject().Position());
        // The move itself steps no frame, so the row and the glow get 0.2 seconds to react before
        // a test reads them.
        StepSeconds(0.2f);
    }
    void Leave() {
        MoveHero({4, 0, 0});
        StepSeconds(0.2f);
    }

    Ref<InteractiveObjectsUI> Row;
    Weak<ZakZakInteractiveObject> Station;
};

TEST_F(HeroHospitalButton, HealsTheWoundedOnceAndWaitsForItsCooldown) {
    ASSERT_TRUE(Station);
    Hero& hero = CurrentHero();
    EXPECT_EQ(Glow(), 0) << "the post is dark while the hero is far";
    Approach();
    ASSERT_TRUE(Button());
    EXPECT_TRUE(Shows(Button()->GetSceneObject(), Locale::GetString("IO_Heal")));
    EXPECT_GT(Glow(), 0.75f) << "and glows in full beside it";
    Inspect("HeroHospital");

    Tap(Button()->GetSceneObject());
    EXPECT_TRUE(Button()) << "nobody needed healing, so the button stays";
    // LastMs stays 0 until a heal goes through, so 0 here means that the tap on a healthy hero did
    // not count as a visit.
    EXPECT_EQ(ZakZak::Hospital().LastMs(), 0);

    hero.SetHealth(hero.MaxHealth() / 2);
    StepSeconds(1.1f);
    Tap(Button()->GetSceneObject());
    StepSeconds(0.5f);
    EXPECT_EQ(hero.Health(), hero.MaxHealth());
    EXPECT_GT(ZakZak::Hospital().LastMs(), 0);
    EXPECT_FALSE(Button() && Button()->GetSceneObject().IsActiveInHierarchy()) << "the button went";

    // Going away and coming back makes the hero arrive afresh, so a missing button is due to the
    // cooldown that the heal has just started.
    Leave();
    Approach();
    EXPECT_FALSE(Button()) << "no button before the cooldown has passed";
}

TEST_F(HeroHospitalButton, APartyShortOfGoldIsToldSoAndPaysNothing) {
    OpenWorldScreen();
    const SceneObject& notices =
        ScreenPart<HudNotificationsUI>(WorldScreenTypes::HudNotification).GetSceneObject();
    // Button() searches whatever Row holds, so Row has to point at the row opened on top of the
    // world screen before the hero approaches.
    Row = Open<InteractiveObjectsUI>();
    ASSERT_TRUE(Station);
    SimpleResource& gold =
        GetPlayer().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)["gold"];
    // Replaces the 500 from the fixture with too little for one heal; the exact 10 must still be
    // there after the refused tap.
    gold.Set(10);
    Hero& hero = CurrentHero();
    const int wounded = hero.MaxHealth() / 2;
    hero.SetHealth(wounded);
    Approach();
    ASSERT_TRUE(Button());

    Tap(Button()->GetSceneObject());
    Step();
    EXPECT_TRUE(Shows(notices, Locale::GetString("Resource_gold_Short")));
    EXPECT_EQ(gold.GetAmount(), 10);
    EXPECT_EQ(hero.Health(), wounded);
    EXPECT_EQ(ZakZak::Hospital().LastMs(), 0) << "a refused visit starts no cooldown";
    EXPECT_TRUE(Button()) << "the button stays for when the gold is there";
}

} // namespace
} // namespace Saltwake::World
