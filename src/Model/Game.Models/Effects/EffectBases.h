#pragma once

#include "Model/Game.Models/Effects/Effect.h"

namespace Saltwake::Models {

/// Gives a kind of effect its own description.
template <class TDescription, class TBase = Effect>
class EffectOf : public TBase {
public:
    using DescriptionType = TDescription;

    EffectOf(const RawNode& initNode, EffectCategories& categories, TDescription& description,
             IContext& context)
        : TBase(initNode, categories, description, context) {}

    TDescription& GetDescription() const { return static_cast<TDescription&>(this->Description()); }
};

/// Whose calculators an effect joins.
enum class Bearer { Target, Owner };

/// A kind that does nothing but be held, and counted by its calculator.
template <class TDescription, Bearer HeldBy = Bearer::Target>
class PassiveEffect : public EffectOf<TDescription> {
public:
    using EffectOf<TDescription>::EffectOf;

    void Apply() override {
        Effect::Apply();
        this->Join(HeldBy == Bearer::Target ? this->Target() : this->Owner());
    }

    /// What it adds to its calculator's sum.
    float CountedAmount() const { return static_cast<float>(this->GetDescription().Amount); }
};

/// A passive kind whose amount grows with the grade and enchantment of the item that applied it.
template <class TDescription, Bearer HeldBy = Bearer::Target>
class ItemScaledEffect : public PassiveEffect<TDescription, HeldBy> {
public:
    using PassiveEffect<TDescription, HeldBy>::PassiveEffect;

    float GetUpgradedAmount() const override {
        return Effect::GetUpgradedAmount(static_cast<float>(this->GetDescription().Amount),
                                         this->UpgradableEntity());
    }

    float CountedAmount() const { return GetUpgradedAmount(); }
};

/// Raised on a periodic effect right before and right after it acts.
struct PeriodicEffectCategories {
    EventCategory PreUsed;
    EventCategory PostUsed;
};

/// A kind that acts once in every "tick". Periods that were missed are made up for in one go, and the rest of
/// an unfinished one carries over.
class PeriodicEffect : public Effect {
public:
    using Effect::Effect;

    void Apply() override;
    Json Serialize() override;

protected:
    virtual void OnPeriods(int64_t count) = 0;

private:
    void OnTick(int64_t startTs, int64_t unixTimeMs) final;

    int64_t _lastTickTs = InitNode().GetLong("last");
};

} // namespace Saltwake::Models
