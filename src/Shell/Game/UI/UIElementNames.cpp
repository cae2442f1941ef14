/*
 * Holds the list of accepted UI element names and checks names against it. Require is the check
 * itself, and UIElementNameAttribute::Optional applies it to a component's field as that field is
 * loaded, so a wrong name surfaces as an ArgumentError at load time.
 */
#include "Shell/Game/UI/UIElementNames.h"

#include "Base/Errors.h"
#include "Base/Lists.h"
#include "Engine/Scene/Fields.h"

namespace Saltwake::Game::UIElementNames {
namespace {

// A new constant in the header has to be added here as well, or Require rejects it although it
// compiles. Listing the constants instead of repeating their text lets the compiler catch a
// misspelt entry.
constexpr std::string_view All[] = {SlideButtonHide,
                                    PowerAttackButtonHide,
                                    SlideButtonHighlightShow,
                                    PowerAttackButtonHighlightShow,
                                    HeroSlot1Hide,
                                    HeroSlot2Hide,
                                    HeroSlot2HighlightShow,
                                    HeroSlotManaHide,
                                    AllMainButtonsHide,
                                    MainMenuButtonHighlightShow,
                                    QuestsButtonHighlightShow,
                                    MainButtonShopButtonHide,
                                    MainMenuButtonsHide,
                                    MainMenuCreateTeamHighlightShow,
                                    MainMenuShopButtonHide,
                                    QuestsNotificationsHide,
                                    ConsumablesSlotsHide,
                                    ConsumablesSlotsHighlightShow,
                                    RunAwayButtonHide,
                                    AddHero3HighlightShow,
                                    CreatePartyAddButtonHighlightShow,
                                    CreatePartyAirDashHighlightShow,
                                    BoilerAddButtonHighlightShow,
                                    CabinPlusHeroButtonHighlightShow,
                                    CabinAddWorkerButtonHighlightShow,
                                    CabinStartJobButtonHighlightShow,
                                    ShipMapGoToButtonHighlightShow,
                                    EditorBuildingModeNewBuildingButtonHighlightShow,
                                    NewBuildingNewBuildingButtonHighlightShow,
                                    BuildingApproveButtonHighlightShow,
                                    InteractiveObjectsCloseAllButtonsHide,
                                    CloseButtonHighlightShow};

} // namespace

// The spelling must match exactly, including case: "slideButtonHide" throws. So does an empty
// name, which callers that allow one have to let through themselves.
void Require(std::string_view name) {
    if (!Contains(All, name)) throw ArgumentError("unknown UI element name \"" + std::string(name) + '"');
}

} // namespace Saltwake::Game::UIElementNames

namespace Saltwake::Game {

void UIElementNameAttribute::Optional(Engine::Fields& fields, std::string_view name, std::string& value) {
    fields.Optional(name, value);
    // Checked after the field has been read, as value holds the loaded name only from then on.
    // Outside loading nothing is checked, and an empty value is accepted as no name.
    if (fields.IsLoading() && !value.empty()) UIElementNames::Require(value);
}

} // namespace Saltwake::Game
