/*
 * Evaluates the growth curves in both directions. `Prepare` fills one list shared by the whole
 * process, and `FY` and `FX` read it through the same interpolation with the axes swapped, so
 * `Prepare` must come before either.
 */
#include "Model/Game.Models/Curves/FuncUtil.h"

#include <vector>

namespace Saltwake::Models::FuncUtil {

namespace {

struct Point {
    float X;
    float Y;
};

/// By the number of the curve; empty until `Prepare`.
std::vector<std::vector<Point>> curves;

// The points are offsets from the start: with a start of (0, 10), the offset [5, 20] becomes (5,
// 30).
std::vector<Point> ReadPoints(const RawNode& curve) {
    const float startX = curve.GetFloat("startX");
    const float startY = curve.GetFloat("startY");
    std::vector<Point> points;
    for (const RawNode& point : curve.GetRawNodeArray("points")) {
        const std::vector<float> offset = point.ToFloatArray();
        points.push_back({startX + At(offset, 0), startY + At(offset, 1)});
    }
    return points;
}

// `from` is the axis of the input and `to` that of the answer. Between (0, 10) and (10, 30), an x
// of 5 gives a y of 20, and a y of 20 gives an x of 5.
float Interpolate(FuncsEnum func, float input, float Point::* from, float Point::* to) {
    const auto index = static_cast<size_t>(func);
    if (index >= curves.size()) throw KeyNotFoundError("The curve " + EnumName(func) + " is not prepared");
    const std::vector<Point>& points = curves[index];
    if (points.empty()) throw ArgumentError("No points found");

    for (size_t i = 1; i < points.size(); ++i) {
        const Point& start = points[i - 1];
        const Point& end = points[i];
        // The end belongs to the next segment. A segment that is flat or falling along `from` can
        // never match, so the division below has a positive divisor.
        if (start.*from <= input && input < end.*from) {
            return start.*to + (input - start.*from) * ((end.*to - start.*to) / (end.*from - start.*from));
        }
    }
    return points.back().*to;
}

} // namespace

void Prepare(const RawNode& repo) {
    if (!curves.empty()) throw ArgumentError("The curves are already prepared");
    std::vector<std::vector<Point>> loaded;
    // The position in the list serves as the lookup key, so the order here must follow the numbers
    // of the enumerators.
    for (const FuncsEnum func : EnumValues<FuncsEnum>())
        loaded.push_back(ReadPoints(repo.GetNode(EnumName(func))));
    // Stored only when all the curves are read, so a failure on the way leaves the list empty and
    // `Prepare` can be called again.
    curves = std::move(loaded);
}

void Reset() {
    curves.clear();
}

float FY(float x, FuncsEnum func) {
    if (x < 0) throw ArgumentError("x must be greater than 0");
    return Interpolate(func, x, &Point::X, &Point::Y);
}

float FX(float y, FuncsEnum func) {
    if (y < 0) throw ArgumentError("y must be greater than 0");
    return Interpolate(func, y, &Point::Y, &Point::X);
}

} // namespace Saltwake::Models::FuncUtil
