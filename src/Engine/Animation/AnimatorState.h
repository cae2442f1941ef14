#pragma once

#include "Engine/Animation/Clip.h"
#include "Engine/Animation/Condition.h"

#include <array>

namespace Saltwake::Engine {

class StateBehaviour;

/// One state of a controller, as all its animators share it.
struct AnimatorState {
    struct Motion {
        /// Its place among the values of the blend parameters.
        Vector2 Point;
        Ref<Clip> Source;
    };

    struct Transition {
        size_t Target = 0;
        Condition When;
    };

    struct Behaviour {
        std::string Type;
        Json Settings;
        /// Proves the settings when the controller loads, and keeps the assets that they name.
        Ref<StateBehaviour> Prototype;

        Ref<StateBehaviour> Create() const;
    };

    /// What a state's text may refer to.
    struct Surroundings {
        std::span<const AnimatorParameter> Parameters;
        std::vector<std::string> StateNames;
        float FrameRate = Clip::DefaultFrameRate;

        size_t IndexOfState(std::string_view name) const;
    };

    AnimatorState(std::string name, const Json& json, const Surroundings& surroundings);

    /// The only clip, or the one of a blend that is nearest to the parameters' values.
    Clip& ClipFor(std::span<const double> values) const;

    std::string Name;
    int NameHash = 0;
    float Speed = 1;
    /// Leads here from any state.
    Condition When;
    /// The states listed after this one wait until it has played once.
    bool Holds = false;
    /// Absent, rather than empty, lets the state fall back to the default one.
    std::optional<std::vector<Transition>> Transitions;
    /// Whether a condition of its transitions reads the time.
    bool TransitionsReadTime = false;
    std::vector<Behaviour> Behaviours;
    std::vector<Motion> Motions;
    std::optional<std::array<size_t, 2>> BlendParameters;

private:
    /// False for a key that belongs to the inline clip.
    bool ReadMember(const std::string& key, const Json& value, const Surroundings& surroundings);
    void ReadTransitions(const Json& targets, const Surroundings& surroundings);
    void ReadBlendClips(const Json& clips, float frameRate);
    void ReadBehaviours(const std::string& type, const Json& settings);
};

} // namespace Saltwake::Engine
