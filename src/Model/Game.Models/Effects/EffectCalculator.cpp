/*
 * Admits effects into one character's calculator and keeps track of when the cached answer is
 * stale. AddEffect refreshes a held effect of the same entry, or asks TryToAdd and then takes the
 * newcomer in with Hold, which subscribes to its Destroyed event. While the calculator lives, a
 * held effect leaves by its own Destroy: the event reaches OnEffectDestroyed, which drops it and
 * may enable a permanent effect that was waiting. SetOwner must come before the first AddEffect,
 * which asks the owner whether it is dead.
 */
#include "Model/Game.Models/Effects/EffectCalculator.h"

#include "Base/Lists.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Effects/EffectCalculatorFactory.h"

namespace Saltwake::Models {

EffectCalculatorDescription::EffectCalculatorDescription(const RawNode& node, IContext& context)
    : DescriptionBase(node, context) {
    for (const RawNode& source : node.GetNode("sources").GetSortedCollection()) {
        Sources.Add(source.Key(), {.Rate = source.GetBool("rate")});
    }
}

Ref<EffectCalculatorDescription> EffectCalculatorDataSource::Factory(const RawNode& partialNode) {
    return EffectCalculatorFactory::CreateDescription(partialNode, GetContext());
}

EffectCalculator::EffectCalculator(const RawNode& initNode, EffectCalculatorCategories& categories,
                                   EffectCalculatorDescription& description, IContext& context)
    : ReferentialModelBase(initNode, categories, description, context) {
    for (Effect& effect : DeserializeUtil::GetModelsByPathLinks<Effect>(initNode.GetNode("_e"), context))
        Hold(effect);
    // Last, because holding an effect marks the cache as stale, and the saved one still fits these.
    _needsToCalculate = initNode.GetBool("_ntc");
}

void EffectCalculator::SetOwner(ICharacter& owner) {
    _owner = &owner;
}

bool EffectCalculator::AddEffect(Effect& effect) {
    // A duration of 0 passes, a negative one does not: 2000 ms less a resistance of 2500 gives
    // -500, and the effect is refused.
    if (_owner->IsDead() || effect.DurationMs() < 0 || !effect.CastRequirementPassed()) return false;

    if (!effect.Description().Permanent) {
        if (const std::vector<Effect*> alike = Find(effect.Description()); !alike.empty()) {
            alike.front()->RestoreDuration();
            Call(Categories().DurationRestored,
                 {.RestoredEffect = alike.front(), .RestoredByEffect = &effect});
            return false;
        }
    }

    // Before Hold, so that the newcomer is not yet among the effects that TryToAdd destroys or
    // disables to make room.
    if (!TryToAdd(effect)) return false;
    Hold(effect);
    Call(Categories().EffectAdded, {.AddedEffect = &effect});
    return true;
}

bool EffectCalculator::TryToAdd(Effect& effect) {
    if (!IsRated(effect)) return true;
    const EffectDescription& description = effect.Description();
    if (description.Rate < 1) throw Error("EffectCalculator::TryToAdd/effect.Description.Rate < 1");

    // Against a held rate of 2, a newcomer of 3 or of 2 takes over. One of 1 is turned away if
    // temporary; if permanent it is held disabled, until UpdateDisabledEffects lets it count.
    if (description.Rate >= GetMaxRateInSource(effect)) {
        RemoveTemporaryAndDisablePermanentEffectsInSource(description.Source);
        return true;
    }
    if (description.Permanent) effect.Disable();
    return description.Permanent;
}

void EffectCalculator::Hold(Effect& effect) {
    _effects.emplace_back(&effect);
    effect.Destroyed.Add({this, &EffectCalculator::OnEffectDestroyed});
    OnEffectsChanged();
}

void EffectCalculator::OnEffectDestroyed(IModel& model) {
    Effect& effect = CastTo<Effect>(model);
    // Dropped first, so that UpdateDisabledEffects below no longer finds the destroyed effect as
    // the best of its source.
    RemoveFirst(_effects, &effect);
    OnEffectsChanged();
    Call(Categories().EffectRemoved, {.RemovedEffect = &effect});
    UpdateDisabledEffects(effect.Description().Source);
}

void EffectCalculator::MarkToCopy() {
    _needsToBeCopied = true;
    // The link is null until WakeFromNowOn. What the constructor holds only sets the flag, which
    // HasToTick reports once the collection is known.
    if (EffectCalculatorCollection* collection = _collection.Get()) collection->Wake(_position);
}

void EffectCalculator::OnEffectsChanged() {
    MarkToCopy();
    _needsToCalculate = true;
    // Within each source the effects keep their order of arrival. An effect of an unlisted source
    // stays out, so ForEachEnabled and AnyEnabled never visit it.
    _effectsBySource.clear();
    for (const auto& [name, source] : Description().Sources) {
        for (Effect* effect : _effects) {
            if (effect->Description().Source == name) _effectsBySource.push_back(effect);
        }
    }
}

void EffectCalculator::Calculate(CalculatorResultBase& request) {
    if (!_effects.empty()) OnCalculate(request);
    // An answer for one source leaves the flag as it was, because it says nothing of the others.
    // UseUpOnceEffects comes afterwards, since it sets the flag again when it takes counted
    // effects away.
    if (request.SourceName().empty()) _needsToCalculate = false;
    UseUpOnceEffects();
}

void EffectCalculator::UseUpOnceEffects() {
    bool anyWasUsed = false;
    for (Effect* effect : _effects) {
        if (!effect->Description().Once || effect->IsDisabled()) continue;
        effect->Disable();
        anyWasUsed = true;
    }
    if (!anyWasUsed) return;

    _needsToCalculate = true;
    // A second loop, over a snapshot, because each Destroy comes back through OnEffectDestroyed
    // and shortens _effects.
    for (Effect* effect : Snapshot(_effects)) {
        if (effect->Description().Once && effect->IsDisabled()) effect->Destroy();
    }
}

void EffectCalculator::Tick(int64_t unixTimeMs) {
    // The flag is cleared before the walk, so a change made by a ticking effect sets it again and
    // is picked up by the next tick.
    if (std::exchange(_needsToBeCopied, false)) _effectsCopy = _effects;
    // By index: a tick may kill the character and have this calculator destroyed, which empties the list.
    for (size_t index = 0; index < _effectsCopy.size(); ++index) {
        Effect& effect = *_effectsCopy[index];
        if (!effect.IsDestroyed()) effect.Tick(unixTimeMs);
    }
}

void EffectCalculator::WakeFromNowOn(EffectCalculatorCollection& collection, size_t position) {
    _collection = &collection;
    _position = position;
    if (HasToTick()) collection.Wake(position);
}

void EffectCalculator::RemoveAllTemporaryEffects(bool includeBuff) {
    for (Effect* effect : Snapshot(_effects)) {
        const EffectDescription& description = effect->Description();
        if (!description.Permanent && (!description.Buff || includeBuff)) effect->Destroy();
    }
    MarkToCopy();
    _needsToCalculate = true;
}

std::vector<Effect*> EffectCalculator::Find(const EffectDescription& description) const {
    std::vector<Effect*> found;
    for (Effect* effect : _effects) {
        if (&effect->Description() == &description) found.push_back(effect);
    }
    return found;
}

std::vector<Effect*> EffectCalculator::FindPartyEffects() const {
    std::vector<Effect*> found;
    for (Effect* effect : _effects) {
        if (effect->Description().IsPartyEffect && effect->Description().Permanent) found.push_back(effect);
    }
    return found;
}

bool EffectCalculator::IsRated(const Effect& effect) const {
    return Description().Sources.At(effect.Description().Source).Rate;
}

int EffectCalculator::GetMaxRateInSource(const Effect& candidate) const {
    if (candidate.Description().Rate == 0) throw Error("EffectCalculator::GetMaxRateInSource");
    const Effect* best = FindEffectWithMaxRate(candidate.Description().Source, false);
    return best ? best->Description().Rate : 0;
}

Effect* EffectCalculator::FindEffectWithMaxRate(std::string_view source, bool includeDisabled) const {
    Effect* best = nullptr;
    for (Effect* effect : GetSourceEffects(source, includeDisabled)) {
        if (effect->Description().Rate > (best ? best->Description().Rate : 0)) best = effect;
    }
    return best;
}

void EffectCalculator::RemoveTemporaryAndDisablePermanentEffectsInSource(std::string_view source) {
    for (Effect* effect : GetSourceEffects(source, false)) {
        if (!effect->Description().Permanent) effect->Destroy();
    }
    // Afterwards, because each one destroyed above lets a waiting permanent effect come back.
    for (Effect* effect : GetSourceEffects(source, false)) effect->Disable();
    _needsToCalculate = true;
}

// With a permanent effect of rate 2 waiting disabled, the end of a temporary one of rate 3 leaves
// a highest enabled rate of 0, so the permanent one is enabled.
void EffectCalculator::UpdateDisabledEffects(std::string_view source) {
    Effect* best = FindEffectWithMaxRate(source, true);
    if (!best || !best->Description().Permanent || !best->IsDisabled()) return;
    // A later effect of the same rate has displaced it, and is still there.
    if (GetMaxRateInSource(*best) == best->Description().Rate) return;
    best->Enable();
    _needsToCalculate = true;
}

void EffectCalculator::Destroy() {
    _effectsBySource.clear();
    _effectsCopy.clear();
    // The list is emptied first and each effect's handler removed before its Destroy, so that
    // ending it here raises no EffectRemoved and enables no waiting effect.
    for (Effect* effect : std::exchange(_effects, {})) {
        effect->Destroyed.Remove({this, &EffectCalculator::OnEffectDestroyed});
        if (!effect->Description().Permanent) effect->Destroy();
    }
    ReferentialModelBase::Destroy();
}

Json EffectCalculator::Serialize() {
    // Effects are saved as links, not as their own state; the constructor resolves the links and
    // passes each effect to Hold again.
    return SerializeUtil::SetArgs(
        {{"_e", SerializeUtil::GetPathLinks(_effects)}, {"_ntc", _needsToCalculate}});
}

} // namespace Saltwake::Models
