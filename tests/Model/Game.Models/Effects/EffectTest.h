#pragma once

#include "Base/FunctionRef.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "tests/Model/Game.Models/Support/PlayerTest.h"

namespace Saltwake::Models {

/// A captain of 100 health without attack, armour or passive, and an unarmed dummy of 1000, in a place that
/// is neither safe nor difficult. Nobody lands a critical hit unless the test sees to it.
class EffectTest : public PlayerTest {
protected:
    /// `effects` are added to the entries of "effects"; `dataPatch` is laid over the result.
    void Begin(std::string_view effects, std::string_view dataPatch = "{}",
               std::string_view mapPoint = "none");

    Hero& Captain() const { return GetHero("captain"); }
    Enemy& Dummy() const { return Child<EnemyCollection>(BlEntityId::Enemies)["dummy"]["1"]; }

    Effect& Make(std::string_view key, ICharacter& owner, ICharacter& target) const;
    Effect& Apply(std::string_view key, ICharacter& owner, ICharacter& target) const;
    Effect& Apply(std::string_view key, ICharacter& bearer) const { return Apply(key, bearer, bearer); }
    /// How many effects of the entry are running, on whomever.
    int Running(std::string_view key) const;

    template <class TResult>
    static TResult Ask(ICharacter& character, TResult request) {
        return character.EffectCalculators().Calculate(request);
    }

    /// Moves the clock, and ticks the effects of the captain and the dummy.
    void Wait(int64_t milliseconds);

    /// The health that the target loses to the action.
    static int Loss(ICharacter& target, FunctionRef<void()> action);
    int LossOver(int64_t milliseconds) {
        return Loss(Dummy(), [&] { Wait(milliseconds); });
    }
};

} // namespace Saltwake::Models
