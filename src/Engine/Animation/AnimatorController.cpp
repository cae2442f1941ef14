/*
 * Builds a controller's parameters and states from JSON that may extend another controller. The
 * file's keys are merged over a copy of the base's definition, and the merged whole is then read,
 * parameters before states, because the states are built with them at hand. The merged definition
 * is kept, since a controller that extends this one starts from it.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Base/Lists.h"
#include "Base/Strings.h"
#include "Engine/Animation/ErrorPlace.h"
#include "Engine/Assets/Assets.h"

namespace Saltwake::Engine {
namespace {

/// In the order of AnimatorParameterType.
constexpr std::array<std::string_view, 4> ParameterLists{"bools", "triggers", "floats", "ints"};
constexpr std::array<std::string_view, 3> OtherKeys{"fps", "default", "states"};

// Works one level deep: a member is replaced whole, and null removes the inherited one. "after"
// places the state and is no part of it.
Json Overlaid(Json state, const Json& changes) {
    JsonObject& members = state.EditObject();
    for (const auto& [key, value] : changes.AsObject()) {
        if (value.IsNull() || key == "after") members.Remove(key);
        else members.Set(key, value);
    }
    return state;
}

/// New states outrank the inherited ones, unless they name the state to come "after".
JsonObject MergeStates(const Json& inherited, const Json& changes) {
    std::vector<std::string> order =
        inherited.IsNull() ? std::vector<std::string>() : inherited.AsObject().Keys();
    // Counts the states at the front that rank above the inherited ones, so new ones keep their
    // own order: C and D added to A, B give C, D, A, B.
    int newStates = 0;
    for (const auto& [name, change] : changes.AsObject()) {
        const Json* after = change.Find("after");
        // Null drops an inherited state. One that moves is taken out first, so the position found
        // below is right for the order without it.
        if (change.IsNull() || after) RemoveFirst(order, name);
        if (after) {
            const int position = IndexOf(order, after->AsString());
            if (position < 0) throw FormatError(fmt::format("There is no state \"{}\"", after->AsString()));
            order.insert(order.begin() + position + 1, name);
            // A state put in among the new ones widens their block. With C, D, A, B, placing E
            // after C gives C, E, D, A, B, and the next new state goes in behind D.
            if (position < newStates) ++newStates;
        } else if (!change.IsNull() && !Contains(order, name)) {
            order.insert(order.begin() + newStates++, name);
        }
    }

    JsonObject states;
    for (const std::string& name : order) {
        const Json* change = changes.Find(name);
        AtKey(name, [&] { states.Set(name, change ? Overlaid(inherited[name], *change) : inherited[name]); });
    }
    return states;
}

// States merge one by one, "fps" and "default" are replaced, and parameter lists are united
// without duplicates. So a file can add parameters, but not take inherited ones away.
Json MergeMember(std::string_view key, Json inherited, const Json& value) {
    if (key == "states") return MergeStates(inherited, value);
    if (Contains(OtherKeys, key)) return value;
    if (!Contains(ParameterLists, key)) throw FormatError("Unknown key");
    for (const Json& name : value.AsArray()) {
        if (!Contains(inherited.EditArray(), name)) inherited.EditArray().push_back(name);
    }
    return inherited;
}

} // namespace

AnimatorController::AnimatorController(const Json& json) {
    // Read ahead of the loop, so the changes lie over the base wherever "extends" stands in the
    // file.
    if (const Json* base = json.Find("extends")) {
        _definition = Assets::Load<AnimatorController>(base->AsString())->_definition;
    }
    for (const auto& [key, value] : json.AsObject()) {
        if (key == "extends") continue;
        AtKey(key, [&] {
            Json merged = MergeMember(key, _definition[key], value);
            _definition.EditObject().Set(key, std::move(merged));
        });
    }
    for (int type = 0; const std::string_view list : ParameterLists) {
        // Runs for an absent list too, which keeps `type` in step with the lists.
        AtKey(list, [&] { ReadParameters(_definition[list], static_cast<AnimatorParameterType>(type++)); });
    }
    ReadStates();
}

void AnimatorController::ReadParameters(const Json& names, AnimatorParameterType type) {
    if (names.IsNull()) return;
    for (const Json& name : names.AsArray()) {
        const int hash = Strings::StableHash(name.AsString());
        // The hashes of all four lists share one table, so a bool and an int cannot have the same
        // name, nor two names the same hash.
        if (FindParameter(hash)) throw FormatError(fmt::format("\"{}\" is declared twice", name.AsString()));
        _parameterIndices.Set(hash, _parameters.size());
        _parameters.push_back({name.AsString(), hash, type});
    }
}

void AnimatorController::ReadStates() {
    const Json& states = _definition["states"];
    if (states.IsNull() || states.AsObject().empty()) throw FormatError("A controller needs \"states\"");

    // Gets the names of all states up front, so that one state can refer to another further down.
    AnimatorState::Surroundings surroundings{_parameters, states.AsObject().Keys()};
    if (const Json* rate = _definition.Find("fps")) surroundings.FrameRate = rate->AsFloat();
    if (surroundings.FrameRate <= 0) throw FormatError("\"fps\" must be above 0");
    for (const auto& [name, state] : states.AsObject()) {
        AtKey(name, [&] { _states.emplace_back(name, state, surroundings); });
        // One "when" that reads the time is enough, because a search may test those of all states.
        _whensReadTime |= _states.back().When.ReadsTime();
    }
    const Json* defaultState = _definition.Find("default");
    // Without "default" the last state serves, the one of lowest priority. New states go in front
    // unless placed by "after", so an inherited last state normally keeps this role.
    _defaultState = defaultState ? surroundings.IndexOfState(defaultState->AsString()) : _states.size() - 1;
}

const AnimatorState* AnimatorController::FindState(int nameHash) const {
    const auto found = std::ranges::find(_states, nameHash, &AnimatorState::NameHash);
    return found == _states.end() ? nullptr : &*found;
}

std::vector<Ref<Clip>> AnimatorController::Clips() const {
    std::vector<Ref<Clip>> clips;
    for (const AnimatorState& state : _states) {
        for (const AnimatorState::Motion& motion : state.Motions) {
            // States may share a clip; it is listed once.
            if (!Contains(clips, motion.Source)) clips.push_back(motion.Source);
        }
    }
    return clips;
}

} // namespace Saltwake::Engine
