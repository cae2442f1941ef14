#pragma once

#include "Base/Color.h"
#include "Base/Math.h"
#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

#include <string_view>
#include <vector>

namespace Saltwake::Engine {
class AudioSource;
class Camera;
class Image;
class SpriteRenderer;
class UIRect;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// A place along a comic's strip from which on some ambient loops fade in and others out.
class SequenceAmbientSoundComponent final : public Component {
public:
    /// One frame of the fades. The player calls it on the last marker that was passed.
    void Tick();

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    std::vector<Weak<AudioSource>> _audioSourcesPlay;
    std::vector<Weak<AudioSource>> _audioSourcesStop;
};

/// The gradient behind a comic's strip, on a sprite one unit square. It covers the view of its camera.
class SequenceBackScreenComponent final : public Component {
public:
    /// The properties of "Custom/ColorBlending" that take the two colours.
    static constexpr std::string_view ColorF = "_Color";
    static constexpr std::string_view ColorS = "_Color1";

    /// The two colours of the gradient, drawn each frame.
    Color color;
    Color color1;

    /// Those it was made with, from which the player's blends start.
    const Color& StartColor() const { return _startColor; }
    const Color& StartColor1() const { return _startColor1; }
    /// The camera whose view it covers.
    Camera* Cam() const { return _camera.Get(); }
    void SetCam(Camera* camera);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();

    Color _startColor;
    Color _startColor1;
    Weak<SpriteRenderer> _renderer;
    Weak<Camera> _camera;
};

/// A place along the strip at which the background has reached these colours.
class SequenceBackScreenColorComponent final : public Component {
public:
    Color color;
    Color color1;

    void Describe(Fields& fields) override;
};

/// On a UI image: a hand that shows how to drag the strip, whenever it has stood still for a while.
class SequencesFingerComponent final : public Component {
public:
    /// Hides the hint and begins the wait anew.
    void ResetTime();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Sweep();
    void SetAlpha(float alpha);

    float _fingerWaitTime = 4;
    float _fingerDistance = -600;
    float _fingerTime = 1;

    Weak<UIRect> _rect;
    Weak<Image> _image;
    Vector2 _startPosition;
    float _waitedSeconds = 0;
    /// Negative in the pause between two strokes.
    float _strokeSeconds = 0;
    bool _show = false;
    bool _isMoving = false;
};

} // namespace Saltwake::Game
