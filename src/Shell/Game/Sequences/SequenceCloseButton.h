#pragma once

#include "Base/Object.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Engine {
class AudioClip;
class AudioSource;
class Image;
class Scene;
class UIRect;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// The button that ends a comic when it is held: the scene's object "_CloseButton", whose child "_Image"
/// fills up.
class SequenceCloseButton {
public:
    static constexpr float HoldSeconds = 1;

    SequenceCloseButton();
    ~SequenceCloseButton();

    /// Throws when the scene lacks either object. The sound, if any, plays while the button is held.
    void SetUp(const Scene& scene, AudioSource& source, Ref<AudioClip> sound);
    /// One frame. True once the button has been held long enough.
    bool Tick();

private:
    bool IsHeld() const;

    Weak<UIRect> _area;
    Weak<Image> _fill;
    Weak<AudioSource> _source;
    Ref<AudioClip> _sound;
    float _heldSeconds = 0;
    bool _wasHeld = false;
};

} // namespace Saltwake::Game
