/*
 * Reads a flat list of buses from a file and links them into a tree by index. Named parameters
 * write straight into a bus's volume or cutoff, and an `AudioGroup` walks from its bus up to the
 * root whenever it is asked, so a change shows in the next reading of each group below. Groups
 * hold their mixer strongly and the mixer holds them weakly, which avoids a cycle of ownership.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/FieldReader.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace Saltwake::Engine {

AudioMixer::AudioMixer(const AssetFile& file) {
    FieldReader(file.Name()).Read(file.ReadJson(), *this);
    LinkBuses();
}

void AudioMixer::Describe(Fields& fields) {
    fields.Required("Groups", _buses);
}

void AudioMixer::Bus::Describe(Fields& fields) {
    fields.Required("Name", Name);
    fields.Optional("Parent", Parent);
    fields.Optional("Volume", Volume);
    fields.Optional("VolumeParameter", VolumeParameter);
    fields.Optional("Cutoff", Cutoff);
    fields.Optional("CutoffParameter", CutoffParameter);
}

void AudioMixer::LinkBuses() {
    for (size_t index = 0; index < _buses.size(); ++index) {
        Bus& bus = _buses[index];
        // `FindBus` gives the first match, so a second "Music" at index 2 finds index 1 and is
        // refused.
        if (FindBus(bus.Name) != index) throw ContentError("Two groups are named \"" + bus.Name + "\"");
        if (bus.Parent.empty()) continue;
        bus.ParentIndex = FindBus(bus.Parent);
        // Listing parents first rules out cycles.
        if (!bus.ParentIndex || *bus.ParentIndex >= index)
            throw ContentError("The group \"" + bus.Name + "\" must come after its parent \"" + bus.Parent +
                               "\"");
    }
}

std::optional<size_t> AudioMixer::FindBus(std::string_view name) const {
    const auto bus = std::ranges::find(_buses, name, &Bus::Name);
    return bus != _buses.end() ? std::optional<size_t>(bus - _buses.begin()) : std::nullopt;
}

Ref<AudioGroup> AudioMixer::Group(std::string_view name) {
    const std::optional<size_t> index = FindBus(name);
    if (!index)
        throw KeyNotFoundError("The mixer \"" + Address() + "\" has no group \"" + std::string(name) + "\"");
    Ref<AudioGroup> group = _buses[*index].Group;
    // The same group object is shared for as long as somebody holds it, and made anew after that.
    if (!group) _buses[*index].Group = group = New<AudioGroup>(*this, *index);
    return group;
}

Ref<Asset> AudioMixer::FindPart(std::string_view name) {
    // Checked first because `Group` throws for an unknown name, while a missing part is reported
    // as null.
    return FindBus(name) ? Group(name) : nullptr;
}

void AudioMixer::SetParameter(std::string_view name, float value) {
    Exposed(name) = value;
}

float& AudioMixer::Exposed(std::string_view name) {
    for (Bus& bus : _buses) {
        // Buses that expose nothing have empty parameter names, which an empty `name` would
        // otherwise match. If several share a name, the first bus wins, and its volume goes before
        // its cutoff.
        if (!name.empty() && bus.VolumeParameter == name) return bus.Volume;
        if (!name.empty() && bus.CutoffParameter == name) return bus.Cutoff;
    }
    throw KeyNotFoundError("The mixer \"" + Address() + "\" exposes no parameter \"" + std::string(name) +
                           "\"");
}

AudioGroup::AudioGroup(AudioMixer& mixer, size_t index) : _mixer(&mixer), _index(index) {
    SetName(mixer._buses[index].Name);
}

float AudioGroup::Gain() const {
    float decibels = 0;
    for (std::optional<size_t> index = _index; index; index = _mixer->_buses[*index].ParentIndex)
        decibels += _mixer->_buses[*index].Volume;
    // Decibels add up where factors multiply: -6 under -14 gives -20, a factor of 0.1. Silence is
    // judged on the sum, so -50 under -40 gives 0.
    return decibels > AudioMixer::SilentVolume ? std::pow(10.0f, decibels / 20) : 0;
}

float AudioGroup::Cutoff() const {
    // Starting from the open cutoff means the result is never above it, whatever the buses say.
    float cutoff = AudioMixer::OpenCutoff;
    for (std::optional<size_t> index = _index; index; index = _mixer->_buses[*index].ParentIndex)
        cutoff = std::min(cutoff, _mixer->_buses[*index].Cutoff);
    return cutoff;
}

} // namespace Saltwake::Engine
