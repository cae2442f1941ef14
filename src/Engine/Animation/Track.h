#pragma once

#include "Base/Json.h"
#include "Base/Math.h"
#include "Engine/Animation/Easing.h"

namespace Saltwake::Engine {

/// The course of one property through a clip. A value is one to four numbers; a flag is 0 or 1.
class Track {
public:
    /// `target` is "[child/path:]property". `keys` is a constant, a list of values spread evenly over
    /// the clip, or an object whose keys are "<time>" or "<time> <the ease that leads there>".
    Track(std::string target, const Json& keys, Ease defaultEase);

    const std::string& Target() const { return _target; }
    /// Empty for the animated object itself.
    std::string_view ObjectPath() const;
    std::string_view Property() const;
    /// How many numbers each value has.
    int Width() const { return _width; }

    Vector4 Evaluate(float time) const;

private:
    struct Key {
        float Time = 0;
        Ease Arrival = Ease::Linear;
        Vector4 Value;
    };

    void AddKey(float time, Ease arrival, const Json& value);

    std::string _target;
    std::vector<Key> _keys;
    int _width = 0;
    bool _isFlag = false;
};

/// Reads a moment of a clip, which must lie between 0 and 1.
float ParseClipTime(std::string_view text);

} // namespace Saltwake::Engine
