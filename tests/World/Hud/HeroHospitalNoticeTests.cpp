#include "Engine/UI/Text.h"
#include "Shell/Game/Localization/Locale.h"
#include "World/Game.World/Level/ZakZakComponents.h"
#include "tests/World/Hud/HudTest.h"

namespace Saltwake::World {
namespace {

using HeroHospitalNotice = HudTest;

TEST_F(HeroHospitalNotice, AVisitWhenNobodyIsHurtIsToldInTheNoticeArea) {
    StartHud();
    EXPECT_FALSE(ZakZak::Heal());
    Step();
    EXPECT_EQ(Deref(Node("ScreenNotificationText").GetComponent<Text>()).GetText(),
              Locale::GetString("Inventory_Notification_Healing"));
}

} // namespace
} // namespace Saltwake::World
