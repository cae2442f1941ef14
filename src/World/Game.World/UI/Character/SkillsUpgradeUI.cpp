/*
 * Runs the panel on which a hero's skills are listed, inspected and raised. SkillsUpgradeUI makes
 * a cell for each filled skill slot, and the selected cell decides what the details and the
 * upgrade area show, so cells are refreshed first, then details, then the button. The upgrade
 * button opens an overlay that issues the upgrade command and signals the panel, which then
 * refreshes itself in the same order. Details and overlay are made once and given another slot
 * through UpdateState. Clicks on price items travel up through the ItemClicked signals.
 */
#include "World/Game.World/UI/Character/SkillsUpgradeUI.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Numbers.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Common/CompareRequirement.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroRules.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Badges/BadgeKinds.h"
#include "Shell/Game/Services/Communication/Commands/ItemCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Texts/RequirementParser.h"
#include "World/Game.World/UI/Shared/PriceItemsUI.h"
#include "World/Game.World/UI/Shared/RareMarkers.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Shared/ShortfallNote.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"

namespace Saltwake::World {

namespace {

constexpr std::string_view FallbackIcon = "EnduranceSmall";

// Only an empty icon name leads to the warning and the fallback. A name that is set goes to the
// atlas lookup unchecked.
Ref<Sprite> SkillIcon(const SpriteAtlas& atlas, const EquipItemViewDescription& view) {
    std::string name = view.Icon;
    if (name.empty()) {
        Log::Warning("Icon not found for {} skill", std::string(view.Name()));
        name = FallbackIcon;
    }
    return SharedIcons::Find(atlas, name);
}

// Composed texts further down capture the returned reference, so they rely on the view description
// outliving them.
const EquipItemViewDescription& ViewOf(const EquipItemDescription& item) {
    return ViewBag::Get<EquipItemViewDescription>(item);
}

} // namespace

// Looks at the slot's type alone, so an empty slot can pass. Code that needs the skill itself has
// to test GetItem() as well.
bool IsSkillSlot(const ItemSlot& slot) {
    switch (slot.Description().ItemSlotType) {
    case ItemSlotType::Shield:
    case ItemSlotType::Magic:
    case ItemSlotType::Passive:
    case ItemSlotType::View: return true;
    default: return false;
    }
}

// Grades count from 0, so grade 0 shows as 1 and grade 3 as 4. NoGrade is tested first to keep its
// marker value out of the sum.
int ShownSkillLevel(const ItemSlot& slot) {
    return slot.Grade() == ItemSlot::NoGrade ? 1 : slot.Grade() + 1;
}

// Only the first comparing requirement is considered. If it concerns neither grade nor level, the
// text is emptied, even when a grade or level requirement follows it. The caller must pass the
// same marker reference each time, because the earlier marker can be closed only through it.
void TellWhySkillIsBlocked(BL::Requirement& requirement, Engine::Text& text, Ref<RareMarkerUIBase>& marker,
                           UIRect& container, IUIObject& owner) {
    // A marker of an earlier skill's grade never stays beside the text of another requirement.
    if (marker) UIManager::Instance().CloseUiObject(marker.Get());
    // Reset here because a level requirement and the early return create no marker, and the next
    // call would otherwise close the old one a second time.
    marker = nullptr;
    const auto comparing = RequirementUtil::Filter<CompareRequirement>(requirement);
    IRequirement* first = comparing.empty() ? nullptr : comparing.front().Get();
    // dynamic_cast of a null pointer gives null, so an empty list takes this branch too.
    if (!dynamic_cast<GradeRequirement*>(first) && !dynamic_cast<LevelRequirement*>(first)) {
        text.SetText("");
        return;
    }
    if (auto* grade = dynamic_cast<GradeRequirement*>(first))
        marker = UIManager::Instance().CreateUiObject(RareMarkerUIFactory::Create(grade->Grade()), &container,
                                                      &owner);
    // The lambda holds its own reference to the requirement, since the local list ends with this
    // call while the text may be composed again later.
    text.SetComposed(
        [first = comparing.front()] { return RequirementParser::ParseRequirement(first.Get()); });
}

void SkillUIView::Describe(Fields& fields) {
    fields.Required("Selected", Selected);
    fields.Required("Locked", Locked);
    fields.Required("Notification", Notification);
    fields.Required("Icon", Icon);
    fields.Required("SkillName", SkillName);
    fields.Required("Level", Level);
    fields.Required("SkillType", SkillType);
    fields.Required("Button", Button);
}

void SkillInfoUIView::Describe(Fields& fields) {
    fields.Required("ResourcesRoot", ResourcesRoot);
    fields.Required("SkillIcon", SkillIcon);
    fields.Required("SkillName", SkillName);
    fields.Required("Level", Level);
    fields.Required("SkillType", SkillType);
    fields.Required("SkillDescription", SkillDescription);
    // These four may be absent from a layout, so code that reads them has to test them first.
    // SkillInfoUI itself leaves them alone.
    fields.Optional("SkillMaxLevel", SkillMaxLevel);
    fields.Optional("SkillLocked", SkillLocked);
    fields.Optional("SkillLockedText", SkillLockedText);
    fields.Optional("RareMarkerContainer", RareMarkerContainer);
}

void SkillUpgradeOverlayUIView::Describe(Fields& fields) {
    fields.Required("ResourcesRoot", ResourcesRoot);
    fields.Required("NextLevel", NextLevel);
    fields.Required("NextSkillDescription", NextSkillDescription);
    fields.Required("Level", Level);
    fields.Required("SkillDescription", SkillDescription);
    fields.Required("CloseButton", CloseButton);
    fields.Required("CancelButton", CancelButton);
    fields.Required("ConfirmButton", ConfirmButton);
    fields.Required("ShortNote", ShortNote);
}

void SkillsUpgradeUIView::Describe(Fields& fields) {
    fields.Required("SkillsContent", SkillsContent);
    fields.Required("SkillInfo", SkillInfo);
    fields.Required("SkillUpgradeOverlay", SkillUpgradeOverlay);
    fields.Required("SkillUpgradeNotification", SkillUpgradeNotification);
    fields.Required("BlockedUp", BlockedUp);
    fields.Required("MaxUp", MaxUp);
    fields.Required("RareMarkerContainer", RareMarkerContainer);
    fields.Required("SkillUpgradeNotificationText", SkillUpgradeNotificationText);
    fields.Required("BlockedUpText", BlockedUpText);
    fields.Required("SkillUpgradeNotificationIcon", SkillUpgradeNotificationIcon);
    fields.Required("BackButton", BackButton);
    fields.Required("UpgradeButton", UpgradeButton);
}

// ---- one skill

SkillUI::SkillUI(ItemSlot& slot, Ref<SpriteAtlas> atlas, bool isSimpleView)
    : _itemSlot(&slot), _uiAtlas(std::move(atlas)), _isSimpleView(isSimpleView) {}

void SkillUI::OnInitialize() {
    UIObject::OnInitialize();
    if (!_isSimpleView) {
        // The badge can be null, in which case the notification stays off. Its present state is
        // read once here, and the subscription covers later changes. Simple cells have no badge.
        _badge = HeroSkillButtonBadge::Get(*_itemSlot, true);
        View().Notification->SetActive(_badge && _badge->State());
        if (_badge) _badge->Changed.Add({this, &SkillUI::OnBadgeChanged});
    }
    // The cell marks itself before it signals. Unmarking the cell chosen before is left to the
    // listener, as a cell does not know its neighbours.
    OnClick(View().Button, [this] {
        SelectSkill(true);
        Clicked(*this);
    });
    UpdateState(*_itemSlot, _isSimpleView);
}

void SkillUI::OnBadgeChanged(bool state) {
    View().Notification->SetActive(state);
}

// The badge is held weakly and may outlive the cell, so the handler is removed with the same
// object and method pair it was added with. Otherwise the badge would call into a dropped cell.
void SkillUI::OnDrop() {
    if (_badge) _badge->Changed.Remove({this, &SkillUI::OnBadgeChanged});
    _badge = nullptr;
    Clicked.Clear();
    UIObject::OnDrop();
}

// Throws for a slot without an item, so callers filter such slots out beforehand. In the simple
// form only the icon is set and the texts are left untouched.
void SkillUI::UpdateState(ItemSlot& slot, bool isSimpleView) {
    _itemSlot = &slot;
    _isSimpleView = isSimpleView;
    EquipItem* item = slot.GetItem();
    if (!item) throw InvalidOperationError("SkillUI::UpdateState/Slot holds no skill");
    const auto& view = ViewOf(item->Description());
    View().Icon->SetSprite(SkillIcon(*_uiAtlas, view));
    if (_isSimpleView) return;
    view.Name.ShowIn(*View().SkillName);
    // The label is looked up whenever the text is composed, but the number is a copy taken now. A
    // new grade appears only after another UpdateState.
    View().Level->SetComposed(
        [value = std::to_string(ShownSkillLevel(slot))] { return Locale::GetString("Skill_Level") + value; });
    view.SkillType.ShowIn(*View().SkillType);
}

void SkillUI::SelectSkill(bool selected) {
    View().Selected->SetActive(selected);
}

// ---- the details

SkillInfoUI::SkillInfoUI(ItemSlot& slot, Ref<SpriteAtlas> atlas)
    : _itemSlot(&slot), _uiAtlas(std::move(atlas)) {}

void SkillInfoUI::OnInitialize() {
    UIObject::OnInitialize();
    UpdateState(*_itemSlot);
}

void SkillInfoUI::OnDrop() {
    // The price list exists only if some slot shown here had a next grade.
    if (_resourcesUI) GetUIManager().CloseUiObject(_resourcesUI.Get());
    ItemClicked.Clear();
    UIObject::OnDrop();
}

void SkillInfoUI::UpdateState(ItemSlot& slot) {
    _itemSlot = &slot;
    const auto& view = ViewOf(Deref(slot.GetItem()).Description());
    View().SkillIcon->SetSprite(SkillIcon(*_uiAtlas, view));
    view.Name.ShowIn(*View().SkillName);
    View().Level->SetComposed([value = std::to_string(ShownSkillLevel(slot))] {
        return Locale::GetString("SkillInfo_Level") + value;
    });
    view.SkillType.ShowIn(*View().SkillType);
    View().SkillDescription->SetComposed([&view] { return view.Description(); });
    // At the top grade the price is hidden and the method leaves before asking for a next grade.
    // An existing price list is kept for the next slot.
    if (!slot.HasNextGrade()) {
        View().ResourcesRoot->SetActive(false);
        return;
    }
    // Switched on again because the slot shown before may have been at its top grade.
    View().ResourcesRoot->SetActive(true);
    const Ref<IPrice> price = slot.GetNextGrade().Price;
    if (_resourcesUI) {
        _resourcesUI->UpdateState(price);
    } else {
        _resourcesUI =
            GetUIManager().CreateUiObjectOn(New<ResourcesForUpgradeUI>(price), View().ResourcesRoot, this);
        // Attached only when the list is created. Listening on each update would report one click
        // several times.
        Listen(_resourcesUI, &ResourcesForUpgradeUI::ItemClicked,
               [this](SharedInventoryItemUIBase& cell) { ItemClicked(cell); });
    }
}

// ---- the confirmation

SkillUpgradeOverlayUI::SkillUpgradeOverlayUI(ItemSlot& slot) : _itemSlot(&slot) {}

void SkillUpgradeOverlayUI::OnInitialize() {
    UIObject::OnInitialize();
    OnClick(View().CloseButton, [this] { GetUIManager().HideUiObject(this); });
    OnClick(View().CancelButton, [this] { GetUIManager().HideUiObject(this); });
    OnClick(View().ConfirmButton, {this, &SkillUpgradeOverlayUI::OnConfirmButtonClick});
    UpdateState(*_itemSlot);
}

// Lets go of the slot once the overlay is hidden, so showing it again must be followed by
// UpdateState before anyone confirms.
void SkillUpgradeOverlayUI::OnHideFinish() {
    _itemSlot = nullptr;
    UIObject::OnHideFinish();
}

void SkillUpgradeOverlayUI::OnDrop() {
    SkillUpgraded.Clear();
    ItemClicked.Clear();
    UIObject::OnDrop();
}

// Needs a slot that holds an item and has a next grade. The panel shows its upgrade button only
// when a next grade exists.
void SkillUpgradeOverlayUI::UpdateState(ItemSlot& slot) {
    _itemSlot = &slot;
    ItemSlotGradeDescription& next = slot.GetNextGrade();
    const auto nextItem = PathUtil::GetDescription<EquipItemDescription>(slot.GetContext(), next.Default);
    // The next grade's key is read as a number counted from 0. Going from grade 1 to key "2"
    // therefore shows levels 2 and 3.
    View().NextLevel->SetComposed([nextLevel = std::to_string(Numbers::ParseInt(next.Key()) + 1)] {
        return Locale::GetString("SkillUpgrade_SkillLevel") + nextLevel;
    });
    const EquipItemViewDescription& nextView = ViewOf(*nextItem);
    View().NextSkillDescription->SetComposed([&nextView] { return nextView.Description(); });
    View().Level->SetComposed([level = std::to_string(slot.Grade() + 1)] {
        return Locale::GetString("SkillUpgrade_SkillLevel") + level;
    });
    const EquipItemViewDescription& currentView = ViewOf(Deref(slot.GetItem()).Description());
    View().SkillDescription->SetComposed([&currentView] { return currentView.Description(); });
    if (_resourcesUI) {
        _resourcesUI->UpdateState(next.Price);
    } else {
        _resourcesUI = GetUIManager().CreateUiObjectOn(New<ResourcesForUpgradeUI>(next.Price),
                                                       View().ResourcesRoot, this);
        Listen(_resourcesUI, &ResourcesForUpgradeUI::ItemClicked,
               [this](SharedInventoryItemUIBase& cell) { ItemClicked(cell); });
    }
    // Button and note reflect the price check at this moment. If the hero's resources change while
    // the overlay is open, another UpdateState is needed.
    View().ConfirmButton->SetInteractable(next.Price->Check());
    ShortfallNote::Show(*View().ShortNote, ShortfallNote::Of(*next.Price));
}

void SkillUpgradeOverlayUI::OnConfirmButtonClick() {
    // A reference of its own keeps the slot usable for the whole method, even if a listener or the
    // hiding clears the member.
    Ref<ItemSlot> slot = _itemSlot;
    // The command goes before the signal because the panel's handler reads the raised grade from
    // the slot at once.
    ItemSlotUpgradeCommand::Create(*slot);
    SkillUpgraded(*slot);
    GetUIManager().HideUiObject(this);
}

// ---- the panel

SkillsUpgradeUI::SkillsUpgradeUI(Hero& hero) : _hero(&hero) {}

void SkillsUpgradeUI::OnInitialize() {
    UIObject::OnInitialize();
    // The atlas comes first, since cells and details receive it in their constructors. The
    // containers are emptied before the cells are made, or the new cells would be destroyed as
    // well.
    _atlas = AssetManager::GetAsset<SpriteAtlas>(UIAtlas);
    View().SkillsContent->GetSceneObject().DestroyChildren();
    View().RareMarkerContainer->GetSceneObject().DestroyChildren();
    UpdateSkillSlots(true);
    UpdateSkillInfo();
    UpdateUpgradeButtonState();
    OnClick(View().BackButton, [this] { GetUIManager().HideUiObject(this); });
    OnClick(View().UpgradeButton, {this, &SkillsUpgradeUI::OnUpgradeButtonClick});
}

// Releases the hero and the selection but keeps the cells. UpdateState must supply a hero before
// the panel is used again, as the slot loop dereferences it. The notification is switched off so
// that it does not reappear with the panel.
void SkillsUpgradeUI::OnHideFinish() {
    _hero = nullptr;
    _currentSelectedSkillSlot = nullptr;
    View().SkillUpgradeNotification->SetActive(false);
    UIObject::OnHideFinish();
}

void SkillsUpgradeUI::OnDrop() {
    ItemClicked.Clear();
    UIObject::OnDrop();
}

void SkillsUpgradeUI::UpdateState(Hero& hero) {
    _hero = &hero;
    UpdateSkillSlots(true);
    UpdateSkillInfo();
    UpdateUpgradeButtonState();
}

// A rebuild closes all cells and selects the first skill in sorted order, as is needed when the
// hero may be another one. Without it, existing cells are refreshed in place, the selection stays,
// and cells are added only for slots that have none.
void SkillsUpgradeUI::UpdateSkillSlots(bool rebuild) {
    if (rebuild) {
        for (const auto& [slot, cell] : _skillUis) GetUIManager().CloseUiObject(cell.Get());
        _skillUis.Clear();
        _currentSelectedSkillSlot = nullptr;
    }
    for (ItemSlot& slot : _hero->ItemSlots().GetSortedCollection()) {
        // Empty slots are skipped because a cell throws when its slot holds no item.
        if (!IsSkillSlot(slot) || !slot.GetItem()) continue;
        // Cells are keyed by the slot's address, so a cell is refreshed with the very slot it was
        // built for and its badge still belongs to it.
        if (const Ref<SkillUI>* existing = _skillUis.Find(&slot)) {
            (*existing)->UpdateState(slot, false);
            continue;
        }
        auto cell = GetUIManager().CreateUiObject(New<SkillUI>(slot, _atlas), View().SkillsContent, this);
        Listen(cell, &SkillUI::Clicked, {this, &SkillsUpgradeUI::OnSkillClick});
        _skillUis[&slot] = cell;
        if (!_currentSelectedSkillSlot) _currentSelectedSkillSlot = cell;
    }
    if (_currentSelectedSkillSlot) _currentSelectedSkillSlot->SelectSkill(true);
}

// The cell is marked here too, as this method is public and may be called without a click.
// Comparing the cells avoids switching the mark off and on when the chosen one is clicked again.
void SkillsUpgradeUI::OnSkillClick(SkillUI& cell) {
    if (_currentSelectedSkillSlot && _currentSelectedSkillSlot.Get() != &cell)
        _currentSelectedSkillSlot->SelectSkill(false);
    _currentSelectedSkillSlot = &cell;
    cell.SelectSkill(true);
    UpdateSkillInfo();
    UpdateUpgradeButtonState();
}

void SkillsUpgradeUI::UpdateSkillInfo() {
    // With no skill to select, the details keep what they showed before.
    if (!_currentSelectedSkillSlot) return;
    ItemSlot& slot = _currentSelectedSkillSlot->GetItemSlot();
    if (_skillInfo) {
        _skillInfo->UpdateState(slot);
        return;
    }
    _skillInfo = GetUIManager().CreateUiObjectOn(New<SkillInfoUI>(slot, _atlas), View().SkillInfo, this);
    Listen(_skillInfo, &SkillInfoUI::ItemClicked, [this](SharedItemUIBase& cell) { ItemClicked(cell); });
}

// At most one of the upgrade button, the blocked note and the maximum note is visible. Each branch
// sets all three, since the skill chosen before may have left any of them on. The price is not
// tested here: a skill whose requirement is met but whose price is not still opens the overlay,
// where confirming is disabled.
void SkillsUpgradeUI::UpdateUpgradeButtonState() {
    SkillsUpgradeUIView& view = View();
    if (!_currentSelectedSkillSlot) {
        view.UpgradeButton->GetSceneObject().SetActive(false);
        view.BlockedUp->SetActive(false);
        view.MaxUp->SetActive(false);
        return;
    }
    ItemSlot& slot = _currentSelectedSkillSlot->GetItemSlot();
    if (!slot.HasNextGrade()) {
        view.UpgradeButton->GetSceneObject().SetActive(false);
        view.BlockedUp->SetActive(false);
        view.MaxUp->SetActive(true);
        return;
    }
    ItemSlotGradeDescription& next = slot.GetNextGrade();
    if (next.Requirement->Check()) {
        view.MaxUp->SetActive(false);
        view.BlockedUp->SetActive(false);
        view.UpgradeButton->GetSceneObject().SetActive(true);
        return;
    }
    view.MaxUp->SetActive(false);
    view.UpgradeButton->GetSceneObject().SetActive(false);
    view.BlockedUp->SetActive(true);
    TellWhySkillIsBlocked(*next.Requirement, *view.BlockedUpText, _rareMarker, *view.RareMarkerContainer,
                          *this);
}

void SkillsUpgradeUI::OnUpgradeButtonClick() {
    if (!_currentSelectedSkillSlot) return;
    ItemSlot& slot = _currentSelectedSkillSlot->GetItemSlot();
    if (_skillUpgradeOverlay) {
        // An overlay that was hidden has given up its slot, so it is shown and then filled again.
        // A new one takes the slot through its constructor and fills itself.
        GetUIManager().ShowUiObject(_skillUpgradeOverlay.Get());
        _skillUpgradeOverlay->UpdateState(slot);
        return;
    }
    _skillUpgradeOverlay =
        GetUIManager().CreateUiObjectOn(New<SkillUpgradeOverlayUI>(slot), View().SkillUpgradeOverlay, this);
    Listen(_skillUpgradeOverlay, &SkillUpgradeOverlayUI::SkillUpgraded,
           {this, &SkillsUpgradeUI::OnSkillUpgrade});
    Listen(_skillUpgradeOverlay, &SkillUpgradeOverlayUI::ItemClicked,
           [this](SharedItemUIBase& cell) { ItemClicked(cell); });
}

void SkillsUpgradeUI::OnSkillUpgrade(ItemSlot& slot) {
    // Switched off first so that a second upgrade activates the notification afresh, as setting an
    // active object active would change nothing.
    View().SkillUpgradeNotification->SetActive(false);
    View().SkillUpgradeNotification->SetActive(true);
    View().SkillUpgradeNotificationText->SetComposed([value = std::to_string(slot.Grade() + 1)] {
        return Locale::GetString("SkillUpgrade_SkillLevel") + value;
    });
    View().SkillUpgradeNotificationIcon->SetSprite(
        SkillIcon(*_atlas, ViewOf(Deref(slot.GetItem()).Description())));
    // No rebuild, because that would move the selection from the raised skill to the first one.
    // The details and the button then read the new grade from the same slot.
    UpdateSkillSlots(false);
    UpdateSkillInfo();
    UpdateUpgradeButtonState();
}

} // namespace Saltwake::World
