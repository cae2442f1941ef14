/*
 * Shows two notices about a voyage on deck. The progress panel follows the Traveling events: a
 * start fills in the destination, each frame moves the slider, a block adds the locked-water
 * notice, and the finish sets a timer that hides the content. The island notice fills itself once
 * on creation, plays a sound and closes on its own timer. Both keep their timer in a field that is
 * emptied when it fires or is dropped, so a pending timer is never left behind by a dropped
 * notice.
 */
#include "World/Game.WorldShip/Chart/VoyageNotices.h"

#include "Base/Log.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.WorldShip/Chart/ShipMapWindowUI.h"

#include <cmath>

namespace Saltwake::WorldShip {

// ---- The voyage's panel
// ------------------------------------------------------------------------------------

void ShipTravelingProgressUIView::Describe(Fields& fields) {
    fields.Required("LockedShipWay", LockedShipWay);
    fields.Required("ContentContainer", ContentContainer);
    fields.Required("LockedWaterContainer", LockedWaterContainer);
    fields.Required("PathSlider", PathSlider);
    fields.Required("Text", Text);
}

// Measures straight distance from the start against the length of the way. From (0, 0) to (6, 8),
// a ship at (3, 4) has gone 5 of 10, which gives 0.5; the clamp holds a ship past the end at 1.
float ShipTravelingProgressUI::Progress(Vector2 start, Vector2 end, Vector2 position) {
    const Vector2 way = end - start;
    const Vector2 gone = position - start;
    const float distance = std::sqrt(way.x * way.x + way.y * way.y);
    // A voyage that ends where it starts counts as complete, which also avoids dividing by zero.
    if (distance <= 0) return 1;
    return std::clamp(std::sqrt(gone.x * gone.x + gone.y * gone.y) / distance, 0.f, 1.f);
}

void ShipTravelingProgressUI::OnInitialize() {
    UIObject::OnInitialize();
    TravelingCategories& categories = _traveling->Categories();
    BLFrameworkExtensions::Bind(
        _traveling->Attach(categories.Started, this, &ShipTravelingProgressUI::OnStarted), this);
    BLFrameworkExtensions::Bind(
        _traveling->Attach(categories.Finished, this, &ShipTravelingProgressUI::OnFinished), this);
    BLFrameworkExtensions::Bind(
        _traveling->Attach(categories.MovingBlocked, this, &ShipTravelingProgressUI::OnBlocked), this);
    View().ContentContainer->SetActive(false);
    // The panel can be made in the middle of a voyage, after Started was raised, so it catches up
    // here.
    if (!_traveling->IsFinished()) StartVoyage();
    LoopOn(Loops::Update, {this, &ShipTravelingProgressUI::OnFrame});
    Play();
}

void ShipTravelingProgressUI::SetActive(bool isActive) {
    UIObject::SetActive(isActive);
    // The popup is a UI object of its own, so it is switched along with the panel explicitly.
    if (_landInfoUI && _landInfoUI->Alive()) _landInfoUI->SetActive(isActive);
}

void ShipTravelingProgressUI::OnDrop() {
    // The timer's handler is a member of this panel, so it must not outlive it.
    if (_hideTimer) std::exchange(_hideTimer, nullptr)->Drop();
    _landInfoUI = nullptr;
    UIObject::OnDrop();
}

void ShipTravelingProgressUI::OnStarted(const CoreParams&) {
    StartVoyage();
}

void ShipTravelingProgressUI::StartVoyage() {
    // The end of the last voyage must not hide this one, nor its popup stay over it.
    if (_hideTimer) std::exchange(_hideTimer, nullptr)->Drop();
    CloseLandPopup();

    const ShipTravelingProgressUIView& view = View();
    view.LockedShipWay->SetActive(false);
    view.ContentContainer->SetActive(true);
    // Without this reset, a voyage to open water would show the name of the previous destination.
    _finishMapPoint = nullptr;
    _start = {_traveling->StartPointX(), _traveling->StartPointY()};
    _end = {_traveling->EndPointX(), _traveling->EndPointY()};
    const Vector2 way = _end - _start;
    _distance = std::sqrt(way.x * way.x + way.y * way.y);

    MapPointCollection& points = GlobalState::Context()->GetChild<MapPointCollection>(BlEntityId::MapPoints);
    const int endX = static_cast<int>(_end.x);
    const int endY = static_cast<int>(_end.y);
    // Points match by whole cell: an end at x 12.7 and a point at x 12.2 both give 12. The search
    // does not stop at a match, so if several visible points share the cell, the last in sorted
    // order is named.
    for (MapPoint& point : points.GetSortedCollection())
        if (point.IsVisible() && static_cast<int>(point.X()) == endX && static_cast<int>(point.Y()) == endY)
            _finishMapPoint = &point;
    // A voyage to a cell with no visible point shows its coordinates, in the same form as the
    // chart window.
    if (_finishMapPoint)
        ViewBag::Get<MapPointViewDescription>(_finishMapPoint->Description()).Name.ShowIn(*view.Text);
    else view.Text->SetText(ShipMapWindowUI::CoordsText(_end.x, _end.y));
}

void ShipTravelingProgressUI::OnFrame() {
    // After arrival the slider keeps its last value while the content waits for the hide timer.
    if (_traveling->IsFinished()) return;
    View().PathSlider->SetValue(Progress(_start, _end, {_traveling->PosX(), _traveling->PosY()}));
}

void ShipTravelingProgressUI::OnFinished(const CoreParams&) {
    // Only one hide may be pending, so an earlier timer goes before the new one is made.
    if (_hideTimer) _hideTimer->Drop();
    // The banner lingers after arrival only if the panel is active; otherwise the delay is zero.
    const float delay = GetSceneObject().IsActive() ? VoyageBannerAfterArrival : 0.f;
    _hideTimer =
        TimerUtil::Create(Loops::Update, delay, {this, &ShipTravelingProgressUI::OnHideTimer}, true, false);
}

// The timer has already fired, so the field is just emptied, not dropped. The popup leaves here
// through its own HideUI, whereas CloseLandPopup has the UI manager close it.
void ShipTravelingProgressUI::OnHideTimer(ITimer&) {
    _hideTimer = nullptr;
    if (!Alive()) return;
    View().ContentContainer->SetActive(false);
    if (const Ref<LandPopupUIBase> popup = std::exchange(_landInfoUI, nullptr); popup && popup->Alive())
        popup->HideUI();
}

void ShipTravelingProgressUI::OnBlocked(const CoreParams&, const TravelingHandlerArgs& args) {
    const ShipTravelingProgressUIView& view = View();
    // A block met while the panel is inactive leaves no notice or popup for later; the content is
    // simply hidden.
    if (!GetSceneObject().IsActive()) {
        view.ContentContainer->SetActive(false);
        return;
    }
    // This notice stays on until StartVoyage switches it off. Without a blocking tile it appears
    // alone.
    view.LockedShipWay->SetActive(true);
    if (!args.BlockingTile) return;
    const MapTileType type = ViewBag::Get<MapTileViewDescription>(*args.BlockingTile).Type;
    const Ref<LandPopupUIBase> popup = LandPopupUIBase::Create(type);
    CloseLandPopup();
    // A tile type with no popup of its own still closes the previous one above, so the panel does
    // not name the wrong obstacle.
    if (!popup) return;
    _landInfoUI = popup;
    GetUIManager().CreateUiObject(popup, view.LockedWaterContainer.Get(), this, false);
}

// Also called when no popup is open, in which case it does nothing.
void ShipTravelingProgressUI::CloseLandPopup() {
    if (const Ref<LandPopupUIBase> popup = std::exchange(_landInfoUI, nullptr); popup && popup->Alive())
        GetUIManager().CloseUiObject(popup.Get(), false);
}

// ---- Island names
// ------------------------------------------------------------------------------------------

void IslandNameNotificationUIView::Describe(Fields& fields) {
    fields.Required("Name", Name);
    fields.Required("Icon", Icon);
    fields.Required("Sfx", Sfx);
    fields.Optional("ArrivalSfx", ArrivalSfx);
}

void IslandNameNotificationUI::OnInitialize() {
    UIObject::OnInitialize();
    const auto& view = ViewBag::Get<MapPointViewDescription>(_mapPoint->Description());
    const IslandNameNotificationUIView& ui = View();
    if (_isNewIsland)
        ui.Name->SetComposed(
            [&view] { return StringUtil::FormatString(Locale::GetString(NewIslandId), view.Name()); });
    else view.Name.ShowIn(*ui.Name);
    const Ref<SpriteAtlas> atlas = AssetManager::GetAsset<SpriteAtlas>(Atlas);
    AudioSourcePool::Instance().Play(_isNewIsland ? ui.Sfx : ui.ArrivalSfx, 1, 0);
    // A description without an icon name is logged as an error. A name the atlas does not hold
    // leaves the prefab's picture in place without a message.
    if (!view.Icon.empty()) {
        if (Ref<Sprite> sprite = atlas->Find(view.Icon)) ui.Icon->SetSprite(sprite);
    } else {
        Log::Error("mapPoint {} does not have icon in json", view.Name());
    }
    _hideNameNotificationTimer =
        TimerUtil::Create(Loops::Update, 2, {this, &IslandNameNotificationUI::OnHideTimer}, true, false);
}

// Reached both from the two-second timer and from outside through IIslandNotice. Dropping the
// timer first keeps an early close from being followed by a second one, and the Alive test makes a
// repeated call harmless.
void IslandNameNotificationUI::CloseNotification() {
    if (_hideNameNotificationTimer) std::exchange(_hideNameNotificationTimer, nullptr)->Drop();
    if (Alive()) GetUIManager().CloseUiObject(this, false);
}

void IslandNameNotificationUI::OnDrop() {
    // Covers a notice dropped without CloseNotification, whose timer would otherwise still be
    // running.
    if (_hideNameNotificationTimer) std::exchange(_hideNameNotificationTimer, nullptr)->Drop();
    UIObject::OnDrop();
}

} // namespace Saltwake::WorldShip
