#pragma once

#include "Base/Color.h"
#include "Base/Math.h"
#include "Engine/Animation/ColorGradient.h"
#include "Engine/Animation/Curve.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace Saltwake::Engine {

/// The index of the first of `count` times that lies after `time`, as `std::upper_bound` finds it; `count`
/// where none does, and for NaN.
template <std::size_t Size>
std::size_t FirstAfter(const std::array<float, Size>& times, std::size_t count, float time) {
    std::size_t next = 0;
    while (next < count && !(time < times[next])) ++next;
    return next;
}

/// A gradient's stops laid out for a walk over many particles, each span with its change worked out once.
/// The sums are those of `ColorGradient::Evaluate`, so that every colour comes out the same to the bit.
class GradientTable {
public:
    static constexpr std::size_t Most = 8;

    explicit GradientTable(const ColorGradient& gradient) : _gradient(gradient) {
        const std::vector<ColorGradient::Stop>& stops = gradient.Stops();
        _count = stops.size() <= Most ? stops.size() : 0;
        for (std::size_t index = 0; index < _count; ++index) {
            _times[index] = stops[index].Time;
            _values[index] = stops[index].Value;
            if (index == 0) continue;
            _spans[index - 1] = _times[index] - _times[index - 1];
            _changes[index - 1] = _values[index] - _values[index - 1];
        }
    }

    Color At(float time) const {
        if (_count == 0) return _gradient.Evaluate(time);
        const std::size_t next = FirstAfter(_times, _count, time);
        if (next == 0) return _values[0];
        if (next == _count) return _values[_count - 1];
        const std::size_t from = next - 1;
        return _values[from] + _changes[from] * Math::Clamp01((time - _times[from]) / _spans[from]);
    }

private:
    const ColorGradient& _gradient;
    /// None where the gradient has none, or more than the table holds.
    std::size_t _count = 0;
    std::array<float, Most> _times{};
    std::array<Color, Most> _values{};
    std::array<float, Most> _spans{};
    std::array<Color, Most> _changes{};
};

/// A curve's keys laid out in the same way: each piece between two keys as its Bézier's start and the
/// reach of its handles and end from there. Pieces whose weights bend the time axis are left to the curve.
/// The sums are those of `Curve::Evaluate`.
class CurveTable {
public:
    static constexpr std::size_t Most = 8;

    explicit CurveTable(const Curve& curve) : _curve(curve) {
        constexpr float PlainWeight = 1.0f / 3;
        const std::vector<Keyframe>& keys = curve.Keys();
        _count = keys.size() <= Most ? keys.size() : 0;
        for (std::size_t index = 0; index < _count; ++index) {
            _times[index] = keys[index].Time;
            _starts[index] = keys[index].Value;
            if (index == 0) continue;
            const Keyframe& from = keys[index - 1];
            const Keyframe& to = keys[index];
            Piece& piece = _pieces[index - 1];
            piece.Holds = std::isinf(from.OutTangent) || std::isinf(to.InTangent);
            piece.Plain = from.Weighted != WeightedMode::Out && from.Weighted != WeightedMode::Both &&
                          to.Weighted != WeightedMode::In && to.Weighted != WeightedMode::Both;
            piece.Span = to.Time - from.Time;
            const float firstHandle = from.Value + from.OutTangent * PlainWeight * piece.Span;
            const float secondHandle = to.Value - to.InTangent * PlainWeight * piece.Span;
            piece.FirstReach = firstHandle - from.Value;
            piece.SecondReach = secondHandle - from.Value;
            piece.EndReach = to.Value - from.Value;
        }
    }

    float At(float time) const {
        if (_count == 0) return _curve.Evaluate(time);
        const std::size_t next = FirstAfter(_times, _count, time);
        if (next == 0) return _starts[0];
        if (next == _count) return _starts[_count - 1];
        const std::size_t from = next - 1;
        const Piece& piece = _pieces[from];
        if (piece.Holds) return _starts[from];
        if (!piece.Plain) return _curve.Evaluate(time);
        const float t = (time - _times[from]) / piece.Span;
        const float rest = 1 - t;
        return _starts[from] + 3 * rest * t * (rest * piece.FirstReach + t * piece.SecondReach) +
               t * t * t * piece.EndReach;
    }

private:
    struct Piece {
        float Span = 0;
        float FirstReach = 0;
        float SecondReach = 0;
        float EndReach = 0;
        /// It keeps its first key's value up to the next key.
        bool Holds = false;
        /// Both of its handles reach a third of the way along.
        bool Plain = true;
    };

    const Curve& _curve;
    std::size_t _count = 0;
    std::array<float, Most> _times{};
    std::array<float, Most> _starts{};
    std::array<Piece, Most> _pieces{};
};

} // namespace Saltwake::Engine
