/*
 * Keeps a set of clips by name, fits each to the object when it is first needed, and moves the
 * playing one forward. Play goes through Bound, Stop and Rewind in that order; Advance then adds
 * to the time, poses and raises events, and stops a clip that has run out. Listeners may call back
 * into the player during those events, so Advance and Stop hold their own reference to the clip.
 */
#include "Engine/Animation/ClipPlayer.h"

#include "Engine/Animation/BoundClip.h"
#include "Engine/Animation/ErrorPlace.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Fields.h"

namespace Saltwake::Engine {

ClipPlayer::ClipSet ClipPlayer::ClipSet::FromJson(const Json& json) {
    ClipSet set;
    if (json.IsObject()) {
        // The key names the clip here, whereas a clip from a plain address goes by its own name.
        for (const auto& [name, clip] : json.AsObject()) {
            AtKey(name, [&] { set.ByName.Set(name, Clip::Resolve(clip, name)); });
        }
        return set;
    }
    for (const Json& address : json.IsArray() ? json.AsArray() : JsonArray{json}) {
        const Ref<Clip> clip = Assets::Load<Clip>(address.AsString());
        set.ByName.Add(clip->Name(), clip);
    }
    return set;
}

void ClipPlayer::AddClip(Ref<Clip> clip) {
    if (_clips.ByName.GetOr(clip->Name()) == clip) return;
    // The old fitting must go, or Bound would keep returning it for the new clip.
    _bound.Remove(clip->Name());
    _clips.ByName.Set(clip->Name(), clip);
}

std::string_view ClipPlayer::DefaultClipName() const {
    return _clips.ByName.empty() ? std::string_view() : _clips.ByName.begin()->first;
}

float ClipPlayer::Length(std::string_view name) {
    return Bound(name).Length();
}

void ClipPlayer::Play() {
    if (!_clips.ByName.empty()) Play(DefaultClipName());
}

void ClipPlayer::Play(std::string_view name) {
    // Comes before Stop, so that an unknown name throws while the present clip is still playing.
    BoundClip& clip = Bound(name);
    if (_playing == &clip) return;
    Stop();
    _playing = &clip;
    Rewind();
}

void ClipPlayer::Play(Clip& clip) {
    AddClip(&clip);
    Play(clip.Name());
}

void ClipPlayer::Stop() {
    _time = 0;
    // Cleared before the events are raised, so that listeners already find the player stopped.
    if (const Ref<BoundClip> stopped = std::exchange(_playing, nullptr)) stopped->RaiseExitEvents();
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return IsPlaying() && _bound.GetOr(name) == _playing;
}

void ClipPlayer::SetNormalizedTime(float time) {
    if (!_playing) return;
    _time = time;
    // Lets the next Advance raise the events that lie exactly at this time, such as those at 0
    // after a rewind.
    _isFirstStep = true;
    _playing->Pose(time);
}

void ClipPlayer::Sample(std::string_view name, float normalizedTime) {
    Bound(name).Pose(normalizedTime);
}

void ClipPlayer::Advance(float deltaTime) {
    const Ref<BoundClip> clip = _playing;
    if (!clip) return;
    const bool isFirstStep = std::exchange(_isFirstStep, false);
    const double from = _time;
    // Turns seconds into passes: 0.5 seconds of a clip of 2 add 0.25 at a speed of 1. A negative
    // product counts as 0, so time does not run backward.
    const double to = _time += std::max(deltaTime * _speed, 0.0f) / clip->Length();
    clip->Pose(to);
    clip->RaiseEvents(from, to, isFirstStep);
    // A listener may have started something anew, which has put the time back.
    if (_playing == clip && _time >= 1 && !clip->GetClip().IsLooping()) Stop();
}

void ClipPlayer::CheckClips(FunctionRef<void(std::string_view)> report) const {
    // Fitting a clip reports its faults, so each is fitted once and thrown away.
    for (const Ref<Clip>& clip : _clips.ByName.Values())
        New<BoundClip>(clip, GetSceneObject(), nullptr, report);
}

void ClipPlayer::Describe(Fields& fields) {
    fields.Optional("Clips", _clips);
    fields.Optional("PlayOnEnable", _playsOnEnable);
    fields.Optional("Speed", _speed);
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    // A clip that was chosen while the object was inactive takes precedence over the default.
    if (_playsOnEnable && !_playing) Play();
}

void ClipPlayer::OnDisable() {
    Animated::OnDisable();
    Stop();
}

BoundClip& ClipPlayer::Bound(std::string_view name) {
    if (const Ref<BoundClip>* bound = _bound.Find(name)) return **bound;
    return *_bound.Set(name, New<BoundClip>(_clips.ByName.At(name), GetSceneObject(), nullptr));
}

} // namespace Saltwake::Engine
