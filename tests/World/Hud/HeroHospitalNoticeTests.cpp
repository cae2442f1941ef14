/*
 * Checks what the hospital tells the player through the HUD, once for a visit with nobody hurt and
 * once for a paid healing. Both tests run for each standard showing: they set the screen size and
 * language, start the HUD, call ZakZak::Heal, and compare the notice, the error sound and the fit
 * on the screen.
 */
#include "Engine/UI/Text.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "World/Game.World/Level/ZakZakComponents.h"
#include "tests/Shell/Support/PooledSounds.h"
#include "tests/World/Hud/HudTest.h"
#include "tests/World/Support/ScreenGallery.h"

namespace Saltwake::World {
namespace {

class HeroHospitalNotice : public HudTest, public testing::WithParamInterface<Showing> {};

TEST_P(HeroHospitalNotice, AVisitWhenNobodyIsHurtIsToldInTheNoticeArea) {
    ResizeScreen(GetParam());
    // The language is in place before the HUD starts, and the expected text comes from the same
    // locale, so the comparison holds for whichever language is shown.
    Await(Locale::LoadLocale(GetParam().Language));
    StartHud();
    EXPECT_FALSE(ZakZak::Heal());
    Step();
    EXPECT_EQ(Deref(Node("ScreenNotificationText").GetComponent<Text>()).GetText(),
              Locale::GetString("Inventory_Notification_Healing"));
    EXPECT_TRUE(Game::IsAPooledSoundPlaying("sfx_ui_error")) << "a healing refused is heard as a refusal";
    // The notice gets half a second on screen before the picture is taken and its fit is measured.
    StepSeconds(0.5f);
    SaveGalleryPicture("Hud", "HospitalNobodyHurt", GetParam());
    ExpectFitsTheScreen("HospitalNobodyHurt", GetParam(), Node("WorldCanvas"));
}

TEST_P(HeroHospitalNotice, APaidHealingTellsTheGoldThatItTook) {
    ResizeScreen(GetParam());
    Await(Locale::LoadLocale(GetParam().Language));
    // A captain past the free healing, hurt, with the price and a little over.
    StartPlayer("{}", R"({"heroes": {"captain": {"status": 1, "g": 1, "exp": 6000, "h": 20}},
                          "simple-resources": {"gold": {"amount": 60}}})");
    StartHud();
    EXPECT_TRUE(ZakZak::Heal());
    Step();
    // The notice names the price and not what is left: 50 of the 60 gold.
    EXPECT_EQ(Deref(Node("ScreenNotificationText").GetComponent<Text>()).GetText(),
              StringUtil::FormatString(Locale::GetString("Hospital_PaidGold"), 50));
    EXPECT_FALSE(Game::IsAPooledSoundPlaying("sfx_ui_error")) << "a healing done is no refusal";
    StepSeconds(0.5f);
    SaveGalleryPicture("Hud", "HospitalPaid", GetParam());
    ExpectFitsTheScreen("HospitalPaid", GetParam(), Node("WorldCanvas"));
}

INSTANTIATE_TEST_SUITE_P(Showings, HeroHospitalNotice, testing::ValuesIn(StandardShowings()), ShowingName);

} // namespace
} // namespace Saltwake::World
