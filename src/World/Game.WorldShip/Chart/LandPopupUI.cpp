/*
 * Creates the popup for a kind of water, switches its lock marks and closes it after a delay.
 * HideUI starts one timer, whose handler closes the popup, and OnDrop stops that timer if the
 * popup goes first.
 */
#include "World/Game.WorldShip/Chart/LandPopupUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/UI/UIManager.h"

namespace Saltwake::WorldShip {

void LandPopupUIBaseView::Describe(Fields& fields) {
    fields.Required("LockedPanel", LockedPanel);
    fields.Required("LockedIcon", LockedIcon);
    fields.Optional("ShowHideAnimation", ShowHideAnimation);
}

Ref<LandPopupUIBase> LandPopupUIBase::Create(MapTileType type) {
    switch (type) {
    case MapTileType::Normal: return nullptr;
    case MapTileType::Ice: return New<IcyLandPopupUI>();
    case MapTileType::Fog: return New<FoggyLandPopupUI>();
    case MapTileType::Reef: return New<ReefLandPopupUI>();
    case MapTileType::Storm: return New<StormyLandPopupUI>();
    }
    // Reached only by a value outside the listed kinds, since every case above returns.
    throw ArgumentError("wrong type of MapTile");
}

void LandPopupUIBase::SetLocked(bool locked) {
    if (SceneObject* icon = View().LockedIcon.Get()) icon->SetActive(locked);
    if (SceneObject* panel = View().LockedPanel.Get()) panel->SetActive(locked);
}

void LandPopupUIBase::SetActive(bool isActive) {
    // Shown again with the voyage's panel; a hidden panel takes it out of sight with itself.
    if (!isActive) return;
    UIObject::SetActive(true);
    GetUIManager().ShowUiObject(this, false);
}

void LandPopupUIBase::HideUI() {
    // A second call while the timer runs is ignored, so it does not put off the closing.
    if (_hideTimer) return;
    _hideTimer = TimerUtil::Create(Loops::Update, 2, {this, &LandPopupUIBase::OnHideTimer}, true, false);
}

void LandPopupUIBase::OnHideTimer(ITimer&) {
    // Cleared before closing, so that an OnDrop set off by the close finds no timer to drop.
    _hideTimer = nullptr;
    if (Alive()) GetUIManager().CloseUiObject(this, false);
}

void LandPopupUIBase::OnDrop() {
    if (_hideTimer) std::exchange(_hideTimer, nullptr)->Drop();
    UIObject::OnDrop();
}

} // namespace Saltwake::WorldShip
