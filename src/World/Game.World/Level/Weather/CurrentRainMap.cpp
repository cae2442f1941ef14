/*
 * Answers whether it rains on a cell of the sea chart, from a grid unpacked out of the game data.
 * The constructor subscribes to cell changes and builds the first grid; later changes rebuild it
 * only when the weather map number differs. `Destroy` ends the subscription.
 */
#include "World/Game.World/Level/Weather/CurrentRainMap.h"

#include "Base/Errors.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Traveling/Traveling.h"

namespace Saltwake::World {

CurrentRainMap::CurrentRainMap(IContext& context)
    : _context(&context), _traveling(&context.GetChild<Traveling>(BlEntityId::Traveling)) {
    _binder = _traveling->Attach(_traveling->Categories().CellChanged, this, &CurrentRainMap::OnCellChanged);
    Build();
}

bool CurrentRainMap::IsRainyCell(int x, int y) const {
    if (x < 0 || y < 0 || x >= Size || y >= Size) return false;
    // Cells lie row by row, so x 3 and y 2 is index 103. Values other than 1 count as dry.
    return _rainMap[static_cast<size_t>(x + Size * y)] == 1;
}

bool CurrentRainMap::IsRainyCell() const {
    return IsRainyCell(_traveling->CellX(), _traveling->CellY());
}

void CurrentRainMap::Unpack(const RawNode& runs, std::array<uint8_t, CellCount>& cells) {
    cells.fill(0);
    // A node that is not an array leaves the whole chart dry.
    const JsonArray& numbers = runs.IsArray() ? runs.ToList() : JsonArray{};
    if (numbers.size() % 2 == 1) throw InvalidOperationError("map0.Length % 2 == 1");
    size_t cell = 0;
    for (size_t index = 0; index < numbers.size(); index += 2) {
        const int64_t count = numbers[index].AsInteger();
        const auto value = static_cast<uint8_t>(numbers[index + 1].AsInteger());
        if (count <= 0) continue;
        // Comparing with the room left avoids an overflow that adding a huge count could cause.
        // The runs 3, 0, 2, 1 make cells 3 and 4 rainy.
        if (static_cast<uint64_t>(count) > CellCount - cell)
            throw InvalidOperationError("CurrentRainMap::Build/Runs fill more than 2500 cells");
        for (int64_t run = 0; run < count; ++run) cells[cell++] = value;
    }
}

void CurrentRainMap::Build() {
    _lastWeatherMap = _traveling->WeatherMap();
    Unpack(_context->Repositories().GetNode("rain" + std::to_string(_lastWeatherMap)), _rainMap);
}

void CurrentRainMap::OnCellChanged(const TravelingHandlerArgs&) {
    // The flag lasts only until the next cell change.
    MapWasChanged = false;
    if (_traveling->WeatherMap() == _lastWeatherMap) return;
    MapWasChanged = true;
    Build();
}

void CurrentRainMap::Destroy() {
    if (_binder) std::exchange(_binder, std::nullopt)->Detach();
}

} // namespace Saltwake::World
