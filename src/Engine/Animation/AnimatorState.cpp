/*
 * Builds a state from its JSON and later picks the clip that it shows. The constructor offers each
 * key to ReadMember, and whatever that turns down is gathered as the text of an inline clip. The
 * names of states and parameters become positions during the reading, so a wrong name throws
 * there. ClipFor then indexes the parameters' values with those positions.
 */
#include "Engine/Animation/AnimatorState.h"

#include "Base/Lists.h"
#include "Base/Strings.h"
#include "Engine/Animation/ErrorPlace.h"
#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Scene/Fields.h"

#include <cctype>

namespace Saltwake::Engine {

Ref<StateBehaviour> AnimatorState::Behaviour::Create() const {
    const Ref<StateBehaviour> behaviour = CreateStateBehaviour(Type);
    FieldReader(Type).Read(Settings, *behaviour);
    return behaviour;
}

// Throws for an unknown name, so the negative result of the search cannot turn into a huge index.
size_t AnimatorState::Surroundings::IndexOfState(std::string_view name) const {
    const int index = IndexOf(StateNames, name);
    if (index < 0) throw FormatError(fmt::format("There is no state \"{}\"", name));
    return static_cast<size_t>(index);
}

AnimatorState::AnimatorState(std::string name, const Json& json, const Surroundings& surroundings)
    : Name(std::move(name)), NameHash(Strings::StableHash(Name)) {
    JsonObject inlineClip;
    for (const auto& [key, value] : json.AsObject()) {
        AtKey(key, [&] {
            if (!ReadMember(key, value, surroundings)) inlineClip.Set(key, value);
        });
    }
    // Without a named clip, the leftover keys are the clip, even when there are none. Motions
    // therefore has at least one entry from here on, which ClipFor relies on.
    if (Motions.empty()) {
        Motions.push_back({{}, Clip::Resolve(inlineClip, Name, surroundings.FrameRate)});
    } else if (!inlineClip.empty()) {
        throw FormatError(
            fmt::format("\"{}\" does not go with \"clip\" or \"clips\"", inlineClip.begin()->first));
    }
    if (Motions.size() > 1 && !BlendParameters) throw FormatError("Several clips need a \"blend\"");
}

bool AnimatorState::ReadMember(const std::string& key, const Json& value, const Surroundings& surroundings) {
    const auto parameter = [&](int position) {
        return IndexOfParameter(surroundings.Parameters, At(value.AsArray(), position).AsString());
    };
    if (key == "when") When = Condition(value.AsString(), surroundings.Parameters);
    else if (key == "hold") Holds = value.AsBool();
    else if (key == "speed") Speed = value.AsFloat();
    else if (key == "to") ReadTransitions(value, surroundings);
    else if (key == "clip") Motions.push_back({{}, Clip::Resolve(value, Name, surroundings.FrameRate)});
    else if (key == "clips") ReadBlendClips(value, surroundings.FrameRate);
    else if (key == "blend") BlendParameters = {parameter(0), parameter(1)};
    else if (std::isupper(static_cast<unsigned char>(key[0]))) ReadBehaviours(key, value);
    else return false;
    return true;
}

void AnimatorState::ReadTransitions(const Json& targets, const Surroundings& surroundings) {
    // Made before the loop, so that an empty "to" still counts as present.
    Transitions.emplace();
    for (const auto& [target, condition] : targets.AsObject()) {
        Transitions->push_back(
            {surroundings.IndexOfState(target), {condition.AsString(), surroundings.Parameters}});
        TransitionsReadTime |= Transitions->back().When.ReadsTime();
    }
}

void AnimatorState::ReadBlendClips(const Json& clips, float frameRate) {
    // A copy, because "at" has to go before the rest is read as a clip: Clip throws on keys that
    // it does not know.
    for (Json clip : clips.AsArray()) {
        const JsonArray at = clip.AsObject().At("at").AsArray();
        clip.EditObject().Remove("at");
        const Json source = clip.Find("clip") ? clip["clip"] : clip;
        // Numbered by the motions so far: the first two clips of "Walk" become "Walk.0" and
        // "Walk.1".
        const std::string name = fmt::format("{}.{}", Name, Motions.size());
        Motions.push_back(
            {{At(at, 0).AsFloat(), At(at, 1).AsFloat()}, Clip::Resolve(source, name, frameRate)});
    }
}

void AnimatorState::ReadBehaviours(const std::string& type, const Json& settings) {
    for (const Json& each : settings.IsArray() ? settings.AsArray() : JsonArray{settings}) {
        Behaviours.push_back({type, each, nullptr});
        Behaviours.back().Prototype = Behaviours.back().Create();
    }
}

// Compares distances in the plane of the two blend parameters. With clips at (0, 0) and (1, 0),
// the values (0.4, 0) choose the first; at (0.5, 0) both are equally near, and the one listed
// first wins.
Clip& AnimatorState::ClipFor(std::span<const double> values) const {
    if (!BlendParameters) return *Motions.front().Source;
    const Vector2 point(values[BlendParameters->front()], values[BlendParameters->back()]);
    const auto distance = [&](const Motion& motion) { return glm::distance(motion.Point, point); };
    return *std::ranges::min_element(Motions, {}, distance)->Source;
}

} // namespace Saltwake::Engine
