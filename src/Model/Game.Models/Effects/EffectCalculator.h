#pragma once

#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Model/Game.Models/Effects/Effect.h"

namespace Saltwake::Models {

class EffectCalculatorCollection;

struct SourceDescription {
    /// Whether the effects of the source compete by their rate instead of adding up.
    bool Rate = false;
};

/// An entry of "calc", whose key is the calculator's type.
struct EffectCalculatorDescription : DescriptionBase {
    EffectCalculatorDescription(const RawNode& node, IContext& context);

    const EffectCalculatorType Type = ParseEnum<EffectCalculatorType>(Key());
    /// In key order, which is the order in which effects are added up.
    OrderedMap<std::string, SourceDescription> Sources;
};

struct EffectCalculatorDataSource final : DataSourceBase<EffectCalculatorDescription> {
    using DataSourceBase::DataSourceBase;

private:
    Ref<EffectCalculatorDescription> Factory(const RawNode& partialNode) override;
};

/// Each event sets only the members that concern it.
struct EffectCalculatorHandlerArgs {
    Effect* RestoredEffect = nullptr;
    Effect* RestoredByEffect = nullptr;
    Effect* AddedEffect = nullptr;
    Effect* RemovedEffect = nullptr;
};

struct EffectCalculatorCategories {
    EventCategoryOf<EffectCalculatorHandlerArgs> EffectAdded;
    EventCategoryOf<EffectCalculatorHandlerArgs> DurationRestored;
    EventCategoryOf<EffectCalculatorHandlerArgs> EffectRemoved;
};

/// Holds one character's effects of one kind: it admits, refreshes and ticks them, and folds them into the
/// answer to a question. It lives as long as the character.
class EffectCalculator
    : public ReferentialModelBase<EffectCalculatorCategories, EffectCalculatorDescription> {
public:
    EffectCalculator(const RawNode& initNode, EffectCalculatorCategories& categories,
                     EffectCalculatorDescription& description, IContext& context);

    void SetOwner(ICharacter& owner);
    /// Marks the cached answer as stale.
    void SetNeedsToCalculate() { _needsToCalculate = true; }

    /// In the order of arrival.
    const std::vector<Link<Effect>>& Effects() const { return _effects; }
    int EffectCount() const { return static_cast<int>(_effects.size()); }

    /// Whether the effect is now held. A temporary one refreshes its like instead of joining it. The caller
    /// destroys what is refused.
    bool AddEffect(Effect& effect);
    /// Writes the answer into a request that has been reset, and uses up the "once" effects.
    void Calculate(CalculatorResultBase& request);
    void Tick(int64_t unixTimeMs);
    /// Whether a tick has anything to do: effects to walk, or a change to them that it has not taken yet.
    bool HasToTick() const { return _needsToBeCopied || !_effectsCopy.empty(); }
    /// Tells the collection, by the calculator's position in it, whenever the calculator comes to have
    /// something to tick.
    void WakeFromNowOn(EffectCalculatorCollection& collection, size_t position);
    void RemoveAllTemporaryEffects(bool includeBuff);

    std::vector<Effect*> Find(const EffectDescription& description) const;
    std::vector<Effect*> FindPartyEffects() const;
    std::vector<std::string> GetAllSourceNames() const { return Description().Sources.Keys(); }
    template <class T = Effect>
    std::vector<T*> GetSourceEffects(std::string_view source, bool includeDisabled) const {
        std::vector<T*> found;
        for (Effect* effect : _effects) {
            const bool counts = includeDisabled || !effect->IsDisabled();
            if (counts && effect->Description().Source == source) found.push_back(&CastTo<T>(*effect));
        }
        return found;
    }

    /// A source that the description does not list is a KeyNotFoundError.
    bool IsRated(const Effect& effect) const;
    /// The highest rate among the enabled effects of the candidate's source; 0 when there are none.
    int GetMaxRateInSource(const Effect& candidate) const;
    /// The earliest among equals; null when no effect of the source has a positive rate.
    Effect* FindEffectWithMaxRate(std::string_view source, bool includeDisabled) const;
    void RemoveTemporaryAndDisablePermanentEffectsInSource(std::string_view source);
    /// Lets the best of the waiting permanent effects count again, when nothing outranks it any more.
    void UpdateDisabledEffects(std::string_view source);

    /// Destroys the temporary effects. Permanent ones belong to whoever applied them.
    void Destroy() override;
    Json Serialize() override;

protected:
    /// Decides on a newcomer by the rates in its source.
    virtual bool TryToAdd(Effect& effect);
    /// Called only while at least one effect is held.
    virtual void OnCalculate(CalculatorResultBase& result) = 0;

    bool NeedsToCalculate() const { return _needsToCalculate; }

    /// Visits the enabled effects source by source; only those of `source`, unless that is empty. The
    /// visitor must not add or destroy any.
    template <class TEffect, class TVisitor>
    void ForEachEnabled(std::string_view source, TVisitor visit) const {
        for (Effect* effect : _effectsBySource) {
            if (effect->IsDisabled() || (!source.empty() && effect->Description().Source != source)) continue;
            visit(CastTo<TEffect>(*effect));
        }
    }

    template <class TEffect, class TPredicate>
    bool AnyEnabled(TPredicate matches) const {
        for (Effect* effect : _effectsBySource) {
            if (!effect->IsDisabled() && matches(CastTo<TEffect>(*effect))) return true;
        }
        return false;
    }

    static constexpr std::string_view AllSources = {};

private:
    void Hold(Effect& effect);
    /// The next tick walks a fresh copy of the effects.
    void MarkToCopy();
    void OnEffectsChanged();
    void OnEffectDestroyed(IModel& model);
    void UseUpOnceEffects();

    std::vector<Link<Effect>> _effects;
    /// The same, in the order of their sources, so that a question needs no look-up by name.
    std::vector<Effect*> _effectsBySource;
    /// What `Tick` walks, because ticking adds and destroys effects.
    std::vector<Link<Effect>> _effectsCopy;
    Weak<ICharacter> _owner;
    Weak<EffectCalculatorCollection> _collection;
    size_t _position = 0;
    bool _needsToBeCopied = false;
    bool _needsToCalculate = false;
};

} // namespace Saltwake::Models
