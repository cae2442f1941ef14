/*
 * Keeps one hero's tile in step with the model and with three marks: activated, selected and
 * locked. OnInitialize fills the view and puts SetHealth on the update loop, so the health bar
 * refreshes itself, while level and grade colours change only when a method here is called.
 * SelectSlot, ActivateSlot and UpdateState all end up in SetRarity, which derives the colours from
 * both the grade and the stored flags.
 */
#include "World/Game.World/UI/Shared/HeroSlotUI.h"

#include "Engine/Scene/Fields.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/UI/Shared/SkillMarkers.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"
#include "World/Game.World/Views/HeroesViewUtil.h"

namespace Saltwake::World {

void HeroSlotUIView::Describe(Fields& fields) {
    fields.Required("Image", Image);
    fields.Required("HealthBar", HealthBar);
    fields.Required("HealthBarImage", HealthBarImage);
    fields.Required("HealingBarImage", HealingBarImage);
    fields.Required("LevelText", LevelText);
    fields.Required("Activated", Activated);
    fields.Required("Selected", Selected);
    fields.Required("Locked", Locked);
    fields.Required("SkillContainer", SkillContainer);
    fields.Required("SlotButton", SlotButton);
    fields.Required("Border", Border);
    fields.Required("LevelBack", LevelBack);
    fields.Required("Grade", Grade);
    fields.Required("ImageBack", ImageBack);
}

HeroSlotUI::HeroSlotUI(Hero& hero, bool isActive, bool isSelect)
    : _hero(&hero), _isActivated(isActive), _isSelected(isSelect) {}

void HeroSlotUI::OnInitialize() {
    UIObject::OnInitialize();
    const auto& view = ViewBag::Get<CharacterViewDescription>(_hero->Description());
    View().Image->SetSprite(SharedIcons::Find(view.Portrait));
    SetLevel();
    SetHealth();
    View().Activated->SetActive(_isActivated);
    View().Selected->SetActive(_isSelected && !_isActivated);
    // The tile passes itself along, so one listener can serve many tiles and tell them apart.
    OnClick(View().SlotButton, [this] { SlotClicked(*this); });
    UpdateSkillIcon();
    UpdateWeaponIcon();
    SetRarity(_hero->Grade());
    LoopOn(Loops::Update, {this, &HeroSlotUI::SetHealth});
    Play();
}

void HeroSlotUI::OnDrop() {
    SlotClicked.Clear();
    UIObject::OnDrop();
}

// Goes through SetRarity because the selected mark depends on the activated flag too. Selecting an
// activated tile changes nothing visible, but the flag is kept and shows once the tile is
// deactivated.
void HeroSlotUI::SelectSlot(bool isSelected) {
    _isSelected = isSelected;
    SetRarity(_hero->Grade());
}

void HeroSlotUI::ActivateSlot(bool isActivated) {
    View().Activated->SetActive(isActivated);
    // Must be stored before SetRarity, which reads the flag to choose the colours.
    _isActivated = isActivated;
    SetRarity(_hero->Grade());
}

// Changes the mark and the flag only. SlotClicked is still raised for a locked tile, so a listener
// that cares has to ask IsLocked.
void HeroSlotUI::LockSlot(bool isLocked) {
    View().Locked->SetActive(isLocked);
    _isLocked = isLocked;
}

// Health is left out because the update loop already refreshes it; the skill and weapon markers
// are not renewed here.
void HeroSlotUI::UpdateState() {
    SetRarity(_hero->Grade());
    SetLevel();
}

// The fill is computed once per call and does not follow later health changes. With 40 of 100
// health and a heal of 30 it is 0.7.
void HeroSlotUI::EnableHealingLine(int healAmount) {
    View().HealingBarImage->GetSceneObject().SetActive(true);
    View().HealingBarImage->SetFillAmount(static_cast<float>(_hero->Health() + healAmount) /
                                          static_cast<float>(_hero->MaxHealth()));
}

void HeroSlotUI::DisableHealingLine() {
    View().HealingBarImage->GetSceneObject().SetActive(false);
}

void HeroSlotUI::ShowHealthBar(bool isShow) {
    View().HealthBar->SetActive(isShow);
}

void HeroSlotUI::SetLevel() {
    // The model counts levels from zero, so level 0 is shown as 1. The number is captured by
    // value, so a level gained later appears only after another call.
    View().LevelText->SetComposed([level = _hero->Level() + 1] {
        return std::to_string(level) + Locale::GetString("CreateParty_HeroLevel");
    });
}

void HeroSlotUI::SetHealth() {
    // Both sides are cast because integer division would give 0 for a wounded hero: 30 of 120 must
    // give 0.25.
    View().HealthBarImage->SetFillAmount(static_cast<float>(_hero->Health()) /
                                         static_cast<float>(_hero->MaxHealth()));
}

void HeroSlotUI::SetRarity(int grade) {
    const RarityViewDescription& colors = RarityColors::Item(grade);
    // Activation wins over selection, so a tile with both flags gets the active colours and no
    // selected mark.
    const bool isSelectedLook = _isSelected && !_isActivated;
    View().Selected->SetActive(isSelectedLook);
    const Color border = _isActivated ? colors.BorderActive : colors.Border;
    View().Border->SetColor(border);
    View().LevelBack->SetColor(border);
    View().Grade->SetColor(_isActivated ? colors.GradeActive : colors.Grade);
    View().ImageBack->SetColor(_isActivated     ? colors.BackActive
                               : isSelectedLook ? colors.BackSelect
                                                : colors.Back);
}

void HeroSlotUI::UpdateSkillIcon() {
    AddSkillMarker(HeroesViewUtil::GetSkillMarkerTypeBySkill(_hero->Description()), View().SkillContainer,
                   *this);
}

void HeroSlotUI::UpdateWeaponIcon() {
    AddSkillMarker(HeroesViewUtil::GetSkillMarkerTypeByWeapon(_hero->Description()), View().SkillContainer,
                   *this);
}

} // namespace Saltwake::World
