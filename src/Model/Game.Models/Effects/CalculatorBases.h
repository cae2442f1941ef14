#pragma once

#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/Game.Models/Effects/EffectCalculator.h"

namespace Saltwake::Models {

/// A calculator that answers no question: it only holds, refreshes and ticks its effects.
class HoldingCalculator : public EffectCalculator {
public:
    using EffectCalculator::EffectCalculator;

private:
    void OnCalculate(CalculatorResultBase&) final {}
};

/// The calculator of a kind that acts once. It holds nothing, but tells of each effect as added and removed,
/// so that views can show it.
class AnnouncingCalculator : public HoldingCalculator {
public:
    using HoldingCalculator::HoldingCalculator;

private:
    bool TryToAdd(Effect& effect) final;
};

/// How the summing calculators differ.
struct SumRule {
    /// The one-letter key under which the cached sum is saved.
    char SavedKey;
    /// The sum is read back as a whole number, as the server reads it.
    bool LoadsRounded = false;
    /// Every question is answered for all sources.
    bool IgnoresSource = false;
};

/// Answers with the sum of its effects' amounts, in the field `Answer` of the result. The sum over all
/// sources is cached and saved; that of one source is made afresh.
template <class TEffect, class TResult, auto Answer, SumRule Rule>
class SumCalculator : public EffectCalculator {
public:
    using EffectCalculator::EffectCalculator;

    Json Serialize() override {
        return SerializeUtil::SetArgs(EffectCalculator::Serialize(), {{SavedKey, _total}});
    }

protected:
    void OnCalculate(CalculatorResultBase& result) override {
        const std::string_view source = Rule.IgnoresSource ? AllSources : result.SourceName();
        if (source.empty() && NeedsToCalculate()) _total = Sum(AllSources);
        CastTo<TResult>(result).*Answer = source.empty() ? _total : Sum(source);
    }

private:
    using Number = std::remove_reference_t<decltype(std::declval<TResult&>().*Answer)>;
    static constexpr std::string_view SavedKey = {&Rule.SavedKey, 1};

    Number Sum(std::string_view source) const {
        Number sum = 0;
        ForEachEnabled<TEffect>(source, [&](const TEffect& effect) { sum += effect.CountedAmount(); });
        return sum;
    }

    Number _total = Rule.LoadsRounded ? static_cast<Number>(InitNode().GetInt(SavedKey))
                                      : static_cast<Number>(InitNode().GetFloat(SavedKey));
};

/// Keeps a sum of its effects' amounts for each value of the description's field `Group`: a damage type or a
/// status. The table is cached, and saved by the names of those values.
template <class TEffect, auto Group, char SavedLetter>
class TableCalculator : public EffectCalculator {
public:
    TableCalculator(const RawNode& initNode, EffectCalculatorCategories& categories,
                    EffectCalculatorDescription& description, IContext& context)
        : EffectCalculator(initNode, categories, description, context) {
        const RawNode saved = initNode.GetNode(SavedKey);
        for (const auto& [name, sum] : saved.ToDictionary()) {
            _sums.Set(ParseEnum<GroupType>(name, NameMatch::Exact), saved.GetFloat(name));
        }
    }

    Json Serialize() override {
        Json sums;
        for (const auto& [group, sum] : _sums)
            sums = SerializeUtil::SetArgs(std::move(sums), {{EnumName(group), sum}});
        return SerializeUtil::SetArgs(EffectCalculator::Serialize(), {{SavedKey, sums}});
    }

protected:
    using GroupType =
        std::remove_cvref_t<decltype(std::declval<typename TEffect::DescriptionType&>().*Group)>;

    /// Over all sources.
    const OrderedMap<GroupType, float>& Sums() {
        if (NeedsToCalculate()) {
            _sums.Clear();
            ForEachEnabled<TEffect>(AllSources, [&](const TEffect& effect) {
                _sums[effect.GetDescription().*Group] += effect.CountedAmount();
            });
        }
        return _sums;
    }

private:
    static constexpr char SavedKey[] = {SavedLetter, '\0'};

    OrderedMap<GroupType, float> _sums;
};

} // namespace Saltwake::Models
