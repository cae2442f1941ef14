/*
 * Shows eight figures of a hero and, on a click, a popup that explains one of them. OnInitialize
 * ties each button to a pair of text functions, and OnInfoButtonClick hands that pair to one
 * shared popup, made on the first click and reused afterwards. UpdateInfo is the only method that
 * writes the figures. It takes the hero as an argument and keeps no reference, so the caller has
 * to run it again after the hero changes.
 */
#include "World/Game.World/UI/Character/MoreHeroInfoUI.h"

#include "Base/Errors.h"
#include "Engine/Scene/Fields.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/HeroesUtils.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "World/Game.World/UI/Effects/EffectStrings.h"

#include <cmath>

namespace Saltwake::World {

// The share is a fraction, so 1.0 stands for 100 %. llround goes to the nearest whole number with
// halves away from zero: 0.125 becomes 12.5 and gives "(13 %)", while 0.154 gives "(15 %)".
std::string BonusPercentText(float share) {
    const auto percent = static_cast<int64_t>(std::llround(static_cast<double>(share) * 100.0));
    return "(" + std::to_string(percent) + " %)";
}

void ParameterHelpUIView::Describe(Fields& fields) {
    fields.Required("CloseButton", CloseButton);
    fields.Required("Header", Header);
    fields.Required("Text", Text);
}

void ParameterHelpUI::OnInitialize() {
    UIObject::OnInitialize();
    OnClick(View().CloseButton, [this] { GetUIManager().HideUiObject(this); });
}

// The functions themselves are handed on, not their results, because a finished string would stay
// in the language it was made in.
void ParameterHelpUI::UpdateInfo(std::string (*header)(), std::string (*text)()) {
    View().Header->SetComposed(header);
    View().Text->SetComposed(text);
}

void MoreHeroInfoUIView::Describe(Fields& fields) {
    // The keys are plain strings that the compiler does not compare with the members, so a renamed
    // member, "AttackStrangth" included, needs its key considered separately.
    fields.Required("ParameterHelpUI", ParameterHelpUI);
    fields.Required("BackButton", BackButton);
    fields.Required("MaxHealthButton", MaxHealthButton);
    fields.Required("AttackStrangthButton", AttackStrangthButton);
    fields.Required("MeleeArmourButton", MeleeArmourButton);
    fields.Required("RangeArmourButton", RangeArmourButton);
    fields.Required("CriticalChanceButton", CriticalChanceButton);
    fields.Required("CriticalDamageButton", CriticalDamageButton);
    fields.Required("StaminaButton", StaminaButton);
    fields.Required("EnergyRecoveryButton", EnergyRecoveryButton);
    fields.Required("MaxHealth", MaxHealth);
    fields.Required("AttackStrangth", AttackStrangth);
    fields.Required("MeleeArmour", MeleeArmour);
    fields.Required("RangeArmour", RangeArmour);
    fields.Required("CriticalChance", CriticalChance);
    fields.Required("CriticalDamage", CriticalDamage);
    fields.Required("Stamina", Stamina);
    fields.Required("EnergyRecovery", EnergyRecovery);
    fields.Required("MaxHealthBonus", MaxHealthBonus);
    fields.Required("AttackStrangthBonus", AttackStrangthBonus);
    fields.Required("MeleeArmourBonus", MeleeArmourBonus);
    fields.Required("RangeArmourBonus", RangeArmourBonus);
    fields.Required("CriticalChanceBonus", CriticalChanceBonus);
    fields.Required("CriticalDamageBonus", CriticalDamageBonus);
    fields.Required("StaminaBonus", StaminaBonus);
    fields.Required("EnergyRecoveryBonus", EnergyRecoveryBonus);
}

void MoreHeroInfoUI::OnInitialize() {
    UIObject::OnInitialize();
    OnClick(View().BackButton, [this] { GetUIManager().HideUiObject(this); });
    using namespace EffectStrings;
    // Button and text names differ in places: attack strength is explained by the Damage texts and
    // energy recovery by the ManaByHit texts. A new figure with an explanation needs a row here.
    const std::pair<Engine::Button*, std::pair<std::string (*)(), std::string (*)()>> buttons[] = {
        {View().MaxHealthButton.Get(), {&MoreInfoUIMaxHealthHeader, &MoreInfoUIMaxHealthDescr}},
        {View().AttackStrangthButton.Get(), {&MoreInfoUIDamageHeader, &MoreInfoUIDamageDescr}},
        {View().MeleeArmourButton.Get(), {&MoreInfoUIMeleeResistHeader, &MoreInfoUIMeleeResistDescr}},
        {View().RangeArmourButton.Get(), {&MoreInfoUIRangeResistHeader, &MoreInfoUIRangeResistDescr}},
        {View().CriticalChanceButton.Get(),
         {&MoreInfoUICriticalChanceHeader, &MoreInfoUICriticalChanceDescr}},
        {View().CriticalDamageButton.Get(),
         {&MoreInfoUICriticalDamageHeader, &MoreInfoUICriticalDamageDescr}},
        {View().StaminaButton.Get(), {&MoreInfoUIMaxStaminaHeader, &MoreInfoUIMaxStaminaDescr}},
        {View().EnergyRecoveryButton.Get(), {&MoreInfoUIManaByHitHeader, &MoreInfoUIManaByHitDescr}},
    };
    for (const auto& [button, texts] : buttons) {
        // Both pointers are copied into locals for the lambda to capture by value, since it runs
        // long after this local table is gone.
        auto header = texts.first;
        auto text = texts.second;
        OnClick(button, [this, header, text] { OnInfoButtonClick(header, text); });
    }
}

// Closing the popup only hides it, so the reference stays set and later clicks show the same
// object. The texts are set after either branch, once the popup exists, so a new popup and a
// reused one are filled the same way.
void MoreHeroInfoUI::OnInfoButtonClick(std::string (*header)(), std::string (*text)()) {
    if (_parameterHelpUI) {
        GetUIManager().ShowUiObject(_parameterHelpUI.Get());
    } else {
        _parameterHelpUI =
            GetUIManager().CreateUiObjectOn(New<ParameterHelpUI>(), View().ParameterHelpUI, this);
    }
    _parameterHelpUI->UpdateInfo(header, text);
}

void MoreHeroInfoUI::UpdateInfo(Hero& hero) {
    MoreHeroInfoUIView& view = View();
    auto write = [](Engine::Text& text, float value) { text.SetText(StringUtil::GetRoundedString(value)); };
    // A rating of 0 or below hides the bonus object. Its text is written all the same, so it is
    // already right when a later call makes it visible.
    auto bonus = [](Engine::Text& text, float rating, float share) {
        text.GetSceneObject().SetActive(rating > 0);
        text.SetText(BonusPercentText(share));
    };
    // These four figures are written without a bonus text.
    write(*view.MaxHealth, static_cast<float>(hero.MaxHealth()));
    write(*view.AttackStrangth, HeroesUtils::GetAttackPower(hero));
    write(*view.MeleeArmour, HeroesUtils::GetArmour(DamageType::Melee, hero));
    write(*view.RangeArmour, HeroesUtils::GetArmour(DamageType::Range, hero));

    // From here on the figure shown is the raw rating, and the share in brackets is derived from
    // that same rating, so both must come from one reading.
    const float r1 = HeroesUtils::GetCriticalChanceRating(hero);
    write(*view.CriticalChance, r1);
    bonus(*view.CriticalChanceBonus, r1, FuncUtil::FY(r1, FuncsEnum::CritChanceRating));
    const float r2 = HeroesUtils::GetCriticalDamageRating(hero);
    write(*view.CriticalDamage, r2);
    bonus(*view.CriticalDamageBonus, r2, FuncUtil::FY(r2, FuncsEnum::CritPowerRating));
    const float r3 = HeroesUtils::GetStaminaConsumptionRating(hero);
    write(*view.Stamina, r3);
    bonus(*view.StaminaBonus, r3, FuncUtil::FY(r3, FuncsEnum::StaminaConsumptionRating));
    // The bonus here is relative to a rating of 0: the two curve values are divided and 1 is taken
    // off. If they were 6 and 5, 6 / 5 - 1 = 0.2 would show as "(20 %)". The value at rating 0 is
    // the divisor and must not be zero.
    const float r4 = HeroesUtils::GetManaByHitRating(hero);
    write(*view.EnergyRecovery, r4);
    bonus(*view.EnergyRecoveryBonus, r4,
          FuncUtil::FY(r4, FuncsEnum::ManaRestoreRating) / FuncUtil::FY(0, FuncsEnum::ManaRestoreRating) - 1);
}

} // namespace Saltwake::World
