/*
 * Creates and destroys the copies through which heroes share party effects. CurrentHeroParty calls
 * in here when its party, its line-up, an effect or a hero's life changes. No list of copies is
 * kept: a copy is found again on its bearer by its description and its parent's key, which lets
 * the sharing functions run repeatedly without doubling anything.
 */
#include "Model/Game.Models/Parties/PartyEffects.h"

#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/HeroParty.h"

namespace Saltwake::Models::PartyEffects {

namespace {

// The description narrows the search; the key then tells apart the copies of two parents that have
// the same description.
Effect* FindSharedEffect(const Hero& hero, const Effect& parent) {
    for (Effect* effect : hero.EffectCalculators().Find(parent.Description())) {
        if (effect->ParentEffectKey() == parent.Key()) return effect;
    }
    return nullptr;
}

void ShareEffectTo(Effect& parent, Hero& hero) {
    if (parent.IsShared()) return;
    auto* instances = As<EffectInstanceCollection>(parent.GetParent());
    if (!instances) throw InvalidOperationError("CurrentHeroParty error while cloning effect");

    // The copy comes from the parent's own collection and gets its parent key before Apply, so
    // that whoever reacts to the application, such as CurrentHeroParty::OnEffectApply, can see
    // that it is a copy.
    Effect& copy = instances->AddChild();
    copy.SetParentEffectKey(parent.Key());
    copy.SetActors(parent.Owner(), &hero);
    copy.Apply();
}

} // namespace

void ShareEffectsToEachOther(const HeroParty& party) {
    for (const Hero* hero : party.GetAll()) ShareEffectsOf(party, *hero);
}

void ShareEffectsOf(const HeroParty& party, const Hero& hero) {
    for (Effect* effect : hero.EffectCalculators().FindPartyEffects()) ShareEffectToOther(party, *effect);
}

void ShareEffectToOther(const HeroParty& party, Effect& effect) {
    if (effect.IsShared()) return;
    for (Hero* hero : party.GetAll()) {
        if (hero != effect.Owner() && !hero->IsDead() && !FindSharedEffect(*hero, effect))
            ShareEffectTo(effect, *hero);
    }
}

void ShareEffectsWith(const HeroParty& party, Hero& hero) {
    for (const Hero* other : party.GetAll()) {
        if (other == &hero) continue;
        for (Effect* effect : other->EffectCalculators().FindPartyEffects()) {
            // A hero who sits in two slots is met twice, and must not give or get an effect twice.
            if (!FindSharedEffect(hero, *effect)) ShareEffectTo(*effect, hero);
        }
    }
}

void RemoveEffectFromOther(const HeroParty& party, const Effect& effect) {
    if (effect.IsShared()) return;
    for (const Hero* hero : party.GetAll()) {
        if (hero == effect.Owner()) continue;
        if (Effect* copy = FindSharedEffect(*hero, effect)) copy->Destroy();
    }
}

void RemoveSharedEffects(const Hero& hero) {
    for (Effect* copy : hero.EffectCalculators().FindSharedEffects()) copy->Destroy();
}

void RemoveSharedEffectsFromAll(const HeroParty& party) {
    for (const Hero* hero : party.GetAll()) RemoveSharedEffects(*hero);
}

// Works from the hero's own effects, so it does not matter that the hero may already have been
// taken out of the party's slots.
void InnerUnset(const HeroParty& party, const Hero& hero) {
    for (const Effect* effect : hero.EffectCalculators().FindPartyEffects())
        RemoveEffectFromOther(party, *effect);
    RemoveSharedEffects(hero);
}

} // namespace Saltwake::Models::PartyEffects
