#pragma once

#include "Engine/Animation/AnimatorState.h"

namespace Saltwake::Engine {

/// The parameters and states that animators run on, from an ".animator.json" file. It never changes
/// once loaded. docs/animation.md has the format.
class AnimatorController final : public Asset {
public:
    explicit AnimatorController(const Json& json);

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    /// The position in Parameters, or null.
    const size_t* FindParameter(int nameHash) const { return _parameterIndices.Find(nameHash); }

    /// In order of precedence.
    const std::vector<AnimatorState>& States() const { return _states; }
    const AnimatorState& DefaultState() const { return _states[_defaultState]; }
    const AnimatorState* FindState(int nameHash) const;
    /// Whether the condition of a state's "when" reads the time.
    bool WhensReadTime() const { return _whensReadTime; }

    /// Every clip of every state, once.
    std::vector<Ref<Clip>> Clips() const;

private:
    void ReadParameters(const Json& names, AnimatorParameterType type);
    void ReadStates();

    /// With what it extends merged in, for those that extend it in turn.
    Json _definition;
    std::vector<AnimatorParameter> _parameters;
    OrderedMap<int, size_t> _parameterIndices;
    std::vector<AnimatorState> _states;
    size_t _defaultState = 0;
    bool _whensReadTime = false;
};

} // namespace Saltwake::Engine
