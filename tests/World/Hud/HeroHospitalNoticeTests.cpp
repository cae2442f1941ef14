#include "Engine/UI/Text.h"
#include "Shell/Game/Localization/Locale.h"
#include "World/Game.World/Level/ZakZakComponents.h"
#include "tests/World/Hud/HudTest.h"
#include "tests/World/Support/ScreenGallery.h"

namespace Saltwake::World {
namespace {

class HeroHospitalNotice : public HudTest, public testing::WithParamInterface<Showing> {};

TEST_P(HeroHospitalNotice, AVisitWhenNobodyIsHurtIsToldInTheNoticeArea) {
    ResizeScreen(GetParam());
    Await(Locale::LoadLocale(GetParam().Language));
    StartHud();
    EXPECT_FALSE(ZakZak::Heal());
    Step();
    EXPECT_EQ(Deref(Node("ScreenNotificationText").GetComponent<Text>()).GetText(),
              Locale::GetString("Inventory_Notification_Healing"));
    StepSeconds(0.5f);
    SaveGalleryPicture("Hud", "HospitalNobodyHurt", GetParam());
    ExpectFitsTheScreen("HospitalNobodyHurt", GetParam(), Node("WorldCanvas"));
}

INSTANTIATE_TEST_SUITE_P(Showings, HeroHospitalNotice, testing::ValuesIn(StandardShowings()), ShowingName);

} // namespace
} // namespace Saltwake::World
