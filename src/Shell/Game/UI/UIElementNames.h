#pragma once

#include <string>
#include <string_view>

namespace Saltwake::Engine {
class Fields;
}

/// The names by which the tutorial knows buttons and panels. Any number of elements may bear one.
namespace Saltwake::Game::UIElementNames {

inline constexpr std::string_view SlideButtonHide = "SlideButtonHide";
inline constexpr std::string_view PowerAttackButtonHide = "PowerAttackButtonHide";
inline constexpr std::string_view SlideButtonHighlightShow = "SlideButtonHighlightShow";
inline constexpr std::string_view PowerAttackButtonHighlightShow = "PowerAttackButtonHighlightShow";
inline constexpr std::string_view HeroSlot1Hide = "HeroSlot1Hide";
inline constexpr std::string_view HeroSlot2Hide = "HeroSlot2Hide";
inline constexpr std::string_view HeroSlot2HighlightShow = "HeroSlot2HighlightShow";
inline constexpr std::string_view HeroSlotManaHide = "HeroSlotManaHide";
inline constexpr std::string_view AllMainButtonsHide = "AllMainButtonsHide";
inline constexpr std::string_view MainMenuButtonHighlightShow = "MainMenuButtonHighlightShow";
inline constexpr std::string_view QuestsButtonHighlightShow = "QuestsButtonHighlightShow";
inline constexpr std::string_view MainButtonShopButtonHide = "MainButtonShopButtonHide";
inline constexpr std::string_view MainMenuButtonsHide = "MainMenuButtonsHide";
inline constexpr std::string_view MainMenuCreateTeamHighlightShow = "MainMenuCreateTeamHighlightShow";
inline constexpr std::string_view MainMenuShopButtonHide = "MainMenuShopButtonHide";
inline constexpr std::string_view QuestsNotificationsHide = "QuestsNotificationsHide";
inline constexpr std::string_view ConsumablesSlotsHide = "ConsumablesSlotsHide";
inline constexpr std::string_view ConsumablesSlotsHighlightShow = "ConsumablesSlotsHighlightShow";
inline constexpr std::string_view RunAwayButtonHide = "RunAwayButtonHide";
inline constexpr std::string_view AddHero3HighlightShow = "AddHero3HighlightShow";
inline constexpr std::string_view CreatePartyAddButtonHighlightShow = "CreatePartyAddButtonHighlightShow";
inline constexpr std::string_view CreatePartyAirDashHighlightShow = "CreatePartyAirDashHighlightShow";
inline constexpr std::string_view BoilerAddButtonHighlightShow = "BoilerAddButtonHighlightShow";
inline constexpr std::string_view CabinPlusHeroButtonHighlightShow = "CabinPlusHeroButtonHighlightShow";
inline constexpr std::string_view CabinAddWorkerButtonHighlightShow = "CabinAddWorkerButtonHighlightShow";
inline constexpr std::string_view CabinStartJobButtonHighlightShow = "CabinStartJobButtonHighlightShow";
inline constexpr std::string_view ShipMapGoToButtonHighlightShow = "ShipMapGoToButtonHighlightShow";
inline constexpr std::string_view EditorBuildingModeNewBuildingButtonHighlightShow =
    "EditorBuildingModeNewBuildingButtonHighlightShow";
inline constexpr std::string_view NewBuildingNewBuildingButtonHighlightShow =
    "NewBuildingNewBuildingButtonHighlightShow";
inline constexpr std::string_view BuildingApproveButtonHighlightShow = "BuildingApproveButtonHighlightShow";
inline constexpr std::string_view InteractiveObjectsCloseAllButtonsHide =
    "InteractiveObjectsCloseAllButtonsHide";
inline constexpr std::string_view CloseButtonHighlightShow = "CloseButtonHighlightShow";

/// Throws for any other name. Whatever reads one from content calls this, so that a slip fails the content
/// check.
void Require(std::string_view name);

} // namespace Saltwake::Game::UIElementNames

namespace Saltwake::Game {

/// Declares a field of a component that holds one of the UIElementNames. A template that puts any other
/// name there fails to load, and so fails the content check; an empty field names nothing.
struct UIElementNameAttribute {
    static void Optional(Engine::Fields& fields, std::string_view name, std::string& value);
};

} // namespace Saltwake::Game
