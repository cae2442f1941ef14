#include "World/Game.World/Utils/FastPoissonDiskSampling.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Base/UnsavedRandom.h"

namespace Saltwake::World::FastPoissonDiskSampling {

namespace {

constexpr float InvertRootTwo = 0.70710677f;

/// What one sampling is asked for, and the grid it derives: its cells are too small to hold two points.
struct Settings {
    Settings(Vector2 bottomLeft, Vector2 topRight, float minimumDistance, int iterationPerPoint)
        : BottomLeft(bottomLeft), TopRight(topRight), Center((bottomLeft + topRight) * 0.5f),
          Dimension{bottomLeft, topRight}, MinimumDistance(minimumDistance),
          IterationPerPoint(iterationPerPoint), CellSize(minimumDistance * InvertRootTwo),
          GridWidth(Numbers::CeilToInt(Dimension.Width() / CellSize)),
          GridHeight(Numbers::CeilToInt(Dimension.Height() / CellSize)) {}

    Vector2 BottomLeft;
    Vector2 TopRight;
    Vector2 Center;
    Bounds Dimension;
    float MinimumDistance;
    int IterationPerPoint;
    float CellSize;
    int GridWidth;
    int GridHeight;
};

/// The points of one sampling so far.
struct Bags {
    explicit Bags(const Settings& settings)
        : Grid(static_cast<size_t>(settings.GridWidth + 1) * (settings.GridHeight + 1)) {}

    /// Row by row, (GridWidth + 1) cells to a row.
    std::vector<std::optional<Vector2>> Grid;
    /// In the order they were accepted.
    std::vector<Vector2> SamplePoints;
    /// Those that may still have room for a neighbour.
    std::vector<Vector2> ActivePoints;
};

class Sampler {
public:
    explicit Sampler(const Settings& settings) : _settings(settings), _bags(settings) {}

    std::vector<Vector2> Run() {
        const Settings& s = _settings;
        Accept({UnsavedRandom::Range(s.BottomLeft.x, s.TopRight.x),
                UnsavedRandom::Range(s.BottomLeft.y, s.TopRight.y)});
        std::vector<Vector2>& active = _bags.ActivePoints;
        while (!active.empty()) {
            const int index = UnsavedRandom::Range(0, CountOf(active));
            bool hasSpawned = false;
            for (int attempt = 0; attempt < s.IterationPerPoint; ++attempt)
                hasSpawned |= TryAround(active[index]);
            if (!hasSpawned) active.erase(active.begin() + index);
        }
        return std::move(_bags.SamplePoints);
    }

private:
    bool TryAround(Vector2 center) {
        const float angle = UnsavedRandom::Range(0.0f, 2 * Math::Pi);
        // Drawing the square of the radius spreads the candidates evenly over the ring.
        const float squared = _settings.MinimumDistance * _settings.MinimumDistance;
        const float radius = std::sqrt(UnsavedRandom::Range(squared, 4 * squared));
        const Vector2 point = center + Vector2(std::cos(angle), std::sin(angle)) * radius;

        const Bounds& area = _settings.Dimension;
        const bool isInside = area.Contains(point) && point.x < area.max.x && point.y < area.max.y;
        if (!isInside || IsCrowded(point)) return false;
        Accept(point);
        return true;
    }

    bool IsCrowded(Vector2 point) {
        const float squared = _settings.MinimumDistance * _settings.MinimumDistance;
        const Vector2Int cell = CellOf(point);
        for (int x = std::max(0, cell.x - 2); x <= std::min(_settings.GridWidth, cell.x + 2); ++x) {
            for (int y = std::max(0, cell.y - 2); y <= std::min(_settings.GridHeight, cell.y + 2); ++y) {
                const std::optional<Vector2>& other = Slot({x, y});
                if (other && glm::dot(*other - point, *other - point) <= squared) return true;
            }
        }
        return false;
    }

    void Accept(Vector2 point) {
        Slot(CellOf(point)) = point;
        _bags.SamplePoints.push_back(point);
        _bags.ActivePoints.push_back(point);
    }

    Vector2Int CellOf(Vector2 point) const {
        return glm::floor((point - _settings.BottomLeft) / _settings.CellSize);
    }
    std::optional<Vector2>& Slot(Vector2Int cell) {
        return _bags.Grid.at(cell.y * (_settings.GridWidth + 1) + cell.x);
    }

    Settings _settings;
    Bags _bags;
};

} // namespace

std::vector<Vector2> Sampling(Vector2 bottomLeft, Vector2 topRight, float minimumDistance,
                              int iterationPerPoint) {
    // Without a positive distance the grid would have cells of no size and no end; a graph without its
    // distance would otherwise ask for that.
    if (!(minimumDistance > 0))
        throw ArgumentError(
            fmt::format("FastPoissonDiskSampling: minimum distance {} is not positive", minimumDistance));
    if (!(topRight.x >= bottomLeft.x && topRight.y >= bottomLeft.y))
        throw ArgumentError(
            "FastPoissonDiskSampling: the top right corner lies below or left of the bottom left one");
    return Sampler({bottomLeft, topRight, minimumDistance,
                    iterationPerPoint < 1 ? DefaultIterationPerPoint : iterationPerPoint})
        .Run();
}

} // namespace Saltwake::World::FastPoissonDiskSampling
