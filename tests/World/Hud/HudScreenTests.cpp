/*
 * Takes the HUD through four situations, calm, fight, menu and settings, for each screen and
 * language it is given. Each situation is set up through the models, the HUD parts or taps, then
 * captured and checked for fitting the screen. The situations build on each other within one HUD,
 * so their order matters.
 */
#include "Engine/Platform/Window.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Localization/Locale.h"
#include "World/Game.World/Characters/Player/FsmStates/WallState.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Hud/ResourcesUI.h"
#include "World/Game.World/UI/Hud/StaminaMeterUI.h"
#include "tests/World/Hud/HudTest.h"
#include "tests/World/Support/ScreenGallery.h"

namespace Saltwake::World {
namespace {

class HudScreens : public HudTest, public testing::WithParamInterface<Showing> {
protected:
    void Inspect(std::string_view page) {
        Step(2);
        Screenshot(fmt::format("Hud_{}_{}", page, NameOf(GetParam())));
        ExpectFitsTheScreen(page, GetParam(), Node("WorldCanvas"));
    }
};

TEST_P(HudScreens, EveryPartFitsTheScreenInBothLanguages) {
    ResizeScreen(GetParam());
    // The language is loaded before the player and the HUD exist, so their texts are made in it
    // from the start.
    Await(Locale::LoadLocale(GetParam().Language));
    StartPlayer("{}", R"({"current-map-point": {"current": "map-points.smugglers"}})");
    Player& player = GetPlayer();
    auto& party = player.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    Hero& captain = Deref(party.CurrentHero());
    auto& potion = CastTo<UseItem>(PathUtil::GetModel<IModel>(player, "items.healthPotion").GetChild("1"));
    // Equipped before the HUD starts; the later tap on Slot1 uses this potion.
    party.Current().GetSlot(0).EquipItem(potion);
    StartHud();
    Inspect("Calm");

    // A fight: short of breath, half the mana for the power attack, a potion cooling, loot, and a blow.
    party.ChangeStamina(-60, true);
    captain.ChangeMana(Deref(EquipmentUtil::FindMagic(captain)).Description().ManaCost / 2);
    Part<StaminaMeterUI>(WorldScreenTypes::Stamina)
        .UpdatePosition(Spot("Start") + Vector3{0, HeroPartyView::StaminaMeterHeight, 0});
    // The first of two blows. From 300 health this one leaves 200, and the second, four fifths of
    // the rest, leaves 40.
    captain.ChangeHealth(-captain.Health() / 3);
    Tap("Slot1");
    for (const char* item : {"pearl", "wood", "healthPotion"}) {
        Part<ResourcesUI>(WorldScreenTypes::Resources)
            .AddReward(*RewardFactory::Create(RawNode(JsonObject{{"type", "item"},
                                                                 {"path", fmt::format("items.{}", item)},
                                                                 {"amount", 3}}),
                                              player),
                       false, nullptr);
    }
    GEvent::Call(WallState::WallNotAvailable);
    StepSeconds(1.2f);
    // Struck after the long wait, so the picture is taken shortly after the blow while the loot
    // has already had 1.2 seconds to appear.
    captain.ChangeHealth(-(captain.Health() * 4 / 5));
    StepSeconds(0.2f);
    Inspect("Fight");

    Tap("MainMenuButton");
    StepSeconds(0.5f);
    Inspect("Menu");

    // The settings button is reached through the menu opened above, so this step cannot come
    // first.
    Tap("SettingsButton");
    StepSeconds(0.5f);
    Inspect("Settings");
}

// One run per standard showing; the showing's name goes into the screenshot's file name and keeps
// the runs' pictures apart.
INSTANTIATE_TEST_SUITE_P(Screens, HudScreens, testing::ValuesIn(StandardShowings()), ShowingName);

} // namespace
} // namespace Saltwake::World
