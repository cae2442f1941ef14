#pragma once

#include "Engine/Assets/Asset.h"

#include <optional>
#include <string>
#include <vector>

namespace Saltwake::Engine {

class AudioGroup;
class Fields;
struct AssetFile;

/// A tree of groups that sources are routed to, each with a volume and a low-pass filter that the
/// game sets through named parameters: the asset of a ".mixer.json" file. A template names a group
/// as "<address>#<group>".
class AudioMixer final : public Asset {
public:
    /// In decibels; this volume and any below it are silence.
    static constexpr float SilentVolume = -80;
    /// In hertz; this cutoff and any above it filter nothing.
    static constexpr float OpenCutoff = 22000;

    explicit AudioMixer(const AssetFile& file);

    /// Throws `KeyNotFoundError` for a name that no group has.
    Ref<AudioGroup> Group(std::string_view name);
    Ref<Asset> FindPart(std::string_view name) override;

    // Both throw `KeyNotFoundError` for a parameter that the mixer does not expose.
    void SetParameter(std::string_view name, float value);
    float Parameter(std::string_view name) { return Exposed(name); }

    void Describe(Fields& fields);

private:
    friend class AudioGroup;

    struct Bus {
        std::string Name;
        std::string Parent;
        float Volume = 0;
        std::string VolumeParameter;
        float Cutoff = OpenCutoff;
        std::string CutoffParameter;

        std::optional<size_t> ParentIndex;
        Weak<AudioGroup> Group;

        void Describe(Fields& fields);
    };

    std::optional<size_t> FindBus(std::string_view name) const;
    void LinkBuses();
    float& Exposed(std::string_view name);

    std::vector<Bus> _buses;
};

/// One group of a mixer. It keeps the mixer loaded, and so the levels that were set on it.
class AudioGroup final : public Asset {
public:
    AudioGroup(AudioMixer& mixer, size_t index);

    /// The linear factor that this group and all above it come to.
    float Gain() const;
    /// The lowest cutoff of this group and all above it.
    float Cutoff() const;

private:
    Ref<AudioMixer> _mixer;
    size_t _index;
};

} // namespace Saltwake::Engine
