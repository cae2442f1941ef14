#pragma once

#include "Base/FunctionRef.h"
#include "Engine/Animation/AnimatedProperty.h"
#include "Engine/Animation/Clip.h"

namespace Saltwake::Engine {

class SpriteRenderer;

/// A clip fitted to one object and its skin: frames and targets are looked up once, here. What is
/// missing is logged and left out, so that the clip still takes its time and raises its events.
///
/// Times are normalised: 1 is the end of the first pass, and a looping clip goes on counting.
class BoundClip final : public Object {
public:
    BoundClip(Ref<Clip> clip, SceneObject& root, const SpriteAtlas* skin);
    /// Reports what is missing instead of logging it.
    BoundClip(Ref<Clip> clip, SceneObject& root, const SpriteAtlas* skin,
              FunctionRef<void(std::string_view)> report);

    /// Never asks the clip's lifetime: the constructor has read the clip, so it is there.
    Clip& GetClip() const { return *_clip.Held(); }
    /// Seconds; always above 0.
    float Length() const;
    /// The number of frames shown in a second.
    float FrameRate() const;

    void Pose(double time, bool isBackward = false) const;

    /// Notes the present values of all that the tracks change, for Restore to put back.
    void Remember();
    void Restore() const;

    /// Raises the events after `from` up to and including `to`, and those at `from` too on a first step.
    void RaiseEvents(double from, double to, bool isFirstStep) const;
    void RaiseExitEvents() const;

private:
    struct Channel {
        const Track* Source;
        AnimatedProperty Property;
        Vector4 Remembered;
    };

    void BindFrames(const SpriteAtlas* skin);
    void Raise(std::string_view event) const;

    Ref<Clip> _clip;
    Weak<SceneObject> _root;
    Weak<SpriteRenderer> _renderer;
    std::vector<Ref<Sprite>> _frames;
    std::vector<Channel> _channels;
};

} // namespace Saltwake::Engine
