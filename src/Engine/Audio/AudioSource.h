#pragma once

#include "Engine/Scene/Component.h"

namespace Saltwake::Engine {

class AudioClip;
class AudioGroup;

/// Plays one clip of its own and any number of one-shots beside it, all with its volume, pan and
/// mixer group; a change of those reaches what is already playing. Where it stands makes no
/// difference. It sounds only while it is enabled and its object is active.
class AudioSource final : public Component {
public:
    const Ref<AudioClip>& Clip() const { return _clip; }
    /// Another clip than the present one stops the present one.
    void SetClip(Ref<AudioClip> clip);

    /// Without a group the source goes straight to the output.
    const Ref<AudioGroup>& Group() const { return _group; }
    void SetGroup(Ref<AudioGroup> group) { _group = std::move(group); }

    /// Linear, and kept between 0 and 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// Kept between -1, left, and 1, right.
    float Pan() const { return _pan; }
    void SetPan(float pan);

    /// One-shots never loop.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    /// Whether the clip starts anew each time that the source becomes active and enabled.
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool playOnEnable) { _playOnEnable = playOnEnable; }

    /// Starts the clip, if there is one, from its beginning.
    void Play();
    /// Does nothing for no clip.
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1);
    /// Cuts the one-shots too.
    void Stop();
    /// Counts the one-shots too, and is true as soon as one of them is started.
    bool IsPlaying() const;

    bool CanSound() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<AudioClip> _clip;
    Ref<AudioGroup> _group;
    float _volume = 1;
    float _pan = 0;
    bool _loop = false;
    bool _playOnEnable = true;
};

} // namespace Saltwake::Engine
