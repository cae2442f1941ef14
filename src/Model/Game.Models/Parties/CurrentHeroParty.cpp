/*
 * Keeps the active party's common state in step with events from the parties, the effects and the
 * heroes. OnInitialize resolves the party and subscribes; the handlers then drop what does not
 * concern the current party and leave the copying of effects to PartyEffects. The selection is one
 * slot index, which SetSafeSlot repairs when its slot is empty. Tick and ChangeStamina work on one
 * stamina pool and hand its value to the heroes. Ratings are computed on demand and turned into
 * amounts by FuncUtil curves.
 */
#include "Model/Game.Models/Parties/CurrentHeroParty.h"

#include "Base/Lists.h"
#include "Base/Math.h"
#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Curves/FuncUtil.h"
#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Parties/PartyEffects.h"

namespace Saltwake::Models {

namespace {

/// The multiplier scales only what the effects add, not the hero's own rating.
template <class TAddResult, class TMultResult>
float Rating(const Hero& hero, int baseRating, const std::optional<std::string>& source) {
    TAddResult add(source);
    TMultResult mult(source);
    hero.EffectCalculators().Calculate(add);
    hero.EffectCalculators().Calculate(mult);
    // With a base of 10, an added 20 and a multiplier of 0.5 this gives 20 + 10 + 20 * 0.5 = 40.
    // With nothing added, the multiplier has no effect.
    return add.Amount + static_cast<float>(baseRating) + add.Amount * mult.MultAmount;
}

// Both flags are needed: a party effect that is not permanent stays with its bearer.
bool IsPartyEffect(const Effect& effect) {
    return effect.Description().IsPartyEffect && effect.Description().Permanent;
}

} // namespace

CurrentHeroParty::CurrentHeroParty(const RawNode& initNode, CurrentHeroPartyCategories& categories,
                                   IContext& context)
    : ModelBase(std::string(BlEntityId::CurrentParty), initNode, context), _categories(categories) {}

void CurrentHeroParty::OnInitialize() {
    auto& parties = GetContext().GetChild<HeroPartyCollection>(BlEntityId::HeroParties);
    // A save that names no party falls back to the one keyed "0". The link must be set before the
    // sharing below, which reads Current().
    _current = &parties[InitNode().GetString("current", "0")];
    parties.Attach(parties.Categories().Set, this, &CurrentHeroParty::OnHeroSet);
    parties.Attach(parties.Categories().Unset, this, &CurrentHeroParty::OnHeroUnset);
    parties.Attach(parties.Categories().Updated, this, &CurrentHeroParty::OnHeroUpdate);
    PartyEffects::ShareEffectsToEachOther(Current());

    auto& effects = GetContext().GetChild<EffectCollection>(BlEntityId::Effects);
    effects.Attach(effects.Categories().Applied, this, &CurrentHeroParty::OnEffectApply);
    effects.Attach(effects.Categories().Destroyed, this, &CurrentHeroParty::OnEffectDestroy);

    auto& heroes = GetContext().GetChild<HeroCollection>(BlEntityId::Heroes);
    heroes.Attach(heroes.Categories().Resurrect, this, &CurrentHeroParty::OnHeroResurrect);
    heroes.Attach(heroes.Categories().Died, this, &CurrentHeroParty::OnHeroDie);

    SetSafeSlot();
}

Json CurrentHeroParty::Serialize() {
    return SerializeUtil::SetArgs({{"current", Current().Key()}, {"idx", _currentSlotIdx}});
}

void CurrentHeroParty::SetCurrent(HeroParty& heroParty) {
    if (heroParty.Count() == 0)
        throw InvalidOperationError("CurrentHeroParty::SetCurrent/Hero party is empty");

    // The old party is cleaned up while it is still current, because
    // RemoveAllTemporaryEffectsFromHeroes reads Current() and listeners of PartyWasUnset still
    // find it there.
    HeroParty& oldParty = Current();
    PartyEffects::RemoveSharedEffectsFromAll(oldParty);
    RemoveAllTemporaryEffectsFromHeroes();
    Call(_categories.PartyWasUnset);

    _current = &heroParty;
    PartyEffects::ShareEffectsToEachOther(heroParty);
    // The slot index carries over if the new party has a hero there. With index 2 and living
    // heroes only in 0 and 1, the selection moves to 0, without raising Selected.
    SetSafeSlot();
    Call(_categories.PartyWasSet);
    Call(_categories.Updated, {.NewParty = &heroParty, .OldParty = &oldParty});
}

bool CurrentHeroParty::CheckIsAnybodyAlive() const {
    return std::ranges::any_of(Current().Characters(),
                               [](const Hero* hero) { return hero && !hero->IsDead(); });
}

bool CurrentHeroParty::IsInParty(const ICharacter* character) const {
    return character &&
           std::ranges::any_of(Current().Characters(), [&](const Hero* hero) { return hero == character; });
}

void CurrentHeroParty::RemoveAllTemporaryEffectsFromHeroes() {
    for (const Hero* hero : Current().GetAll()) hero->EffectCalculators().RemoveAllTemporaryEffects(false);
}

Hero* CurrentHeroParty::CurrentHero() const {
    return At(Current().Characters(), _currentSlotIdx);
}

std::vector<VisibleSlot> CurrentHeroParty::GetVSlots() const {
    std::vector<VisibleSlot> slots;
    // Heroes in slots 0 and 2 give the pairs (0, 0) and (1, 2).
    for (int i = 0; i < HeroParty::Max; ++i) {
        if (At(Current().Characters(), i)) slots.push_back({.virtualIdx = CountOf(slots), .realIdx = i});
    }
    return slots;
}

// GetAll skips empty slots as GetVSlots does, so the position found equals the hero's virtual
// index. A hero outside the party is an error.
int CurrentHeroParty::GetHeroVIdx(const Hero& hero) const {
    const int index = IndexOf(Current().GetAll(), &hero);
    if (index < 0) throw InvalidOperationError("HeroParty::GetPartyVIdx");
    return index;
}

void CurrentHeroParty::Select(int slotIdx, bool call) {
    if (std::exchange(_currentSlotIdx, slotIdx) != slotIdx && call) Call(_categories.Selected);
}

void CurrentHeroParty::SelectVSlot(int vIdx, bool call) {
    for (const VisibleSlot slot : GetVSlots()) {
        if (slot.virtualIdx == vIdx && !At(Current().Characters(), slot.realIdx)->IsDead())
            Select(slot.realIdx, call);
    }
}

void CurrentHeroParty::SelectServer(int slotIdx) {
    const Hero* hero = At(Current().Characters(), slotIdx);
    if (!hero || hero->IsDead()) {
        throw InvalidOperationError("CurrentHeroParty::SelectHeroServer/Current.Characters[idx] == null || "
                                    "Current.Characters[idx].IsDead");
    }
    _currentSlotIdx = slotIdx;
}

void CurrentHeroParty::SetSafeSlot() {
    if (!CurrentHero()) SelectVSlot(0, false);
}

void CurrentHeroParty::Tick(int64_t unixTime) {
    // Two clocks are in use: the wait runs from the last stamped change, the amount from the last
    // tick. With 50 ms between ticks the gain is 0.05 * 30 = 1.5. After a load both times are 0,
    // so the elapsed time is huge and ChangeStamina clamps the result to 140.
    if (_stamina < MaxStamina && unixTime - _lastStaminaChangedTs >= StaminaReplenishTimeMs) {
        ChangeStamina(static_cast<float>(unixTime - _lastUnixTime) / 1000 * ReplenishStaminaRate, false);
    }
    for (Hero* hero : Current().GetAll()) hero->Tick(unixTime);
    // Stored also when nothing was replenished; otherwise the first gain after the wait would
    // include the wait itself.
    _lastUnixTime = unixTime;
}

void CurrentHeroParty::ChangeStamina(float amount, bool saveLastTime) {
    const float oldStamina = _stamina;
    if (const Hero* hero = CurrentHero(); hero && amount < 0) {
        // A saving of 0.25 turns a cost of -20 into -20 + 5 = -15. Clamping it to 0..1 keeps a
        // cost from growing or becoming a gain.
        const float saving =
            FuncUtil::FY(GetStaminaConsumptionRating(*hero), FuncsEnum::StaminaConsumptionRating);
        amount -= Math::Clamp01(saving) * amount;
    }
    _stamina = Math::Clamp(oldStamina + amount, 0, MaxStamina);
    StaminaChanged(oldStamina, _stamina);
    for (Hero* hero : Current().Characters()) {
        if (hero) hero->SetStamina(_stamina);
    }
    if (saveLastTime) _lastStaminaChangedTs = GetContext().UtcNow();
}

void CurrentHeroParty::SetMaxStamina() {
    const float oldStamina = std::exchange(_stamina, MaxStamina);
    StaminaChanged(oldStamina, _stamina);
}

float CurrentHeroParty::GetStaminaConsumptionRating(const Hero& hero,
                                                    const std::optional<std::string>& source) const {
    return Rating<AddStaminaConsumptionCalculatorResult, StaminaConsumptionMultCalculatorResult>(
        hero, hero.Description().BaseStaminaConsumptionRating, source);
}

float CurrentHeroParty::GetManaByHitRating(const Hero& hero, const std::optional<std::string>& source) const {
    return Rating<AddManaByHitCalculatorResult, ManaByHitMultCalculatorResult>(
        hero, hero.Description().BaseManaByHitRating, source);
}

int CurrentHeroParty::GetManaByHitAmount(const Hero& hero, const std::optional<std::string>& source) const {
    return Numbers::Truncate(FuncUtil::FY(GetManaByHitRating(hero, source), FuncsEnum::ManaRestoreRating));
}

int CurrentHeroParty::GetManaByHitAmount() const {
    return GetManaByHitAmount(Deref(CurrentHero()));
}

void CurrentHeroParty::RestoreMana(int hitsAmount, float mult) {
    const Hero* hitter = CurrentHero();
    if (hitsAmount == 0 || !hitter) return;

    // The product of hits and mana is made in whole numbers and wraps on overflow; `mult` applies
    // afterwards.
    const float gain =
        static_cast<float>(Numbers::WrappingMultiply(hitsAmount, GetManaByHitAmount(*hitter))) * mult;
    // Each share is truncated separately: 2 hits at 5 mana give the hitter 10 and each other hero
    // 10 / 3, cut to 3.
    for (Hero* hero : Current().GetAll())
        hero->ChangeMana(Numbers::Truncate(hero == hitter ? gain : gain / 3));
}

// The party events are attached on the whole collection, so each handler must sort out the other
// parties first.
bool CurrentHeroParty::IsAboutCurrent(const CoreParams& params) const {
    return &params.ModelPath.GetSelf() == &Current();
}

void CurrentHeroParty::OnHeroSet(const CoreParams& params, const HeroPartyHandlerArgs& args) {
    if (!IsAboutCurrent(params)) return;
    if (args.OldHero) PartyEffects::InnerUnset(Current(), *args.OldHero);
    args.Hero->Tick(GetContext().UtcNow());
    PartyEffects::ShareEffectsOf(Current(), *args.Hero);
    PartyEffects::ShareEffectsWith(Current(), *args.Hero);
}

void CurrentHeroParty::OnHeroUnset(const CoreParams& params, const HeroPartyHandlerArgs& args) {
    if (!IsAboutCurrent(params) || !args.Hero) return;
    PartyEffects::InnerUnset(Current(), *args.Hero);
    SetSafeSlot();
}

void CurrentHeroParty::OnHeroUpdate(const CoreParams& params) {
    if (!IsAboutCurrent(params)) return;
    SetSafeSlot();
    // The same party on both sides tells listeners that the line-up changed, not the party.
    Call(_categories.Updated, {.NewParty = _current, .OldParty = _current});
}

void CurrentHeroParty::OnEffectApply(const CoreParams& params) {
    auto& effect = params.ModelPath.GetSelf<Effect>();
    // A copy has its parent's description and can pass this test too; ShareEffectToOther then
    // stops it.
    if (IsPartyEffect(effect) && IsInParty(effect.Owner()))
        PartyEffects::ShareEffectToOther(Current(), effect);
}

void CurrentHeroParty::OnEffectDestroy(const CoreParams& params) {
    const auto& effect = params.ModelPath.GetSelf<Effect>();
    // The end of a copy leaves the other copies alone, since RemoveEffectFromOther ignores shared
    // effects.
    if (IsPartyEffect(effect) && IsInParty(effect.Owner()))
        PartyEffects::RemoveEffectFromOther(Current(), effect);
}

// A dead hero keeps its items, but loses their permanent effects and the copies it got from
// others. OnHeroResurrect is the counterpart.
void CurrentHeroParty::OnHeroDie(const CoreParams& params) {
    const auto& hero = params.ModelPath.GetSelf<Hero>();
    if (!IsInParty(&hero)) return;
    for (const ItemSlot& slot : hero.ItemSlots().GetSortedCollection()) {
        if (EquipItem* item = slot.GetItem()) item->RemovePermanentEffects(true);
    }
    PartyEffects::RemoveSharedEffects(hero);
}

void CurrentHeroParty::OnHeroResurrect(const CoreParams& params) {
    auto& hero = params.ModelPath.GetSelf<Hero>();
    if (!IsInParty(&hero)) return;
    hero.Tick(GetContext().UtcNow());
    for (const ItemSlot& slot : hero.ItemSlots().GetSortedCollection()) {
        if (EquipItem* item = slot.GetItem()) item->AddPermanentEffects(EffectGroupType::Auto, true);
    }
    // ShareEffectToOther skips the dead, so effects applied in the meantime passed this hero by
    // and are handed over now.
    PartyEffects::ShareEffectsWith(Current(), hero);
}

} // namespace Saltwake::Models
