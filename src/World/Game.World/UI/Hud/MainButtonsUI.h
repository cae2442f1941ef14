#pragma once

#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/UI/InteractableUIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class CurrentMapPoint;
class MapPoint;
} // namespace Saltwake::Models

namespace Saltwake::World {

class IHudBadge;
class MainMenuUI;
class WorldLevelData;

struct MainButtonsUIView : Component, IView {
    Weak<SceneObject> CharacterButtonGO;
    Weak<SceneObject> InventoryButtonGO;
    Weak<SceneObject> CreateTeamButtonGO;
    Weak<SceneObject> QuestsButtonGO;
    Weak<SceneObject> ShipMapButtonGO;
    Weak<SceneObject> MainMenuButtonGO;
    Weak<SceneObject> ShopButtonGO;

    Weak<SceneObject> CharacterButtonNotification;
    Weak<SceneObject> InventoryButtonNotification;
    Weak<SceneObject> CreateTeamButtonNotification;
    Weak<SceneObject> QuestsButtonNotification;
    Weak<SceneObject> ShipMapButtonNotification;
    Weak<SceneObject> ShopButtonNotification;
    Weak<SceneObject> MainMenuButtonNotification;

    Weak<Button> CharacterButton;
    Weak<Button> InventoryButton;
    Weak<Button> CreateTeamButton;
    Weak<Button> QuestsButton;
    Weak<Button> ShipMapButton;
    Weak<Button> MainMenuButton;
    Weak<Button> ShopButton;

    void Describe(Fields& fields) override;
};

/// Which buttons of the HUD and of the main menu a place allows.
namespace MainButtonsPlace {
/// Neither a location nor an encounter, nor one of their kinds: the big windows open there. True without one.
bool AllowsWindows(const MapPoint* point);
bool IsShip(const MapPoint* point);
} // namespace MainButtonsPlace

/// The HUD's buttons of the big windows and of the main menu, each with its new-content marker. In a location
/// or an encounter only the menu is left, and the sea chart is there only on the ship. They are locked while
/// the hero is busy.
class MainButtonsUI final : public InteractableUIObject<MainButtonsUIView> {
public:
    /// Raised without an argument by the sea-chart buttons; the ship answers it.
    static const std::string& EnterShipMapMode();

    MainButtonsUI() = default;

    Signal<MainButtonsUI&, MainMenuUI&> MainMenuButtonClicked;
    Signal<MainButtonsUI&> QuestsButtonClicked;

    void UpdateButtonsState();
    void UpdateNotifications();
    void EnableButtons(bool enable);
    void OnActivate(bool active);

private:
    void OnInitialize() override;
    void OnShowFinish() override;
    void OnDrop() override;

    void OnHeroCheck();
    void ListenToBadge(IHudBadge* badge);

    void OnCharacterButtonClick();
    void OnInventoryButtonClick();
    void OnCreateTeamButtonClick();
    void OnQuestsButtonClick();
    void OnShipMapButtonClick();
    void OnShopButtonClick();
    void OnMainMenuButtonClick();

    Ref<CurrentMapPoint> _currentMapPoint;
    Ref<WorldLevelData> _worldLevelData;
    bool _canSwitch = false;
    Ref<IHudBadge> _heroButtonBadge;
    Ref<IHudBadge> _questButtonBadge;
    Ref<IHudBadge> _shopButtonBadge;
};

} // namespace Saltwake::World
