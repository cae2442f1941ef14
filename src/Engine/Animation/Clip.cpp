/*
 * Reads a clip from JSON and finds its sprite frames in an atlas by name. The constructor takes
 * the ease first, then every key in turn, and sorts the events once all are in. ReadMember rejects
 * unknown keys, which also catches misspelt ones that an animator state has passed on to its
 * inline clip.
 */
#include "Engine/Animation/Clip.h"

#include "Base/Lists.h"
#include "Base/Strings.h"
#include "Engine/Animation/ErrorPlace.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Sprite.h"

namespace Saltwake::Engine {
namespace {

// Lengths and frame rates serve as divisors during playback, so zero must not get through.
float Positive(const Json& number) {
    if (number.AsFloat() <= 0) throw FormatError("Must be above 0");
    return number.AsFloat();
}

} // namespace

Clip::Clip(const Json& json, float frameRate) : _frameRate(frameRate) {
    // The tracks need it, wherever it stands.
    if (const Json* ease = json.Find("ease"))
        AtKey("ease", [&] { _ease = ParseEnum<Ease>(ease->AsString()); });
    for (const auto& [key, value] : json.AsObject()) AtKey(key, [&] { ReadMember(key, value); });
    // Stable, so events at the same time are raised in the order in which they are written.
    StableSortBy(_events, [](const Event& event) { return event.Time; });
    // The result is dropped: this makes a clip with its own atlas fail on loading if its frames
    // are missing. Without one, the check has to wait for a skin.
    if (_atlas) FramesIn(_atlas);
}

// The name and the frame rate apply to a clip written out in place; one loaded from an address
// takes neither.
Ref<Clip> Clip::Resolve(const Json& addressOrClip, std::string name, float frameRate) {
    if (addressOrClip.IsString()) return Assets::Load<Clip>(addressOrClip.AsString());
    const Ref<Clip> clip = New<Clip>(addressOrClip, frameRate);
    clip->SetName(std::move(name));
    return clip;
}

void Clip::ReadMember(std::string_view key, const Json& value) {
    if (key == "loop") _isLooping = value.AsBool();
    else if (key == "length") _length = Positive(value);
    else if (key == "fps") _frameRate = Positive(value);
    else if (key == "frames") _poses = Strings::Split(value.AsString(), '|');
    else if (key == "atlas") _atlas = Assets::Load<SpriteAtlas>(value.AsString());
    else if (key == "renderer") _rendererPath = value.AsString();
    else if (key == "tracks") {
        for (const auto& [target, keys] : value.AsObject()) {
            AtKey(target, [&] { _tracks.emplace_back(target, keys, _ease); });
        }
    } else if (key == "events") {
        for (const auto& [time, names] : value.AsObject()) ReadEvents(time, names);
    } else if (key != "ease") throw FormatError("Unknown key");
}

void Clip::ReadEvents(std::string_view time, const Json& names) {
    for (const Json& name : names.IsArray() ? names.AsArray() : JsonArray{names}) {
        if (time == "exit") _exitEvents.push_back(name.AsString());
        else _events.push_back({ParseClipTime(time), name.AsString()});
    }
}

std::vector<Ref<Sprite>> Clip::FramesIn(const SpriteAtlas* skin) const {
    const SpriteAtlas* atlas = _atlas ? _atlas.Get() : skin;
    if (!atlas) throw ContentError("No atlas is given for the frames");
    std::vector<Ref<Sprite>> frames;
    for (const std::string& pose : _poses) {
        // Counts up from 0 and stops at the first gap: "run_0", "run_1" and "run_3" give two
        // frames. The poses are alternatives, and the first that has any frames is used alone, so
        // the count is back at 0 for each pose tried.
        while (Ref<Sprite> frame = atlas->Find(fmt::format("{}_{}", pose, frames.size())))
            frames.push_back(frame);
        if (!frames.empty()) return frames;
    }
    throw ContentError(
        fmt::format("\"{}\" has no frames \"{}\"", atlas->Address(), Strings::Join(_poses, "|")));
}

} // namespace Saltwake::Engine
