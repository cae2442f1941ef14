#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Engine {
class AudioSource;
class Button;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// What the sounds of the interface have in common: a clip, a volume and a cooldown.
class UISoundComponent : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Play(const Ref<AudioClip>& clip) const;

    Ref<AudioClip> _clip;

private:
    float _cooldown = 0;
    bool _useClipLengthAsCooldown = false;
    float _volume = 1;
};

/// The click sound of the button on its object.
class AudioButtonUIComponent final : public UISoundComponent {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnClick() const { Play(_clickClip); }

    bool _useParentAudioComponent = false;
    Weak<Button> _button;
    Ref<AudioClip> _clickClip;
};

/// A click sound that the buttons below it may share.
struct ParentAudioComponent final : Component {
    Ref<AudioClip> Clip;

    void Describe(Fields& fields) override;
};

/// Sounds each time that its object is shown and, with a close clip, each time that the UI manager begins to
/// close the window on whose root it sits, so that a window is heard leaving as well as arriving.
class AudioUIComponent final : public UISoundComponent {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Play(_clip); }
    void PlayClose() const { Play(_closeClip); }

private:
    Ref<AudioClip> _closeClip;
};

/// Sounds when it starts and, if asked, on each later enabling; the fainter the further from the camera.
class PlayOneShotComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnEnable() override;

private:
    void Play() const;

    Ref<AudioClip> _clip;
    bool _playOnEnable = false;
    /// Above 0, it holds at any distance.
    float _overrideVolume = -1;
    bool _afterStart = false;
};

/// Fades the source on its object once, and then removes itself.
class AudioSourceFaderComponent final : public Component {
public:
    float From = 0;
    float To = 1;
    float Duration = 1;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    float _elapsedTime = 0;
    Weak<AudioSource> _audioSource;
};

void RegisterAudioComponents();

} // namespace Saltwake::Game
