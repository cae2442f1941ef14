/*
 * Shows one hero place and keeps the displayed hero apart from the assigned one. SetHeroSlot
 * changes only the display, FixHero makes the displayed hero the assigned one, and TryClearSlot
 * empties the display only when nobody is assigned.
 */
#include "World/Game.WorldShip/Cabin/AddWorkerUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIRect.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"

namespace Saltwake::WorldShip {

void AddWorkerUIView::Describe(Fields& fields) {
    fields.Required("HeroContainer", HeroContainer);
    fields.Required("Selected", Selected);
    fields.Required("Button", Button);
}

AddWorkerUI::AddWorkerUI(Hero* hero) : _currentHero(hero), _fixedHero(hero) {}

bool AddWorkerUI::IsSelected() const {
    return View().Selected->IsActive();
}

void AddWorkerUI::OnInitialize() {
    InteractableUIObject::OnInitialize();
    OnClick(View().Button, [this] { Clicked(*this); });
    // A hero given to the constructor counts as assigned from the start, but can be displayed only
    // now that the view is ready.
    if (_fixedHero) SetHeroSlot(_fixedHero.Get());
}

void AddWorkerUI::OnDrop() {
    Clicked.Clear();
    InteractableUIObject::OnDrop();
}

void AddWorkerUI::SetHeroSlot(Hero* hero) {
    // The exchange empties the member before the close runs, so nothing called from there finds
    // the old slot.
    if (_heroSlotUI) GetUIManager().CloseUiObject(std::exchange(_heroSlotUI, nullptr).Get());
    _currentHero = hero;
    if (!hero) return;
    _heroSlotUI =
        GetUIManager().CreateUiObject(New<HeroSlotUI>(*hero, false, false), View().HeroContainer, this);
    _heroSlotUI->ShowHealthBar(false);
}

void AddWorkerUI::TryClearSlot() {
    if (_fixedHero) return;
    _currentHero = nullptr;
    if (_heroSlotUI) GetUIManager().CloseUiObject(std::exchange(_heroSlotUI, nullptr).Get());
}

void AddWorkerUI::Select(bool isSelect) {
    View().Selected->SetActive(isSelect);
}

void AddWorkerUI::FixHero(bool isFixed) {
    _fixedHero = isFixed ? _currentHero : nullptr;
}

} // namespace Saltwake::WorldShip
