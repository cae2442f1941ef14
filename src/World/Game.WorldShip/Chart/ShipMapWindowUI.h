#pragma once

#include "Base/OrderedMap.h"
#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Shell/Game/UI/InteractableUIObject.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.WorldShip/Chart/ChartMarkers.h"
#include "World/Game.WorldShip/Chart/LandPopupUI.h"
#include "World/Game.WorldShip/MapTileViewDescription.h"

#include <sstream>

namespace Saltwake::Engine {
class AudioClip;
class Button;
class Image;
class SpriteAtlas;
class Text;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class Boiler;
class Inventory;
class MapPoint;
struct MapTileDescription;
class Traveling;
} // namespace Saltwake::Models
namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::WorldShip {

class MapPointInfoPanelUI;

using MapTiles = std::unordered_map<int, MapTileDescription*>;
using LocationQuests = OrderedMap<Ref<MapPoint>, QuestSet>;

struct ShipMapWindowUIView : Component, IView {
    Weak<SceneObject> InfoIslandContainer;
    Weak<SceneObject> InfoIsland;
    Weak<SceneObject> LockedWaterContainer;
    Weak<SceneObject> QuestTrackingNavigation;
    Weak<SceneObject> WorldLevelPanel;
    Weak<SceneObject> FullInventoryNotification;
    Weak<SceneObject> BlockNotification;
    Weak<SceneObject> ObstacleNotification;
    Weak<SceneObject> TutorialNotification;
    Weak<SceneObject> BoilerPanel;
    Weak<Button> GoButton;
    Weak<Button> CloseButton;
    Weak<Engine::Text> Coords;
    Weak<Engine::Text> BoilerTimer;
    Weak<Image> BoilerProgress;
    Ref<AudioClip> TickSound;

    void Describe(Fields& fields) override;
};

/// The screen over the sea chart: where the cross-hair stands, the boiler's fuel, what keeps the ship out of
/// the water under it, short notices, and the information of the point under it. It moves nothing itself:
/// a go asks the chart through `StartTraveling`.
class ShipMapWindowUI final : public CanvasInteractableUIObject<ShipMapWindowUIView> {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/ShipMap/ShipMapWindow"};
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";

    /// The chart cell and the coordinates shown, in tenths of a cell, for a chart position.
    static std::string CoordsText(float x, float y);

    ShipMapWindowUI(Traveling& traveling, const MapTiles& mapTiles, const LocationQuests& locationQuests,
                    bool isWarpMode);

    Signal<> StartTraveling;
    Signal<> MapInteractionsBlocked;
    Signal<> MapInteractionsUnblocked;
    Signal<ShipMapWindowUI&> GoToButtonClicked;
    Signal<ShipMapWindowUI&> BackButtonClicked;

    /// The screen rectangle of the information panel's body; empty before the panel is made.
    const std::optional<Bounds>& InfoPanelRect() const { return _infoPanelRect; }

    void SetCoords(float x, float y);
    void ShowMapPointInfo(MapPoint& mapPoint, bool forceShow);
    void HideMapPointInfo();
    void Block();
    void ShowTutorialNotification();
    void ShowOverloadNotification();
    void UpdateTileInfo() {}

    MapPointInfoPanelUI* InfoPanel() const { return _mapPointInfoPanel.Get(); }
    LandPopupUIBase* LandPopup() const { return _landInfoUI.Get(); }

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnGo();
    void OnGoTo();
    void OnClose();
    void OnMovingBlocked(const CoreParams&);
    void UpdateBoiler();
    void OnTick();
    void OnTileChange(MapTileDescription* tile);
    void CloseLandPopup();
    static void Replay(const Weak<SceneObject>& notice);

    Ref<Traveling> _traveling;
    const MapTiles& _mapTiles;
    const LocationQuests& _locationQuests;
    bool _isWarpMode;
    std::optional<Bounds> _infoPanelRect;
    std::unordered_map<const MapTileDescription*, const MapTileViewDescription*> _tilesViews;
    MapTileDescription* _currentMapTile = nullptr;
    int _previousCellX = -1;
    int _previousCellY = -1;
    Ref<LandPopupUIBase> _landInfoUI;
    int _cursorX = 0;
    int _cursorY = 0;
    Ref<MapPointInfoPanelUI> _mapPointInfoPanel;
    Ref<SpriteAtlas> _atlas;
    int _previousCoordX = 0;
    int _previousCoordY = 0;
    Ref<Inventory> _inventory;
    Ref<Boiler> _boiler;
};

} // namespace Saltwake::WorldShip
