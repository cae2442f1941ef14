/*
 * Drives the chart window between the map that owns the cross-hair and the signals that ask for a
 * voyage. The map pushes positions in through SetCoords, which only stores the cell and shows the
 * coordinates; OnTick later compares that cell with the last one and opens or closes the
 * locked-water popup. A press to go passes the cargo check in OnGo before StartTraveling is
 * raised. The point information panel is made on first use, then reused, and its clicks are passed
 * on as this window's own signals.
 */
#include "World/Game.WorldShip/Chart/ShipMapWindowUI.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/Ship/ShipGradeInfo.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.WorldShip/Chart/MapPointInfoPanelUI.h"

namespace Saltwake::WorldShip {

void ShipMapWindowUIView::Describe(Fields& fields) {
    fields.Optional("InfoIslandContainer", InfoIslandContainer);
    fields.Required("InfoIsland", InfoIsland);
    fields.Required("LockedWaterContainer", LockedWaterContainer);
    fields.Optional("QuestTrackingNavigation", QuestTrackingNavigation);
    fields.Optional("WorldLevelPanel", WorldLevelPanel);
    fields.Required("FullInventoryNotification", FullInventoryNotification);
    fields.Required("BlockNotification", BlockNotification);
    fields.Required("ObstacleNotification", ObstacleNotification);
    fields.Required("TutorialNotification", TutorialNotification);
    fields.Required("BoilerPanel", BoilerPanel);
    fields.Required("GoButton", GoButton);
    fields.Required("CloseButton", CloseButton);
    fields.Required("Coords", Coords);
    fields.Required("BoilerTimer", BoilerTimer);
    fields.Required("BoilerProgress", BoilerProgress);
    fields.Required("TickSound", TickSound);
}

// The casts cut toward zero rather than round: x = 12.37 gives 123.7 and shows as 123.
std::string ShipMapWindowUI::CoordsText(float x, float y) {
    return fmt::format("X: {} Y: {}", static_cast<int>(x * 10), static_cast<int>(y * 10));
}

ShipMapWindowUI::ShipMapWindowUI(Traveling& traveling, const MapTiles& mapTiles,
                                 const LocationQuests& locationQuests, bool isWarpMode)
    : _traveling(&traveling), _mapTiles(mapTiles), _locationQuests(locationQuests), _isWarpMode(isWarpMode) {}

void ShipMapWindowUI::OnInitialize() {
    CanvasInteractableUIObject::OnInitialize();
    const ShipMapWindowUIView& view = View();
    // Land popups are created inside this container, so whatever the prefab holds there is cleared
    // first.
    view.LockedWaterContainer->DestroyChildren();
    OnClick(view.GoButton.Get(), {this, &ShipMapWindowUI::OnGo});
    OnClick(view.CloseButton.Get(), {this, &ShipMapWindowUI::OnClose});

    IContext& context = *GlobalState::Context();
    _inventory = &context.GetChild<Inventory>(BlEntityId::Inventory);
    _atlas = AssetManager::GetAsset<SpriteAtlas>(UIAtlas);
    BLFrameworkExtensions::Bind(
        _traveling->Attach(_traveling->Categories().MovingBlocked, this, &ShipMapWindowUI::OnMovingBlocked),
        this);
    _boiler = &_traveling->GetBoiler();
    // The key is the address of the description, so the lookup in OnTileChange works only for
    // tiles in _mapTiles that point to these same objects.
    for (IDescription& tile : context.GetDataSources().GetChild("map-tiles").GetSortedCollection())
        _tilesViews[&CastTo<MapTileDescription>(tile)] = &ViewBag::Get<MapTileViewDescription>(tile);

    // In warp mode the window offers no go button of its own; the same flag is handed to the
    // information panel in ShowMapPointInfo.
    if (_isWarpMode) {
        view.GoButton->SetInteractable(false);
        view.GoButton->GetSceneObject().SetActive(false);
    }
    // OnTick refreshes the boiler only during a voyage, so a window opened while the ship lies
    // still gets its values from this call.
    UpdateBoiler();
    LoopOn(Loops::Update, {this, &ShipMapWindowUI::OnTick});
    Play();
}

// Clears the outgoing signals before the base class tears down, so nothing raised after this point
// reaches a former listener.
void ShipMapWindowUI::OnDrop() {
    StartTraveling.Clear();
    MapInteractionsBlocked.Clear();
    MapInteractionsUnblocked.Clear();
    GoToButtonClicked.Clear();
    BackButtonClicked.Clear();
    _landInfoUI = nullptr;
    _mapPointInfoPanel = nullptr;
    CanvasInteractableUIObject::OnDrop();
}

void ShipMapWindowUI::UpdateBoiler() {
    const ShipMapWindowUIView& view = View();
    const int time = _boiler->TimeMs();
    view.BoilerPanel->SetActive(time != 0);
    // The lambda holds a copy of the time, so it does not depend on this call's locals when the
    // text is composed.
    view.BoilerTimer->SetComposed([time] { return TimeFormatsUtil::MOrS(time); });
    const int max = ShipGradeInfo::GetBoilerMaxTime(*GlobalState::Context());
    // The casts keep the fraction that integer division would lose: 30000 of 120000 fills 0.25. A
    // maximum of zero gives an empty bar instead of a division by zero.
    view.BoilerProgress->SetFillAmount(max > 0 ? static_cast<float>(time) / static_cast<float>(max) : 0.f);
}

// Tile lookup runs only when the cross-hair enters another cell. The previous cell starts at -1,
// -1, so the first tick counts as a change even for cell 0, 0.
void ShipMapWindowUI::OnTick() {
    if (!_traveling->IsFinished()) UpdateBoiler();
    if (_cursorX == _previousCellX && _cursorY == _previousCellY) return;
    _previousCellX = _cursorX;
    _previousCellY = _cursorY;
    if (_traveling->IsRevealed(_cursorX, _cursorY) == 1) {
        // Cells are numbered row by row, x plus MapSize for each y, and the keys of _mapTiles must
        // follow the same rule. A cell without an entry passes null, which closes the open popup.
        const auto found = _mapTiles.find(_cursorX + Traveling::MapSize * _cursorY);
        OnTileChange(found != _mapTiles.end() ? found->second : nullptr);
    } else if (_landInfoUI) {
        CloseLandPopup();
        // Forgetting the tile lets its popup open again when the cross-hair comes back; otherwise
        // OnTileChange would stop at its first check.
        _currentMapTile = nullptr;
    }
}

void ShipMapWindowUI::OnTileChange(MapTileDescription* tile) {
    if (tile == _currentMapTile) return;
    if (_landInfoUI) CloseLandPopup();
    _currentMapTile = tile;
    // A popup is only for water still locked: a tile with no requirement, or with one that is met,
    // shows none.
    if (!tile || !tile->Requirement || tile->Requirement->Check()) return;
    const auto view = _tilesViews.find(tile);
    if (view == _tilesViews.end()) return;
    _landInfoUI = LandPopupUIBase::Create(view->second->Type);
    if (_landInfoUI) GetUIManager().CreateUiObject(_landInfoUI, View().LockedWaterContainer.Get(), this);
}

void ShipMapWindowUI::CloseLandPopup() {
    // The field is emptied before the close, so code that runs during it finds no current popup.
    // One that is no longer alive is just released.
    if (const Ref<LandPopupUIBase> popup = std::exchange(_landInfoUI, nullptr); popup && popup->Alive())
        GetUIManager().CloseUiObject(popup.Get(), false);
}

void ShipMapWindowUI::SetCoords(float x, float y) {
    _cursorX = static_cast<int>(x);
    _cursorY = static_cast<int>(y);
    const int cx = static_cast<int>(x * 10);
    const int cy = static_cast<int>(y * 10);
    // Ticks once per visible change: from 12.34 to 12.38 both values are 123 and it stays silent,
    // while 12.41 gives 124 and sounds. Previous coordinates of 0, 0 stand for no position yet,
    // which keeps the first call quiet.
    if ((_previousCoordX != 0 || _previousCoordY != 0) && (cx != _previousCoordX || cy != _previousCoordY))
        AudioSourcePool::Instance().Play(View().TickSound, 1, 0.1f);
    _previousCoordX = cx;
    _previousCoordY = cy;
    View().Coords->SetText(CoordsText(x, y));
}

void ShipMapWindowUI::OnGo() {
    IContext& context = *GlobalState::Context();
    // A hold filled exactly to capacity may sail: with room for 100, 100 items pass and 101 bring
    // up the notice.
    if (ShipGradeInfo::GetStockCapacity(context) < _inventory->CountItems()) {
        ShowOverloadNotification();
        return;
    }
    StartTraveling();
}

// Handles the panel's button. StartTraveling is raised inside OnGo, before listeners of
// GoToButtonClicked hear of the click; the window's own GoButton calls OnGo directly and does not
// raise that second signal.
void ShipMapWindowUI::OnGoTo() {
    OnGo();
    GoToButtonClicked(*this);
}

void ShipMapWindowUI::OnClose() {
    GetUIManager().CloseWindow(this, true, false);
}

void ShipMapWindowUI::OnMovingBlocked(const CoreParams&) {
    Replay(View().BlockNotification);
}

// Switching off and on again makes a notice that is still showing start over, as activating an
// already active object would change nothing. A notice whose object is gone is skipped.
void ShipMapWindowUI::Replay(const Weak<SceneObject>& notice) {
    if (SceneObject* object = notice.Get()) {
        object->SetActive(false);
        object->SetActive(true);
    }
}

void ShipMapWindowUI::Block() {
    Replay(View().ObstacleNotification);
}

void ShipMapWindowUI::ShowTutorialNotification() {
    Replay(View().TutorialNotification);
}

void ShipMapWindowUI::ShowOverloadNotification() {
    Replay(View().FullInventoryNotification);
}

void ShipMapWindowUI::ShowMapPointInfo(MapPoint& mapPoint, bool forceShow) {
    const QuestSet* quests = _locationQuests.Find(Ref<MapPoint>(&mapPoint));
    // An existing panel only gets the new point and quests. Its listeners are attached once, at
    // creation below, so repeated calls do not make a click count twice.
    if (_mapPointInfoPanel) {
        _mapPointInfoPanel->UpdateState(mapPoint, quests);
    } else {
        const ShipMapWindowUIView& view = View();
        _mapPointInfoPanel = New<MapPointInfoPanelUI>(mapPoint, quests, *_atlas, _isWarpMode);
        GetUIManager().CreateUiObjectOn(_mapPointInfoPanel, view.InfoIsland.Get(), this, false);
        _infoPanelRect = _mapPointInfoPanel->InfoPanelRect();
        Listen(_mapPointInfoPanel, &MapPointInfoPanelUI::GoToClicked, {this, &ShipMapWindowUI::OnGoTo});
        Listen(_mapPointInfoPanel, &MapPointInfoPanelUI::BackButtonClicked,
               [this] { BackButtonClicked(*this); });
        Listen(_mapPointInfoPanel, &MapPointInfoPanelUI::OverlayShown, [this] { MapInteractionsBlocked(); });
        Listen(_mapPointInfoPanel, &MapPointInfoPanelUI::OverlayHidden,
               [this] { MapInteractionsUnblocked(); });
        view.InfoIsland->SetActive(true);
    }
    _mapPointInfoPanel->ShowAnimationPlay(forceShow);
    // InfoPanelRect() hands out this stored copy, so it is taken afresh on each show, also when
    // the panel is reused.
    _infoPanelRect = _mapPointInfoPanel->InfoPanelRect();
}

// The panel is kept after hiding, and the next ShowMapPointInfo updates it instead of building
// another.
void ShipMapWindowUI::HideMapPointInfo() {
    if (_mapPointInfoPanel) _mapPointInfoPanel->HideAnimationPlay(false);
}

} // namespace Saltwake::WorldShip
