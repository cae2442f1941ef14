/*
 * Parses a condition into alternatives, split at "|", each a list of terms that must all hold, and
 * tests them against the parameters' values and the normalised time. Parameter names become
 * positions during the parsing, so the values must come in the order of the parameters given to
 * the constructor. FindHolding does the testing for both Holds and ConsumeTriggers, which
 * therefore agree on which alternative counts.
 */
#include "Engine/Animation/Condition.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Base/Strings.h"

#include <algorithm>

namespace Saltwake::Engine {

size_t IndexOfParameter(std::span<const AnimatorParameter> parameters, std::string_view name) {
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::Name);
    if (found == parameters.end())
        throw FormatError(fmt::format("The parameter \"{}\" is not declared", name));
    return static_cast<size_t>(found - parameters.begin());
}

Condition::Condition(std::string_view text, std::span<const AnimatorParameter> parameters) {
    for (const std::string& alternative : Strings::Split(text, '|')) {
        std::vector<Term>& terms = _alternatives.emplace_back();
        for (const std::string& word : Strings::Split(alternative, ' ')) {
            // Repeated spaces give empty words, which mean nothing.
            if (word.empty()) continue;
            terms.push_back(ParseTerm(word, parameters));
            _hasTrigger |= terms.back().Kind == Test::Triggered;
            _readsTime |= terms.back().Kind == Test::Played;
        }
        // An alternative without terms would hold at all times.
        if (terms.empty()) throw FormatError("A condition needs a term");
    }
}

Condition::Term Condition::ParseTerm(std::string_view text, std::span<const AnimatorParameter> parameters) {
    // "end" holds from the end of the first pass and "end:0.5" from the middle of it. The
    // parameter position 0 is a filler that Holds does not read for this test.
    if (text == "end") return {Test::Played, 0, 1};
    if (text.starts_with("end:")) return {Test::Played, 0, Numbers::ParseFloat(text.substr(4))};
    // Holds at 0. For a trigger this is a plain comparison, so it does not consume anything.
    if (text.starts_with('!')) return {Test::Equal, IndexOfParameter(parameters, text.substr(1)), 0};

    const size_t sign = text.find_first_of("<>=");
    const size_t index = IndexOfParameter(parameters, text.substr(0, sign));
    if (sign == std::string_view::npos) {
        // A bare name holds for any value but 0. Triggers get a kind of their own so that
        // ConsumeTriggers can tell them apart.
        return {parameters[index].Type == AnimatorParameterType::Trigger ? Test::Triggered : Test::Unequal,
                index, 0};
    }
    const Test test = text[sign] == '<' ? Test::Below : text[sign] == '>' ? Test::Above : Test::Equal;
    return {test, index, Numbers::ParseFloat(text.substr(sign + 1))};
}

bool Condition::Term::Holds(std::span<const double> values, double normalizedTime) const {
    switch (Kind) {
    case Test::Played: return normalizedTime >= Threshold;
    case Test::Equal: return values[Parameter] == Threshold;
    case Test::Above: return values[Parameter] > Threshold;
    case Test::Below: return values[Parameter] < Threshold;
    // Serves Unequal and Triggered alike.
    default: return values[Parameter] != Threshold;
    }
}

const std::vector<Condition::Term>* Condition::FindHolding(std::span<const double> values,
                                                           double normalizedTime) const {
    const auto holds = [&](const Term& term) { return term.Holds(values, normalizedTime); };
    for (const std::vector<Term>& terms : _alternatives) {
        if (std::ranges::all_of(terms, holds)) return &terms;
    }
    return nullptr;
}

bool Condition::Holds(std::span<const double> values, double normalizedTime) const {
    return FindHolding(values, normalizedTime) != nullptr;
}

// Resets the triggers of the first alternative that holds, and no others: with "end|jump" after
// the end, a set "jump" stays set. The result says whether there was a trigger to reset, so it is
// false too for a condition that holds without one.
bool Condition::ConsumeTriggers(std::span<double> values, double normalizedTime) const {
    const std::vector<Term>* terms = FindHolding(values, normalizedTime);
    if (!terms) return false;
    bool hadTrigger = false;
    for (const Term& term : *terms) {
        if (term.Kind != Test::Triggered) continue;
        values[term.Parameter] = 0;
        hadTrigger = true;
    }
    return hadTrigger;
}

} // namespace Saltwake::Engine
