#pragma once

#include "Baker/Core/JsonText.h"

#include <glm/vec2.hpp>

#include <map>
#include <set>

namespace Saltwake::Baker {

/// Numbers by channel. A channel is a bone's name, "figure" or "squash"; numbers left out are 0.
using Pose = std::map<std::string, std::vector<float>>;

/// Key poses over frames. Each channel runs through just the keys that name it.
class Animation {
public:
    /// `poses` holds the named poses that keys may refer to.
    Animation(const JsonObject& description, const JsonObject& poses);

    int FrameCount() const { return _frameCount; }
    float FramesPerSecond() const { return _framesPerSecond; }
    bool Loops() const { return _loops; }

    /// The air that cloth feels, in multiples of its weight.
    glm::vec2 Wind() const { return _wind; }

    Pose PoseAt(float frame) const;

    /// The flags that switch parts of a skin on or off in a frame.
    std::set<std::string> FlagsAt(int frame) const;

private:
    /// How a channel arrives at a key.
    enum class Easing { Smooth, Linear, In, Out, Hold };

    struct Key {
        float Frame = 0;
        Easing Ease = Easing::Smooth;
        std::vector<float> Values;
    };
    using Track = std::vector<Key>;

    void AddKey(std::string_view label, const Pose& pose);
    void Complete(Track& track) const;
    static std::vector<float> Sample(const Track& track, float frame);
    static float Slope(const Track& track, size_t key, size_t component);

    int _frameCount;
    float _framesPerSecond;
    bool _loops;
    glm::vec2 _wind{};
    std::map<std::string, Track> _tracks;
    std::map<std::string, std::vector<float>> _flagRanges;
};

} // namespace Saltwake::Baker
