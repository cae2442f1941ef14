#pragma once

#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/Effects/EffectCalculator.h"

#include <array>

namespace Saltwake::Models {

/// All the calculators of one character. Game code never adds effects up itself, but asks here:
///
///     if (character.EffectCalculators().Calculate(StunCalculatorResult()).Stun) ...
class EffectCalculatorCollection final
    : public ReferentialCollectionBase<EffectCalculator, EffectCalculatorCategories,
                                       EffectCalculatorDescription> {
public:
    /// `character` is the hero whose items can be upgraded; null for an enemy.
    EffectCalculatorCollection(const RawNode& initNode, ICharacter* character,
                               EffectCalculatorCategories& categories, IContext& context,
                               IDataSource& dataSource);

    void SetOwner(ICharacter& owner);

    /// Hands the effect to the calculator that its description names.
    bool AddEffect(Effect& effect);

    /// Resets the request and has it answered. Gives back a kept request itself, and a temporary one by
    /// value.
    template <class TResult>
    TResult Calculate(TResult&& request) {
        Answer(request);
        return std::forward<TResult>(request);
    }

    /// A type that "calc" does not list is a KeyNotFoundError.
    template <class T = EffectCalculator>
    T& GetCalc(EffectCalculatorType type) const {
        return CastTo<T>(CalcByType(type));
    }

    std::vector<Effect*> Find(const EffectDescription& description) const;
    /// The permanent effects that the party shares.
    std::vector<Effect*> FindPartyEffects() const;
    /// The copies of other heroes' party effects.
    std::vector<Effect*> FindSharedEffects() const;
    std::vector<Effect*> FindTemporaryEffects() const;

    void RemoveAllTemporaryEffects(bool includeBuff);
    /// Ticks the calculators that have anything to tick, in key order.
    void Tick(int64_t unixTime);
    /// For the calculator at that position in key order, which has come to have something to tick.
    void Wake(size_t position) { _awake[position] = true; }

    /// Leaves out the calculators that hold nothing.
    Json Serialize() override;

private:
    void OnInitialize() override;
    Ref<EffectCalculator> Factory(const RawNode& modelInitNode,
                                  EffectCalculatorDescription& description) override;

    EffectCalculator& CalcByType(EffectCalculatorType type) const;
    void Answer(CalculatorResultBase& request) const;
    std::vector<Effect*> FindAll(bool (*matches)(const Effect&)) const;
    /// An item's grade or enchantment changed, and with it the amounts of its effects.
    void OnItemUpgrade(const CoreParams& params);

    Weak<ICharacter> _character;
    /// In key order.
    std::vector<Ref<EffectCalculator>> _calculators;
    /// By position in `_calculators`: those that have something to tick. A character has some forty
    /// calculators, most of them without effects, and a tick reads none of those.
    std::vector<bool> _awake;
    std::array<EffectCalculator*, EffectTypeCount> _calcByType = {};
};

} // namespace Saltwake::Models
