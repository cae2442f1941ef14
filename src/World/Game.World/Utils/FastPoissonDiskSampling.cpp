#include "World/Game.World/Utils/FastPoissonDiskSampling.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Base/UnsavedRandom.h"

namespace Saltwake::World::FastPoissonDiskSampling {

namespace {

constexpr float InvertRootTwo = 0.70710677f;

/// The points of one sampling, in a grid whose cells are too small to hold two.
class Sampler {
public:
    Sampler(Bounds area, float minimumDistance)
        : _area(area), _minimumDistance(minimumDistance), _cellSize(minimumDistance * InvertRootTwo),
          _lastCell(Numbers::CeilToInt(area.Width() / _cellSize),
                    Numbers::CeilToInt(area.Height() / _cellSize)),
          _grid(static_cast<size_t>(_lastCell.x + 1) * (_lastCell.y + 1)) {}

    std::vector<Vector2> Run(int iterationPerPoint) {
        Accept(
            {UnsavedRandom::Range(_area.min.x, _area.max.x), UnsavedRandom::Range(_area.min.y, _area.max.y)});
        while (!_activePoints.empty()) {
            const int index = UnsavedRandom::Range(0, CountOf(_activePoints));
            bool hasSpawned = false;
            for (int attempt = 0; attempt < iterationPerPoint; ++attempt)
                hasSpawned |= TryAround(_activePoints[index]);
            if (!hasSpawned) _activePoints.erase(_activePoints.begin() + index);
        }
        return _samplePoints;
    }

private:
    bool TryAround(Vector2 center) {
        const float angle = UnsavedRandom::Range(0.0f, 2 * Math::Pi);
        // Drawing the square of the radius spreads the candidates evenly over the ring.
        const float squared = _minimumDistance * _minimumDistance;
        const float radius = std::sqrt(UnsavedRandom::Range(squared, 4 * squared));
        const Vector2 point = center + Vector2(std::cos(angle), std::sin(angle)) * radius;

        const bool isInside = _area.Contains(point) && point.x < _area.max.x && point.y < _area.max.y;
        if (!isInside || IsCrowded(point)) return false;
        Accept(point);
        return true;
    }

    bool IsCrowded(Vector2 point) {
        const Vector2Int cell = CellOf(point);
        for (int x = std::max(0, cell.x - 2); x <= std::min(_lastCell.x, cell.x + 2); ++x) {
            for (int y = std::max(0, cell.y - 2); y <= std::min(_lastCell.y, cell.y + 2); ++y) {
                const std::optional<Vector2>& other = Slot({x, y});
                if (other && glm::dot(*other - point, *other - point) <= _minimumDistance * _minimumDistance)
                    return true;
            }
        }
        return false;
    }

    void Accept(Vector2 point) {
        Slot(CellOf(point)) = point;
        _samplePoints.push_back(point);
        _activePoints.push_back(point);
    }

    Vector2Int CellOf(Vector2 point) const { return glm::floor((point - _area.min) / _cellSize); }
    std::optional<Vector2>& Slot(Vector2Int cell) { return _grid.at(cell.y * (_lastCell.x + 1) + cell.x); }

    Bounds _area;
    float _minimumDistance;
    float _cellSize;
    Vector2Int _lastCell;
    std::vector<std::optional<Vector2>> _grid;
    std::vector<Vector2> _samplePoints;
    /// Those that may still have room for a neighbour.
    std::vector<Vector2> _activePoints;
};

} // namespace

std::vector<Vector2> Sampling(Vector2 bottomLeft, Vector2 topRight, float minimumDistance,
                              int iterationPerPoint) {
    return Sampler({bottomLeft, topRight}, minimumDistance)
        .Run(iterationPerPoint < 1 ? DefaultIterationPerPoint : iterationPerPoint);
}

} // namespace Saltwake::World::FastPoissonDiskSampling
