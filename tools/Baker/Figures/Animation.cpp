/*
 * Turns a JSON description into one track of keys per channel and samples the tracks at fractional
 * frames. The constructor checks and prepares: keys go in first, channels without any take a
 * constant from the base, and Complete then evens out the tracks. Sampling relies on that work, as
 * it indexes values and divides by the gap between keys without further tests. Flags are kept
 * apart, as ranges of frames.
 */
#include "Baker/Figures/Animation.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Words.h"

#include <algorithm>
#include <cmath>

namespace Saltwake::Baker {

namespace {

constexpr int PoseNestingLimit = 16;

/// A pose is a name, or an object of channels that may build on another under "pose".
Pose ReadPose(const JsonValue& value, const JsonObject& poses, int depth = 0) {
    // Only a name raises the depth, since a circle needs one. Sixteen names in a row pass; the
    // seventeenth throws.
    if (depth > PoseNestingLimit) {
        throw BakeError("a pose builds on itself");
    }
    if (value.is_string()) {
        return ReadPose(Member(poses, AsText(value)), poses, depth + 1);
    }
    const JsonObject& channels = AsObject(value);
    // A channel written here replaces the inherited one whole: arm [10] and leg [5] with arm [20]
    // on top give arm [20] and leg [5].
    Pose pose = channels.contains("pose") ? ReadPose(channels.at("pose"), poses, depth) : Pose();
    for (const auto& channel : channels) {
        if (channel.key() != "pose") {
            pose[channel.key()] = Within(channel.key(), [&] { return AsNumbers(channel.value()); });
        }
    }
    return pose;
}

std::vector<float> ReadPairs(const JsonValue& value) {
    std::vector<float> numbers = AsNumbers(value);
    if (numbers.empty() || numbers.size() % 2 != 0) {
        throw BakeError("\"wind\" and the frames under \"show\" are pairs of numbers");
    }
    return numbers;
}

// The slopes are changes per whole segment, not per frame. With both at 0, going from 0 to 10
// gives 1.5625 at a share of 0.25.
float Hermite(float from, float to, float startSlope, float endSlope, float share) {
    const float rest = 1 - share;
    return std::lerp(from, to, share * share * (3 - 2 * share)) +
           share * rest * (startSlope * rest - endSlope * share);
}

} // namespace

Animation::Animation(const JsonObject& description, const JsonObject& poses)
    : _frameCount(NumberOr(description, "frames", 1)), _framesPerSecond(NumberOr(description, "fps", 12)),
      _loops(FlagOr(description, "loop", false)) {
    AllowKeys(description, {"frames", "fps", "loop", "wind", "base", "keys", "show"});
    if (_frameCount < 1 || _framesPerSecond < 6) {
        throw BakeError("needs at least 1 frame and 6 frames per second");
    }
    if (description.contains("wind")) {
        const std::vector<float> wind = ReadPairs(description.at("wind"));
        _wind = {wind[0], wind[1]};
    }
    for (const auto& [flag, ranges] : ObjectOrEmpty(description, "show")) {
        _flagRanges[flag] = ReadPairs(ranges);
    }
    // Follows the order in the file, which AddKey needs to be rising.
    for (const auto& key : ObjectOrEmpty(description, "keys")) {
        Within(key.key(), [&] { AddKey(key.key(), ReadPose(key.value(), poses)); });
    }
    if (description.contains("base")) {
        for (const auto& [channel, values] : ReadPose(description.at("base"), poses)) {
            // Does nothing for a channel that has keys. A lone key holds its value at every frame.
            _tracks.try_emplace(channel, Track{{.Values = values}});
        }
    }
    for (auto& [channel, track] : _tracks) {
        Complete(track);
    }
}

void Animation::AddKey(std::string_view label, const Pose& pose) {
    static const std::map<std::string, Easing> easings = {{"smooth", Easing::Smooth},
                                                          {"linear", Easing::Linear},
                                                          {"in", Easing::In},
                                                          {"out", Easing::Out},
                                                          {"hold", Easing::Hold}};
    std::vector<std::string> words = SplitWords(label);
    if (words.size() == 1) {
        words.emplace_back("smooth");
    }
    if (words.size() != 2 || !easings.contains(words[1])) {
        throw BakeError("a key is a frame number and perhaps one of smooth, linear, in, out and hold");
    }
    const float frame = ParseNumbers(words[0], 1)[0];
    for (const auto& [channel, values] : pose) {
        Track& track = _tracks[channel];
        // Compared within one channel, so a key may leave channels out. At frame 8 of an 8-frame
        // loop, a key would coincide with the next lap's copy of frame 0 and leave a gap of zero
        // to divide by.
        if ((!track.empty() && frame <= track.back().Frame) ||
            (_loops && (frame < 0 || frame >= _frameCount))) {
            throw BakeError("keys go in rising order, and those of a loop lie within it");
        }
        track.push_back({frame, easings.at(words[1]), values});
    }
}

/// Gives all keys as many numbers, and a loop's track the laps before and after it.
void Animation::Complete(Track& track) const {
    // Shorter keys are filled up with 0: [3] beside [1, 2] becomes [3, 0].
    const size_t width =
        std::ranges::max(track, {}, [](const Key& key) { return key.Values.size(); }).Values.size();
    for (Key& key : track) {
        key.Values.resize(width);
    }
    if (!_loops || track.size() == 1) {
        return;
    }
    // Keys at 0 and 4 of 8 frames become -8, -4, 0, 4, 8 and 12, so frame 6 lies between 4 and 8,
    // and both have neighbours for their slopes.
    Track laps;
    for (const int lap : {-1, 0, 1}) {
        for (const Key& key : track) {
            laps.push_back(key);
            laps.back().Frame += lap * _frameCount;
        }
    }
    track = std::move(laps);
}

Pose Animation::PoseAt(float frame) const {
    if (_loops) {
        // Negative frames wrap too: of 8 frames, -1 becomes 7 and 9.5 becomes 1.5.
        frame -= std::floor(frame / _frameCount) * _frameCount;
    }
    Pose pose;
    for (const auto& [channel, track] : _tracks) {
        pose[channel] = Sample(track, frame);
    }
    return pose;
}

std::vector<float> Animation::Sample(const Track& track, float frame) {
    // The first key later than the frame, so a frame on a key starts the segment after it. Outside
    // the keys the nearest one holds.
    const size_t next = std::ranges::upper_bound(track, frame, {}, &Key::Frame) - track.begin();
    if (next == 0 || next == track.size()) {
        return next == 0 ? track.front().Values : track.back().Values;
    }
    const Key& to = track[next];
    const float span = to.Frame - track[next - 1].Frame;
    const float share = (frame - track[next - 1].Frame) / span;

    std::vector<float> values = track[next - 1].Values;
    for (size_t index = 0; index < values.size(); ++index) {
        float& value = values[index];
        // A key's easing shapes the way to it, not from it. Halfway, In has covered 0.25 and Out
        // 0.75; Hold keeps the old value until the key is reached.
        switch (to.Ease) {
        case Easing::Smooth:
            value = Hermite(value, to.Values[index], Slope(track, next - 1, index) * span,
                            Slope(track, next, index) * span, share);
            break;
        case Easing::Linear: value = std::lerp(value, to.Values[index], share); break;
        case Easing::In: value = std::lerp(value, to.Values[index], share * share); break;
        case Easing::Out: value = std::lerp(value, to.Values[index], share * (2 - share)); break;
        case Easing::Hold: break;
        }
    }
    return values;
}

/// Level at a turning point and never steep enough to overshoot, so a planted foot stays planted.
float Animation::Slope(const Track& track, size_t key, size_t component) {
    if (key == 0 || key + 1 == track.size()) {
        return 0;
    }
    const auto rise = [&](size_t from) {
        return (track[from + 1].Values[component] - track[from].Values[component]) /
               (track[from + 1].Frame - track[from].Frame);
    };
    const float before = rise(key - 1);
    const float after = rise(key);
    // A harmonic mean, which leans to the gentler side: rises of 1 and 3 give 1.5. Equal signs
    // also keep the divisor from zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

std::set<std::string> Animation::FlagsAt(int frame) const {
    std::set<std::string> flags;
    for (const auto& [flag, ranges] : _flagRanges) {
        for (size_t index = 0; index < ranges.size(); index += 2) {
            // Both ends count: [2, 4, 9, 9] shows the flag at 2, 3, 4 and 9.
            if (ranges[index] <= frame && frame <= ranges[index + 1]) {
                flags.insert(flag);
            }
        }
    }
    return flags;
}

} // namespace Saltwake::Baker
