#pragma once

#include "Engine/Animation/Track.h"
#include "Engine/Assets/Asset.h"

#include <optional>

namespace Saltwake::Engine {

class Sprite;
class SpriteAtlas;

/// For components that clips call on. They sit on the object of the animator or the clip player.
class IClipEventListener {
public:
    virtual ~IClipEventListener() = default;
    virtual void OnClipEvent(std::string_view name) = 0;
};

/// One animation: sprite frames, property tracks and events. Its times are fractions of its length
/// and its frames are names, so that it fits every skin. docs/animation.md has the format.
class Clip final : public Asset {
public:
    struct Event {
        float Time = 0;
        std::string Name;
    };

    static constexpr float DefaultFrameRate = 12;

    explicit Clip(const Json& json, float frameRate = DefaultFrameRate);

    /// Loads the clip at an address, or builds one that is written out in place and gives it the name.
    static Ref<Clip> Resolve(const Json& addressOrClip, std::string name, float frameRate = DefaultFrameRate);

    bool IsLooping() const { return _isLooping; }
    /// Seconds. Without one, the clip lasts as long as its frames.
    std::optional<float> FixedLength() const { return _length; }
    float FrameRate() const { return _frameRate; }

    bool HasFrames() const { return !_poses.empty(); }
    /// The frames in the clip's own atlas or else in the skin; throws when there are none.
    std::vector<Ref<Sprite>> FramesIn(const SpriteAtlas* skin) const;
    /// The object, below the animated one, at or under which the frames' renderer is.
    const std::string& RendererPath() const { return _rendererPath; }

    const std::vector<Track>& Tracks() const { return _tracks; }
    /// In order of time.
    const std::vector<Event>& Events() const { return _events; }
    /// Raised when the clip is left, whether or not it got to its end.
    const std::vector<std::string>& ExitEvents() const { return _exitEvents; }

private:
    void ReadMember(std::string_view key, const Json& value);
    void ReadEvents(std::string_view time, const Json& names);

    bool _isLooping = false;
    std::optional<float> _length;
    float _frameRate;
    std::vector<std::string> _poses;
    Ref<SpriteAtlas> _atlas;
    std::string _rendererPath;
    Ease _ease = Ease::Linear;
    std::vector<Track> _tracks;
    std::vector<Event> _events;
    std::vector<std::string> _exitEvents;
};

} // namespace Saltwake::Engine
