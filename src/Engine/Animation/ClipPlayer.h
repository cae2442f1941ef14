#pragma once

#include "Engine/Animation/AnimationModule.h"
#include "Engine/Animation/Clip.h"

namespace Saltwake::Engine {

class BoundClip;

/// Plays one clip at a time on its object, and leaves the last pose standing. The first of its clips
/// is the default, which starts by itself on each activation unless "PlayOnEnable" is off.
///
/// Naming a clip that it does not have throws KeyNotFoundError.
class ClipPlayer final : public Animated {
public:
    /// Written as an address, a list of addresses, or an object of clips by name.
    struct ClipSet {
        OrderedMap<std::string, Ref<Clip>> ByName;

        static ClipSet FromJson(const Json& json);
    };

    /// Replaces a clip of the same name.
    void AddClip(Ref<Clip> clip);
    bool HasClip(std::string_view name) const { return _clips.ByName.Contains(name); }
    /// Empty when it has no clips.
    std::string_view DefaultClipName() const;
    /// Seconds.
    float Length(std::string_view name);

    // Each shows the first pose at once, and leaves a clip alone that is already playing. On an
    // inactive object the clip waits for its activation.
    void Play();
    void Play(std::string_view name);
    /// Adds the clip, if need be.
    void Play(Clip& clip);
    /// Leaves the pose as it is.
    void Stop();

    /// False from the end of a clip that does not loop, and while the player is switched off.
    bool IsPlaying() const { return _playing && IsActiveAndEnabled(); }
    bool IsPlaying(std::string_view name) const;

    /// Of the playing clip. Setting it changes the pose at once.
    float NormalizedTime() const { return static_cast<float>(_time); }
    void SetNormalizedTime(float time);
    void Rewind() { SetNormalizedTime(0); }

    /// Shows one pose of a clip without playing it.
    void Sample(std::string_view name, float normalizedTime);

    void Advance(float deltaTime) override;
    void CheckClips(FunctionRef<void(std::string_view)> report) const override;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    BoundClip& Bound(std::string_view name);

    ClipSet _clips;
    bool _playsOnEnable = true;
    float _speed = 1;

    OrderedMap<std::string, Ref<BoundClip>> _bound;
    Ref<BoundClip> _playing;
    double _time = 0;
    bool _isFirstStep = false;
};

} // namespace Saltwake::Engine
