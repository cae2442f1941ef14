/*
 * Shows one hero's skills as a row of icons and runs the popup that explains the tapped one. The
 * owning window supplies the scene parts and calls Fill for a hero; taps then arrive through the
 * widgets' Clicked signal and move a single shared selection. The popup's texts and its lock state
 * are both read from the selected widget's slot, so the selection has to be set before either is
 * refreshed. Filling the row again drops the selection first.
 */
#include "World/Game.World/UI/Party/HeroSkillRow.h"

#include "Base/Errors.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroRules.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Character/SkillsUpgradeUI.h"
#include "World/Game.World/UI/Shared/RareMarkers.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"

namespace Saltwake::World {

HeroSkillRow::HeroSkillRow(IUIObject& owner, HeroSkillRowParts parts)
    : _owner(&owner), _parts(std::move(parts)) {}

void HeroSkillRow::Fill(Hero& hero, Ref<SpriteAtlas> atlas) {
    _atlas = std::move(atlas);
    Deselect();
    ShowPopup(false);
    size_t place = 0;
    for (ItemSlot& slot : hero.ItemSlots().GetSortedCollection()) {
        // Place advances past filled skill slots alone, so skipped slots leave no gap: a weapon,
        // skill A, an empty skill slot and skill B put A at 0 and B at 1.
        if (!IsSkillSlot(slot) || !slot.GetItem()) continue;
        if (_heroSkillUis.size() == 4) {
            At(_heroSkillUis, place)->UpdateState(slot, true);
        } else if (place < _parts.Places.size()) {
            auto widget = UIManager::Instance().CreateUiObjectOn(New<SkillUI>(slot, _atlas, true),
                                                                 _parts.Places[place], _owner.Get());
            widget->Clicked.Add({this, &HeroSkillRow::OnSkillSlotClick});
            _heroSkillUis.push_back(widget);
        }
        ++place;
    }
}

void HeroSkillRow::OnSkillSlotClick(SkillUI& widget) {
    // A second tap on the selected icon works as a toggle and closes the popup.
    if (_currentSelectedSkillSlot.Get() == &widget) {
        Deselect();
        ShowPopup(false);
        return;
    }
    if (_currentSelectedSkillSlot) _currentSelectedSkillSlot->SelectSkill(false);
    _currentSelectedSkillSlot = &widget;
    widget.SelectSkill(true);
    UpdateSkillInfo();
    UpdateUpgradeButtonState();
}

void HeroSkillRow::UpdateSkillInfo() {
    if (!_currentSelectedSkillSlot) return;
    ItemSlot& slot = _currentSelectedSkillSlot->GetItemSlot();
    ShowPopup(true);
    const auto& view = ViewBag::Get<EquipItemViewDescription>(Deref(slot.GetItem()).Description());
    _parts.Icon->SetSprite(SharedIcons::Find(*_atlas, view.Icon.empty() ? FallbackIcon : view.Icon));
    view.Name.ShowIn(*_parts.Name);
    // The level is turned into text now and captured by value, so the composed line does not reach
    // back into the slot.
    _parts.Level->SetComposed([value = std::to_string(ShownSkillLevel(slot))] {
        return Locale::GetString("CreateParty_SkillLevel") + value;
    });
    view.SkillType.ShowIn(*_parts.Type);
    // This lambda keeps a reference to the view description, which must therefore outlive the
    // text's use of it.
    _parts.Description->SetComposed([&view] { return view.Description(); });
}

void HeroSkillRow::UpdateUpgradeButtonState() {
    if (!_currentSelectedSkillSlot) return;
    ItemSlot& slot = _currentSelectedSkillSlot->GetItemSlot();
    // Three outcomes: no further grade shows the maximum mark, a met requirement shows neither
    // mark, and an unmet one shows the lock with its reason. The grade check comes before
    // GetNextGrade, which is reached only when a next grade exists.
    if (!slot.HasNextGrade()) {
        _parts.Locked->SetActive(false);
        _parts.MaxLevel->SetActive(true);
        return;
    }
    ItemSlotGradeDescription& next = slot.GetNextGrade();
    if (next.Requirement->Check()) {
        _parts.Locked->SetActive(false);
        _parts.MaxLevel->SetActive(false);
        return;
    }
    _parts.MaxLevel->SetActive(false);
    _parts.Locked->SetActive(true);
    TellWhySkillIsBlocked(*next.Requirement, *_parts.LockedText, _rareMarker, *_parts.RareMarkerContainer,
                          *_owner);
}

void HeroSkillRow::OnTransparentAreaButtonClick() {
    ShowPopup(false);
    Deselect();
}

void HeroSkillRow::Deselect() {
    if (_currentSelectedSkillSlot) _currentSelectedSkillSlot->SelectSkill(false);
    _currentSelectedSkillSlot = nullptr;
}

void HeroSkillRow::ShowPopup(bool isShown) {
    _parts.Popup->SetActive(isShown);
    // The closing area follows the popup, so it is active just while there is something to close.
    _parts.ClosingArea->GetSceneObject().SetActive(isShown);
}

} // namespace Saltwake::World
