/*
 * Enemies are shown here in two ways: as a row of portrait slots that can be clicked, activated
 * and locked, and as an information panel that lists skills. The row creates a slot the first time
 * an enemy is listed and reuses it afterwards, passing the slots' clicks on to its own listeners.
 * The panel can stand alone or in an overlay window, and can be refilled for another enemy. Slots
 * and panel take their rank from the same function, so their colours agree.
 */
#include "World/Game.World/UI/Shared/EnemiesUI.h"

#include "Engine/Scene/Fields.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/ViewDescriptions/EnemyViewDescription.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"

namespace Saltwake::World {

int EnemyRarity(const EnemyDescription& description) {
    return description.CharacterSubType == CharacterSubType::None ? 2 : 4;
}

// The slot.

void EnemySlotUIView::Describe(Fields& fields) {
    fields.Required("Image", Image);
    fields.Required("Activated", Activated);
    fields.Required("Locked", Locked);
    fields.Required("SlotButton", SlotButton);
    fields.Required("Border", Border);
    fields.Required("Grade", Grade);
    fields.Required("ImageBack", ImageBack);
}

EnemySlotUI::EnemySlotUI(const EnemyDescription& enemyDescription, bool isActive, bool isSelect)
    : _enemyDescription(&enemyDescription), _isActivated(isActive), _isSelected(isSelect) {}

void EnemySlotUI::OnInitialize() {
    UIObject::OnInitialize();
    const auto& view = ViewBag::Get<EnemyViewDescription>(*_enemyDescription);
    View().Image->SetSprite(SharedIcons::Find(view.Portrait));
    View().Activated->SetActive(_isActivated);
    OnClick(View().SlotButton, [this] { SlotClicked(*this); });
    // The colours come last, from the flags given to the constructor; until then the slot has
    // those of its prefab.
    UpdateState();
}

void EnemySlotUI::OnDrop() {
    SlotClicked.Clear();
    UIObject::OnDrop();
}

void EnemySlotUI::SelectSlot(bool isSelected) {
    _isSelected = isSelected;
    UpdateState();
}

void EnemySlotUI::ActivateSlot(bool isActivated) {
    View().Activated->SetActive(isActivated);
    _isActivated = isActivated;
    UpdateState();
}

void EnemySlotUI::LockSlot(bool isLocked) {
    View().Locked->SetActive(isLocked);
    // Unlike activation, a lock does not change the colours, so no UpdateState follows.
    _isLocked = isLocked;
}

void EnemySlotUI::UpdateState() {
    const RarityViewDescription& colors = RarityColors::Item(EnemyRarity(*_enemyDescription));
    View().Border->SetColor(_isActivated ? colors.BorderActive : colors.Border);
    View().Grade->SetColor(_isActivated ? colors.GradeActive : colors.Grade);
    // Activation wins over selection: a slot that is both gets BackActive, and falls back to
    // BackSelect when deactivated. Selection alone changes nothing but this background.
    View().ImageBack->SetColor(_isActivated  ? colors.BackActive
                               : _isSelected ? colors.BackSelect
                                             : colors.Back);
}

// The row.

EnemiesUI::EnemiesUI(std::vector<const EnemyDescription*> enemyDescriptions, bool isActivatable)
    : _enemyDescriptions(std::move(enemyDescriptions)), _isActivatable(isActivatable) {}

void EnemiesUI::OnInitialize() {
    UIObject::OnInitialize();
    UpdateEnemies(_enemyDescriptions, false);
}

void EnemiesUI::OnDrop() {
    SlotClicked.Clear();
    UIObject::OnDrop();
}

// Hides every known slot, then shows or creates those listed. Going from A, B to B, C hides A,
// shows B again and creates C. Hidden slots stay in the map with their activated and locked state,
// so GetSlots also returns enemies that are not in the current list. An enemy listed twice still
// has one slot.
void EnemiesUI::UpdateEnemies(const std::vector<const EnemyDescription*>& enemyDescriptions, bool reorder) {
    for (const auto& [description, slot] : _enemyUISlots) GetUIManager().HideUiObject(slot.Get());
    int index = 0;
    for (const EnemyDescription* description : enemyDescriptions) {
        Ref<EnemySlotUI> slot = _enemyUISlots.GetOr(description);
        if (slot) {
            GetUIManager().ShowUiObject(slot.Get());
        } else {
            slot = GetUIManager().CreateUiObject(New<EnemySlotUI>(*description, false, false),
                                                 GetSceneObject(), this);
            Listen(slot, &EnemySlotUI::SlotClicked, {this, &EnemiesUI::OnSlotClicked});
            _enemyUISlots[description] = slot;
        }
        // Without reordering, slots keep the order in which they were created. With it, a list C,
        // A puts C at 0 and A at 1, even if A is older.
        if (reorder) GetUIManager().SetUiObjectIndex(slot.Get(), index);
        ++index;
    }
}

void EnemiesUI::OnSlotClicked(EnemySlotUI& slot) {
    // Activation comes before the signal, so listeners already find the clicked slot activated.
    if (_isActivatable) ActivateSlot(slot);
    SlotClicked(slot);
}

EnemySlotUI& EnemiesUI::SlotOf(const EnemyDescription& enemyDescription) const {
    const Ref<EnemySlotUI> slot = _enemyUISlots.GetOr(&enemyDescription);
    if (!slot) throw KeyNotFoundError("The row has no slot of the enemy " + enemyDescription.Key());
    return *slot;
}

void EnemiesUI::ActivateSlot(const EnemyDescription& enemyDescription) {
    ActivateSlot(SlotOf(enemyDescription));
}

void EnemiesUI::ActivateSlot(EnemySlotUI& enemySlot) {
    // At most one slot is activated through the row. Activating the current one again turns it off
    // and on, and it ends activated. The weak reference lets a dropped slot be passed over.
    if (_currentActivatedEnemySlotUI) _currentActivatedEnemySlotUI->ActivateSlot(false);
    enemySlot.ActivateSlot(true);
    _currentActivatedEnemySlotUI = &enemySlot;
}

void EnemiesUI::Lock(const EnemyDescription& enemyDescription, bool isLock) {
    SlotOf(enemyDescription).LockSlot(isLock);
}

void EnemiesUI::UpdateSlot(const EnemyDescription& enemyDescription) {
    SlotOf(enemyDescription).UpdateState();
}

// The panel.

EnemySkillUI::EnemySkillUI(const EnemySkillViewDescription& skillView) : _skillView(&skillView) {}

void EnemySkillUI::OnInitialize() {
    UIObject::OnInitialize();
    View().Header->GetSceneObject().SetActive(true);
    _skillView->Name.ShowIn(*View().Header);
    _skillView->Description.ShowIn(*View().Text);
    View().Header->SetColor(_skillView->SkillColor);
    View().Paragraph->SetColor(_skillView->SkillColor);
}

EnemyInfoUI::EnemyInfoUI(const EnemyDescription& enemyDescription) : _enemyDescription(&enemyDescription) {
    // The rank is set already here, so that it is in place before the base class initializes.
    SetRarity(EnemyRarity(enemyDescription));
}

void EnemyInfoUI::OnInitialize() {
    SharedItemInfoUIBase::OnInitialize();
    UpdateInfo(*_enemyDescription);
}

// Can be called again to show another enemy in the same panel, so each step replaces what the
// previous enemy left.
void EnemyInfoUI::UpdateInfo(const EnemyDescription& enemyDescription) {
    _enemyDescription = &enemyDescription;
    _enemyView = &ViewBag::Get<EnemyViewDescription>(enemyDescription);
    _enemyView->Name.ShowIn(*View().TopText);
    _enemyView->AttackTypeText.ShowIn(*View().ItemType);
    View().Icon->GetSceneObject().SetActive(false);
    View().EnemyIcon->GetSceneObject().SetActive(true);
    View().EnemyIcon->SetSprite(SharedIcons::Find(*Atlas(), _enemyView->IconInfo));
    // The function holds the view pointer by value, so it keeps describing this enemy until the
    // next UpdateInfo replaces it.
    SetDescriptionText([view = _enemyView] { return view->Description(); });
    SetRarity(EnemyRarity(enemyDescription));
    SetDefaultRarity();
    // The old skill lines depend on this panel and must be closed before new ones are made, or the
    // skills of both enemies would be listed together.
    GetUIManager().CloseAllDependentUIObjects(this);
    View().Affixes->GetSceneObject().SetActive(!_enemyView->Skills.empty());
    for (const Ref<const EnemySkillViewDescription>& skill : _enemyView->Skills)
        GetUIManager().CreateUiObject(New<EnemySkillUI>(*skill), View().Affixes, this);
}

EnemyInfoOverlayUI::EnemyInfoOverlayUI(const EnemyDescription& enemyDescription)
    : _enemyDescription(&enemyDescription) {
    CloseOpenOne<EnemyInfoOverlayUI>();
}

void EnemyInfoOverlayUI::CreatePanel(UIRect& container) {
    // The overlay is given as the panel's owner, which ties the panel to the window.
    GetUIManager().CreateUiObject(New<EnemyInfoUI>(*_enemyDescription), container, this);
}

} // namespace Saltwake::World
