#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Futures/Routine.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Engine {
class Clip;
class ClipPlayer;
} // namespace Saltwake::Engine

namespace Saltwake::Game {

/// On the root of a UI object's template, animates each show and hide that is not immediate.
class AnimationUIBase : public Component {
public:
    virtual Routine PlayShowAnimation() = 0;
    virtual Routine PlayHideAnimation() = 0;

    /// Takes the show's first pose without playing it.
    virtual void PrepareShowAnimation() {}
    /// For an immediate show: cuts short a hide that is still playing, and undoes the pose that a hide has
    /// left.
    virtual void SkipShowAnimation() {}
    /// For an immediate hide: cuts short a show that is still playing, which would show the object again.
    virtual void SkipHideAnimation() {}

    void OnStart() final { OnInitialization(); }

protected:
    virtual void OnInitialization() = 0;
};

/// Plays one clip to show and one to hide, and waits until the player has stopped.
class AnimationComponentUI final : public AnimationUIBase {
public:
    Clip* ShowAnimation() const { return _showAnimation; }
    Clip* HideAnimation() const { return _hideAnimation; }
    ClipPlayer* Animation() const { return _animation; }

    Routine PlayShowAnimation() override { return Play(_showAnimation); }
    Routine PlayHideAnimation() override { return Play(_hideAnimation); }
    void PrepareShowAnimation() override;
    void SkipShowAnimation() override;
    void SkipHideAnimation() override;

    void Describe(Fields& fields) override;

private:
    void OnInitialization() override {}
    Routine Play(Ref<Clip> clip);
    void PoseShowAt(float normalizedTime);

    Ref<Clip> _showAnimation;
    Ref<Clip> _hideAnimation;
    Weak<ClipPlayer> _animation;
};

} // namespace Saltwake::Game
