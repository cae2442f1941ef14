#pragma once

#include "Model/BLFrameworkV3/Core/Event.h"
#include "Runtime/SharedUtils/Services/IDestroyable.h"
#include "World/Game.World/Library.h"

#include <array>
#include <cstdint>

namespace Saltwake::Models {
class Traveling;
struct TravelingHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

/// Where it rains on the sea chart. The game data keeps one map for each weather map number, as runs of
/// (count, value); this one follows the number that the voyage has reached. A service of the container
/// "World".
class CurrentRainMap final : public Object, public IDestroyable {
public:
    static constexpr int Size = 50;
    static constexpr int CellCount = Size * Size;

    explicit CurrentRainMap(IContext& context);

    /// Whether the last cell change built the map anew.
    bool MapWasChanged = false;

    bool IsRainyCell(int x, int y) const;
    /// At the ship.
    bool IsRainyCell() const;

    /// Unpacks runs of (count, value) into cells. An odd count of numbers, or runs that would fill more
    /// than the chart, are errors, and then no cell is written past the chart's last.
    static void Unpack(const RawNode& runs, std::array<uint8_t, CellCount>& cells);

    void Destroy() override;

private:
    void Build();
    void OnCellChanged(const TravelingHandlerArgs& args);

    IContext* _context;
    Ref<Traveling> _traveling;
    int _lastWeatherMap = 0;
    std::array<uint8_t, CellCount> _rainMap{};
    std::optional<EventBinder> _binder;
};

} // namespace Saltwake::World
