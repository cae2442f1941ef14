/*
 * Simulates a hanging strip as a chain of four springy segments and bends its drawing along the
 * result. `Simulate` feeds the anchors to one `Chain` in order, six steps to a frame, and keeps
 * the points of every sixth step as a spine; `Lay` then maps points of the drawing onto such a
 * spine. The chain carries its points and velocities from step to step, so the steps must run in
 * order of time, and `anchors` must not be empty.
 */
#include "Baker/Figures/Cloth.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Saltwake::Baker {

namespace {

constexpr int Segments = 4;
constexpr float LooseSpringRate = 420;
constexpr float StiffSpringRate = 4200;
constexpr float Damping = 26;
/// Degrees by which the tip may stray from its rest. Without a limit a sharp move ties the chain in a knot.
constexpr float LooseSwing = 70;
constexpr float StiffSwing = 20;
/// Degrees by which a strong wind swings the tip, and radians by which the wave lags per segment.
constexpr float FlutterAngle = 26;
constexpr float FlutterLag = 1.3f;
constexpr float GroundLevel = -5;
/// A loop is run this often before it is recorded, so that its end meets its start.
constexpr int SettlingLaps = 3;

class Chain {
public:
    Chain(const Cloth& cloth, const Animation& animation, const Joint& anchor)
        : _cloth(cloth), _wind(animation.Wind()), _length(glm::distance(cloth.Root, cloth.Tip) / Segments),
          _stepTime(1 / (animation.FramesPerSecond() * Cloth::StepsPerFrame)),
          _points{anchor.Place(cloth.Root)} {
        for (int index = 1; index <= Segments; ++index) {
            _points.push_back(_points.back() + RestDirection(anchor, index, 0) * _length);
        }
    }

    const std::vector<glm::vec2>& Points() const { return _points; }

    void Step(const Joint& anchor, float phase) {
        _points[0] = anchor.Place(_cloth.Root);
        for (int index = 1; index <= Segments; ++index) {
            const glm::vec2 before = _points[index];
            const glm::vec2 direction = RestDirection(anchor, index, phase);
            const glm::vec2 pull = (_points[index - 1] + direction * _length - before) * _springRate;
            // The previous point has already moved in this step, so a jerk of the anchor reaches
            // the tip at once. Dividing by the damping, instead of subtracting it, can slow a
            // point but never reverse it.
            const glm::vec2 velocity = (_velocities[index] + pull * _stepTime) / (1 + Damping * _stepTime);

            const float restAngle = AngleFromDown(direction);
            // Wraps the difference into -180 to 180: an angle of 170 against a rest of -170 is a
            // swing of -20, not of 340.
            const float swing = std::remainder(
                AngleFromDown(before + velocity * _stepTime - _points[index - 1]) - restAngle, 360.0f);
            // Half the limit at the first segment and all of it at the tip: 35, 46.7, 58.3 and 70
            // degrees when stiffness is 0.
            const float limit =
                std::lerp(LooseSwing, StiffSwing, _cloth.Stiffness) * (index + 2) / (Segments + 2);
            _points[index] =
                _points[index - 1] + Rotated({0, _length}, restAngle + std::clamp(swing, -limit, limit));
            KeepAboveGround(index);
            // Measured from where the point ended up, so that no speed builds up against the swing
            // limit or the ground.
            _velocities[index] = (_points[index] - before) / _stepTime;
        }
    }

private:
    /// Lays a segment that would sink into the ground back along it.
    void KeepAboveGround(int index) {
        if (_points[index].y > GroundLevel) {
            // With the previous point at -8 and a length of 5, the drop is 3 and the segment runs
            // 4 to the left, still 5 long. The clamp keeps the square root's argument from falling
            // below 0.
            const float drop = std::clamp(GroundLevel - _points[index - 1].y, -_length, _length);
            _points[index] =
                _points[index - 1] + glm::vec2(-std::sqrt(_length * _length - drop * drop), drop);
        }
    }

    glm::vec2 RestDirection(const Joint& anchor, int segment, float phase) const {
        const float outward = static_cast<float>(segment) / Segments;
        const glm::vec2 drawn = Rotated(glm::normalize(_cloth.Tip - _cloth.Root), anchor.Angle);
        const glm::vec2 pull =
            glm::mix(glm::vec2(0, 1) + _wind * (0.5f + 0.5f * outward), drawn, _cloth.Stiffness);
        const float flutter = FlutterAngle * std::sqrt(std::min(glm::length(_wind), 1.0f)) * outward *
                              (1 - _cloth.Stiffness / 2) * std::sin(phase - segment * FlutterLag);
        return Rotated({0, 1}, AngleFromDown(pull) + flutter);
    }

    const Cloth& _cloth;
    glm::vec2 _wind;
    float _springRate = std::lerp(LooseSpringRate, StiffSpringRate, _cloth.Stiffness* _cloth.Stiffness);
    float _length;
    float _stepTime;
    glm::vec2 _velocities[Segments + 1]{};
    std::vector<glm::vec2> _points;
};

} // namespace

std::vector<Spine> Cloth::Simulate(const std::vector<Joint>& anchors, const Animation& animation) const {
    // More wind makes quicker waves, and a whole number of them lets a loop close.
    const float seconds = animation.FrameCount() / animation.FramesPerSecond();
    // Two seconds at a wind of 1 give round(2 * 2.5) = 5 waves. In still air the flutter is 0, so
    // the count has no effect.
    const float waves = std::max(1.0f, std::round(seconds * (0.5f + 2 * glm::length(animation.Wind()))));

    Chain chain(*this, animation, anchors.front());
    std::vector<Spine> spines;
    for (int lapsLeft = animation.Loops() ? SettlingLaps : 0; lapsLeft >= 0; --lapsLeft) {
        for (size_t step = 0; step < anchors.size(); ++step) {
            chain.Step(anchors[step], 2 * std::numbers::pi_v<float> * waves * step / anchors.size());
            if (lapsLeft == 0 && step % StepsPerFrame == 0) {
                spines.emplace_back(chain.Points(), glm::distance(Root, Tip));
            }
        }
    }
    return spines;
}

glm::vec2 Cloth::Lay(glm::vec2 point, const Spine& spine) const {
    // Turns the drawing until it hangs straight down from the origin, as `Bend` expects. The
    // result is in the figure's space, and its y is capped at 0 because y grows downwards.
    const glm::vec2 bent = spine.Bend(Rotated(point - Root, -AngleFromDown(Tip - Root)));
    return {bent.x, std::min(bent.y, 0.0f)};
}

} // namespace Saltwake::Baker
