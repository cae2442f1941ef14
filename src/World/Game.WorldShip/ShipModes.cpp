/*
 * Runs the ship's walking mode: party, deck camera, progress panel, windows and island notices.
 * Event handlers are attached in the constructor, so a departure is noted even while another mode
 * is current. The island's name takes a path of its own: a departure sets a stored flag to 0, an
 * arrival or Enter checks it and starts a timer, and the timer shows the notice and sets the flag
 * to 1. A notice about a sighted island that is still up is closed first, and the name follows
 * when it has dropped.
 */
#include "World/Game.WorldShip/ShipModes.h"

#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/Futures/IFuture.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "World/Game.World/InteractiveObjects/UiWindowInteractiveObject.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/UI/Hud/HudNotificationsUI.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"

namespace Saltwake::WorldShip {

namespace {

constexpr std::string_view ShipCanvas = "ShipCanvas";

// A held reference can outlast the notice's life on screen, so a non-null reference alone does not
// mean that it is still shown.
bool IsLive(const Ref<UIObjectBase>& notice) {
    return notice && notice->Alive();
}

void HandToNoticeArea(UIObjectBase& notice) {
    if (auto* notices =
            UIManager::Instance().GetScreenUIObject<HudNotificationsUI>(WorldScreenTypes::HudNotification))
        notices->ShowIslandNotification(notice);
}

// A link that is not set, or a factory that returns null, opens nothing and is no error.
void OpenWindow(const std::function<Ref<UIObjectBase>()>& factory) {
    if (!factory) return;
    if (const Ref<UIObjectBase> window = factory())
        UIManager::Instance().CreateWindow(window, /*hidePrevWindow=*/true, /*immediately=*/false);
}

} // namespace

ShipPlayMode::ShipPlayMode(Traveling& traveling, HeroPartyView& party, ShipBuildingViews& buildings)
    : _buildings(&buildings), _party(&party), _traveling(&traveling) {
    // The deck camera is found by name; without it the mode works and merely leaves the priorities
    // alone.
    if (SceneObject* camera = Scenes::FindObject("VirtualCamera"))
        _virtualCamera = camera->GetComponent<VirtualCamera>();

    TravelingCategories& categories = traveling.Categories();
    BLFrameworkExtensions::Bind(traveling.Attach(categories.Started, this, &ShipPlayMode::OnStartedMoving),
                                this);
    BLFrameworkExtensions::Bind(traveling.Attach(categories.Finished, this, &ShipPlayMode::OnFinishMoving),
                                this);
    GEvent::Attach(UiWindowInteractiveObjectButtonUI::BoilerWindow, {this, &ShipPlayMode::OnBoilerWindow},
                   this);
    GEvent::Attach(UiWindowInteractiveObjectButtonUI::CabinWindow, {this, &ShipPlayMode::OnCabinWindow},
                   this);

    // The panel is created once here and then only shown and hidden by Enter and Exit, until
    // OnDrop closes it.
    if (const auto& factory = ShipLinks::Instance().ProgressPanel) {
        _travelingProgress = factory(traveling);
        if (_travelingProgress)
            UIManager::Instance().CreateUiObject(_travelingProgress,
                                                 &CanvasHelper::Get(ShipCanvas).GetSceneObject());
    }
}

void ShipPlayMode::OnBoilerWindow(Object*) {
    OpenWindow(ShipLinks::Instance().BoilerWindow);
}

void ShipPlayMode::OnCabinWindow(Object*) {
    OpenWindow(ShipLinks::Instance().CabinWindow);
}

void ShipPlayMode::Enter() {
    _isModeActive = true;
    // The future is kept so that Exit can cancel a party fade that has not finished.
    if (!Instant()) _showFuture = _party->Show(0.5f);
    if (_travelingProgress) _travelingProgress->SetActive(true);
    // 15 here against 5 in Exit lets the deck camera win over cameras whose priority lies between
    // the two.
    if (VirtualCamera* camera = _virtualCamera.Get()) camera->SetPriority(15);
    CheckToShowIslandNameUI(1.5f);
}

void ShipPlayMode::Exit() {
    _isModeActive = false;
    if (_showFuture) std::exchange(_showFuture, nullptr)->Cancel();
    if (VirtualCamera* camera = _virtualCamera.Get()) camera->SetPriority(5);
    if (_travelingProgress) _travelingProgress->SetActive(false);
}

void ShipPlayMode::OnDrop() {
    // The notices and their timer belong to the mode: once the ship is left they must not tell the next
    // place, also when one came up while the curtain was closing.
    if (_nameTimer) std::exchange(_nameTimer, nullptr)->Drop();
    // Cleared before the notices are closed: closing a sighting can fire the Dropped handler from
    // OnNameTimer, and ShowNameNotice does nothing without a pending point.
    _pendingPoint = nullptr;
    for (Ref<UIObjectBase>* notice : {&_nameNotificationUI, &_newIslandNotificationUI})
        if (const Ref<UIObjectBase> shown = std::exchange(*notice, nullptr); IsLive(shown))
            UIManager::Instance().CloseUiObject(shown.Get(), /*immediately=*/true);
    if (IsLive(_travelingProgress)) UIManager::Instance().CloseUiObject(_travelingProgress.Get());
    _travelingProgress = nullptr;
    ShipModeBase::OnDrop();
}

void ShipPlayMode::OnStartedMoving(const CoreParams&) {
    Preferences::SetInt(IsIslandInfoShown, 0);
}

// An arrival while another mode is current shows nothing yet; the flag stays 0, and the next Enter
// makes up for it.
void ShipPlayMode::OnFinishMoving(const CoreParams&) {
    if (_isModeActive) CheckToShowIslandNameUI(0);
}

// Does nothing unless a departure was recorded, the voyage has finished and there is a map point.
// The flag defaults to 1, so a player who has never sailed gets no notice. A repeated call
// replaces the running timer: Enter's 1.5 seconds followed by an arrival's 0 leaves one timer with
// 0.
void ShipPlayMode::CheckToShowIslandNameUI(float cooldown) {
    if (Preferences::GetInt(IsIslandInfoShown, 1) != 0) return;
    if (!_traveling->IsFinished()) return;
    if (IsLive(_nameNotificationUI)) UIManager::Instance().CloseUiObject(_nameNotificationUI.Get());
    MapPoint* point = _traveling->FindMapPoint();
    if (!point) return;
    _pendingPoint = point;
    if (_nameTimer) _nameTimer->Drop();
    _nameTimer = TimerUtil::Create(Loops::Update, cooldown, {this, &ShipPlayMode::OnNameTimer}, /*once=*/true,
                                   /*callInCurrentFrame=*/false);
}

void ShipPlayMode::OnNameTimer(ITimer&) {
    // The timer fires once, so the reference is dropped before anything else can try to stop it.
    _nameTimer = nullptr;
    if (!Alive() || !_pendingPoint) return;
    if (IsLive(_newIslandNotificationUI)) {
        const Ref<UIObjectBase> sighting = _newIslandNotificationUI;
        // The handler is added before the closing starts, so a notice that drops at once still
        // leads to the name.
        sighting->Dropped.Add([this](IDroppableObject&) {
            if (Alive()) ShowNameNotice();
        });
        if (auto* notice = dynamic_cast<IIslandNotice*>(sighting.Get())) notice->CloseNotification();
        else UIManager::Instance().CloseUiObject(sighting.Get());
        return;
    }
    ShowNameNotice();
}

void ShipPlayMode::ShowNameNotice() {
    const auto& factory = ShipLinks::Instance().IslandNotice;
    if (!_pendingPoint) return;
    // Set before the factory is checked, so the name counts as told even when no notice can be
    // made.
    Preferences::SetInt(IsIslandInfoShown, 1);
    if (!factory) return;
    _nameNotificationUI = factory(*_pendingPoint, /*isNewIsland=*/false);
    if (_nameNotificationUI) HandToNoticeArea(*_nameNotificationUI);
}

void ShipPlayMode::TryShowIslandNearNotification(MapPoint& mapPoint) {
    // The name of the island of arrival takes precedence over a sighting.
    if (IsLive(_nameNotificationUI)) return;
    const auto& factory = ShipLinks::Instance().IslandNotice;
    if (!factory) return;
    _newIslandNotificationUI = factory(mapPoint, /*isNewIsland=*/true);
    if (_newIslandNotificationUI) HandToNoticeArea(*_newIslandNotificationUI);
}

} // namespace Saltwake::WorldShip
