/*
 * Ties a shared clip to the renderer and properties of one object, then poses them for a given
 * time and raises the clip's events. The constructor does the lookups, each guarded by itself, so
 * one missing target costs no more than its own channel. Pose and RaiseEvents are separate and
 * keep no time of their own: the caller passes it in.
 */
#include "Engine/Animation/BoundClip.h"

#include "Base/Lists.h"
#include "Base/Log.h"
#include "Base/Numbers.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"

#include <cmath>

namespace Saltwake::Engine {

BoundClip::BoundClip(Ref<Clip> clip, SceneObject& root, const SpriteAtlas* skin)
    : BoundClip(std::move(clip), root, skin,
                [](std::string_view fault) { Log::Write(LogLevel::Error, fault); }) {}

BoundClip::BoundClip(Ref<Clip> clip, SceneObject& root, const SpriteAtlas* skin,
                     FunctionRef<void(std::string_view)> report)
    : _clip(std::move(clip)), _root(&root) {
    const auto bind = [&](std::string_view what, FunctionRef<void()> step) {
        try {
            step();
        } catch (const std::exception& error) {
            report(fmt::format("Clip \"{}\" on \"{}\", \"{}\": {}", _clip->Name(), root.Path(), what,
                               error.what()));
        }
    };
    if (_clip->HasFrames()) bind("frames", [&] { BindFrames(skin); });
    for (const Track& track : _clip->Tracks()) {
        // The channel points into the clip's own list of tracks, which _clip keeps alive.
        bind(track.Target(), [&] { _channels.push_back({&track, AnimatedProperty::Find(root, track), {}}); });
    }
}

void BoundClip::BindFrames(const SpriteAtlas* skin) {
    // Stored before the search for the renderer: if that fails, the frames still give the clip its
    // length.
    _frames = _clip->FramesIn(skin);
    const SceneObject* holder =
        _clip->RendererPath().empty() ? _root.Get() : _root->Find(_clip->RendererPath());
    if (holder) _renderer = holder->GetComponentInChildren<SpriteRenderer>(true);
    if (!_renderer) throw ContentError("There is no SpriteRenderer to show them");
}

// A fixed length wins over the frames. Otherwise 6 frames at 12 a second last 0.5 seconds, and a
// clip without frames lasts 1.
float BoundClip::Length() const {
    const Clip& clip = GetClip();
    const float ofFrames = static_cast<float>(_frames.size()) / clip.FrameRate();
    return clip.FixedLength().value_or(_frames.empty() ? 1 : ofFrames);
}

// Follows from Length, so a fixed length stretches the frames: 6 of them over 2 seconds make 3 a
// second.
float BoundClip::FrameRate() const {
    return _frames.empty() ? GetClip().FrameRate() : static_cast<float>(_frames.size()) / Length();
}

void BoundClip::Pose(double time, bool isBackward) const {
    // A looping clip keeps the fraction, so 2.25 becomes 0.25 and exactly 1 is the first frame
    // again. Others stay at 1 once they are over.
    const float progress =
        Math::Clamp01(static_cast<float>(GetClip().IsLooping() ? time - std::floor(time) : time));
    if (_renderer) {
        const int last = CountOf(_frames) - 1;
        // Of 4 frames, 0.6 shows number 2, or number 1 when backward. A progress of 1 would give
        // 4, hence the limit. The list is not empty here, since FramesIn throws before a renderer
        // is set.
        const int step = std::min(Numbers::Truncate(progress * static_cast<float>(_frames.size())), last);
        const Ref<Sprite>& frame = At(_frames, isBackward ? last - step : step);
        // Sprites are whole before anything holds them: comparing the handles' targets need not ask their
        // lifetimes, which lie elsewhere.
        if (_renderer->GetSprite().Held() != frame.Held()) _renderer->SetSprite(frame);
    }
    for (const Channel& channel : _channels) {
        channel.Property.Write(channel.Source->Evaluate(isBackward ? 1 - progress : progress));
    }
}

void BoundClip::Remember() {
    for (Channel& channel : _channels) channel.Remembered = channel.Property.Read();
}

// Needs an earlier Remember, which fills in the values written here.
void BoundClip::Restore() const {
    for (const Channel& channel : _channels) channel.Property.Write(channel.Remembered);
}

void BoundClip::RaiseEvents(double from, double to, bool isFirstStep) const {
    const Clip& clip = GetClip();
    if (clip.Events().empty()) return;
    // After a leap over many passes, only the last few are made up for.
    constexpr int MaxPasses = 4;
    const int lastPass = clip.IsLooping() ? Numbers::FloorToInt(to) : 0;
    // Going from 0.9 to 2.3 covers passes 0 to 2. The wider type keeps the subtraction from
    // overflowing.
    const int64_t firstPass =
        clip.IsLooping() ? std::max<int64_t>(Numbers::FloorToInt(from), int64_t{lastPass} - MaxPasses) : 0;
    for (int64_t pass = firstPass; pass <= lastPass; ++pass) {
        for (const Clip::Event& event : clip.Events()) {
            const double time = static_cast<double>(pass) + event.Time;
            // Leaving out `from` keeps an event on the border of two steps from being raised by
            // both.
            if ((isFirstStep ? time >= from : time > from) && time <= to) Raise(event.Name);
        }
    }
}

void BoundClip::RaiseExitEvents() const {
    for (const std::string& event : GetClip().ExitEvents()) Raise(event);
}

void BoundClip::Raise(std::string_view event) const {
    if (!_root) return;
    for (IClipEventListener* listener : _root->GetComponents<IClipEventListener>()) {
        Log::Guarded([&] { listener->OnClipEvent(event); });
    }
}

} // namespace Saltwake::Engine
