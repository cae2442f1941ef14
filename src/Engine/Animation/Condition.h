#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::Engine {

enum class AnimatorParameterType { Bool, Trigger, Float, Int };

struct AnimatorParameter {
    std::string Name;
    int NameHash = 0;
    AnimatorParameterType Type = AnimatorParameterType::Bool;
};

/// The position of a parameter in its list. Throws for a name that is not declared.
size_t IndexOfParameter(std::span<const AnimatorParameter> parameters, std::string_view name);

/// When an animator's transition is taken: alternatives joined by "|", each of terms that must all
/// hold. A term is "Flag", "!Flag", "Speed>0.5", "Speed<0", "Step=2", "end" or "end:0.8".
class Condition {
public:
    /// One that never holds.
    Condition() = default;
    Condition(std::string_view text, std::span<const AnimatorParameter> parameters);

    bool IsNever() const { return _alternatives.empty(); }
    bool HasTrigger() const { return _hasTrigger; }
    /// Whether a term reads the time ("end"), so that it may come to hold while the parameters stand still.
    bool ReadsTime() const { return _readsTime; }

    // `values` are those of the parameters, in their order.
    bool Holds(std::span<const double> values, double normalizedTime) const;
    /// Resets the triggers of the alternative that holds, and tells whether it has any.
    bool ConsumeTriggers(std::span<double> values, double normalizedTime) const;

private:
    enum class Test { Equal, Unequal, Above, Below, Triggered, Played };

    struct Term {
        Test Kind = Test::Equal;
        size_t Parameter = 0;
        double Threshold = 0;

        bool Holds(std::span<const double> values, double normalizedTime) const;
    };

    static Term ParseTerm(std::string_view text, std::span<const AnimatorParameter> parameters);
    const std::vector<Term>* FindHolding(std::span<const double> values, double normalizedTime) const;

    std::vector<std::vector<Term>> _alternatives;
    bool _hasTrigger = false;
    bool _readsTime = false;
};

} // namespace Saltwake::Engine
