/*
 * Provides the plane geometry for bending drawings: rotations, a spine with rounded corners, and
 * the way from SVG path data to short lines and back. `FlattenPath` chops all curves and straight
 * lines into small steps, callers move the resulting points, often through `Spine::Bend`, and
 * `PathData` writes them out again. `Rotated` and `AngleFromDown` share one convention, in which
 * (0, 1) is angle 0 and (1, 0) is 90.
 */
#include "Baker/Figures/Geometry.h"

#include "Baker/Core/BakeError.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cctype>
#include <charconv>

namespace Saltwake::Baker {

namespace {

constexpr float FlatteningStep = 1.5f;

/// Reads path data from left to right and keeps the pen's position.
class PathFlattener {
public:
    explicit PathFlattener(std::string_view data) : _rest(data) {}

    std::vector<Outline> Run() {
        while (SkipSeparators()) {
            // Without a letter the last command stays in force, so "L 1 2 3 4" draws two lines.
            if (std::isalpha(static_cast<unsigned char>(_rest[0]))) {
                _command = _rest[0];
                _rest.remove_prefix(1);
            }
            Obey();
        }
        return _outlines;
    }

private:
    void Obey() {
        const bool isRelative = std::islower(_command);
        const glm::vec2 origin = isRelative ? _pen : glm::vec2(0);
        // The braces matter, here and in the calls of `Follow`: they guarantee that the numbers
        // are read from left to right, which function arguments do not. For a relative curve all
        // points count from the pen's place before the command, as `_pen` moves only at the end of
        // `Follow`.
        const auto point = [&] { return origin + glm::vec2{Number(), Number()}; };
        const char command = std::toupper(_command);
        if (command != 'M' && _outlines.empty()) {
            throw BakeError("a path starts with M");
        }
        switch (command) {
        case 'M':
            _pen = point();
            _outlines.push_back({{_pen}});
            // Further pairs after a move are lines, as SVG has it.
            _command = isRelative ? 'l' : 'L';
            return;
        case 'L': return Follow({_pen, point()});
        case 'H': return Follow({_pen, {origin.x + Number(), _pen.y}});
        case 'V': return Follow({_pen, {_pen.x, origin.y + Number()}});
        case 'Q': return Follow({_pen, point(), point()});
        case 'C': return Follow({_pen, point(), point(), point()});
        case 'Z':
            _outlines.back().IsClosed = true;
            // Z takes no numbers, so a number that follows it must not repeat it; this command
            // ends in the error below.
            _command = '?';
            return Follow({_pen, _outlines.back().Points.front()});
        default: throw BakeError("the path command {} cannot be bent", _command);
        }
    }

    /// Adds the Bezier curve with these control points.
    void Follow(const std::vector<glm::vec2>& controls) {
        float length = 0;
        for (size_t index = 1; index < controls.size(); ++index) {
            length += glm::distance(controls[index - 1], controls[index]);
        }
        // The control points' polygon is at least as long as the curve, so no step is longer than
        // about 1.5 on average. A line of 10 gets 7 steps of 1.43. A length of 0 adds no points.
        const float steps = std::ceil(length / FlatteningStep);
        for (float step = 1; step <= steps; ++step) {
            std::vector<glm::vec2> points = controls;
            // De Casteljau's scheme: neighbours are mixed until one point is left. Halfway along
            // (0, 0), (2, 2), (4, 0) that gives (1, 1), (3, 1) and then (2, 1).
            for (; points.size() > 1; points.pop_back()) {
                for (size_t index = 1; index < points.size(); ++index) {
                    points[index - 1] = glm::mix(points[index - 1], points[index], step / steps);
                }
            }
            _outlines.back().Points.push_back(points.front());
        }
        _pen = controls.back();
    }

    bool SkipSeparators() {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r\n,"), _rest.size()));
        return !_rest.empty();
    }

    float Number() {
        SkipSeparators();
        float number = 0;
        // Stops at the first character that cannot belong to the number, so "10-5" is read as 10
        // and then -5.
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (error != std::errc()) {
            throw BakeError("a number is missing in a path before \"{:.20}\"", _rest);
        }
        _rest.remove_prefix(end - _rest.data());
        return number;
    }

    std::string_view _rest;
    char _command = '?';
    glm::vec2 _pen{};
    std::vector<Outline> _outlines;
};

glm::vec2 DirectionOf(glm::vec2 vector) {
    const float length = glm::length(vector);
    // Joints that coincide have no direction; straight down stands in and avoids a division by 0.
    return length > 1e-4f ? vector / length : glm::vec2(0, 1);
}

} // namespace

glm::vec2 Rotated(glm::vec2 vector, float angle) {
    const float sine = std::sin(glm::radians(angle));
    const float cosine = std::cos(glm::radians(angle));
    return {vector.x * cosine + vector.y * sine, vector.y * cosine - vector.x * sine};
}

float AngleFromDown(glm::vec2 direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

Spine::Spine(std::vector<glm::vec2> joints, float rounding)
    : _joints(std::move(joints)), _rounding(rounding) {
    for (size_t index = 1; index < _joints.size(); ++index) {
        _directions.push_back(DirectionOf(_joints[index] - _joints[index - 1]));
        _lengths.push_back(glm::distance(_joints[index], _joints[index - 1]));
        // One rounding serves all corners, so the shortest segment decides: lengths of 20 and 8
        // reduce 6 to 4. Two roundings thus never overlap within a segment. `Bend` needs at least
        // two joints.
        _rounding = std::min(_rounding, _lengths.back() / 2);
    }
}

glm::vec2 Spine::Bend(glm::vec2 point) const {
    size_t segment = 0;
    float along = point.y;
    // A point moves on to the next segment one rounding early, with a negative `along`. With
    // lengths of 20 and a rounding of 6, a y of 16 becomes -4 in the second segment. Points before
    // the first joint or beyond the last continue in a straight line.
    while (segment + 1 < _lengths.size() && along > _lengths[segment] - _rounding) {
        along -= _lengths[segment++];
    }
    glm::vec2 direction = _directions[segment];
    glm::vec2 centre = _joints[segment] + direction * along;
    if (segment > 0 && along < _rounding) {
        // A parabola that leaves the segment before and joins this one.
        const glm::vec2 before = _directions[segment - 1];
        // Runs from 0 to 1 across the corner; -4 with a rounding of 6 gives 1/6. With a rounding
        // of 0 the branch is not entered, as `along` is then above 0.
        const float share = (along + _rounding) / (2 * _rounding);
        centre =
            _joints[segment] + _rounding * (direction * share * share - before * (1 - share) * (1 - share));
        direction = DirectionOf(glm::mix(before, direction, share));
    }
    return centre + glm::vec2(direction.y, -direction.x) * point.x;
}

std::vector<Outline> FlattenPath(std::string_view data) {
    return PathFlattener(data).Run();
}

std::string PathData(const Outline& outline) {
    std::string data = "M";
    for (const glm::vec2& point : outline.Points) {
        data += fmt::format("{:.2f} {:.2f} ", point.x, point.y);
    }
    return outline.IsClosed ? data + 'Z' : data;
}

} // namespace Saltwake::Baker
