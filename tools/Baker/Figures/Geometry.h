#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Saltwake::Baker {

// Figures are laid out as SVG is, with y down. Angles are degrees, anticlockwise on the screen.

glm::vec2 Rotated(glm::vec2 vector, float angle);

/// The angle that turns "straight down" into `direction`.
float AngleFromDown(glm::vec2 direction);

/// Where a bone begins and how it is turned.
struct Joint {
    glm::vec2 Position{};
    float Angle = 0;

    glm::vec2 Place(glm::vec2 local) const { return Position + Rotated(local, Angle); }
};

/// A line through joints with its corners rounded, along which a straight drawing is bent.
class Spine {
public:
    /// A corner is rounded for `rounding` before and after it, or half a segment if that is less.
    Spine(std::vector<glm::vec2> joints, float rounding);

    /// Where a point lands that is drawn `point.y` along and `point.x` beside a spine hanging straight down.
    glm::vec2 Bend(glm::vec2 point) const;

private:
    std::vector<glm::vec2> _joints;
    std::vector<glm::vec2> _directions;
    std::vector<float> _lengths;
    float _rounding;
};

/// A run of short straight lines.
struct Outline {
    std::vector<glm::vec2> Points;
    bool IsClosed = false;
};

/// SVG path data (the commands M, L, H, V, Q, C and Z, in either case) as lines short enough to bend.
std::vector<Outline> FlattenPath(std::string_view data);

std::string PathData(const Outline& outline);

} // namespace Saltwake::Baker
