/*
 * Gives the blocker that stopped a voyage its life in the save store and its effect on the
 * weather. `ShowOnMap` writes the point under its GUID, `Read` rebuilds it from that text, and
 * `HideOnMap` deletes the entry and resets the weather. `Finish` only announces the tile's weather
 * and leaves the entry in place.
 */
#include "World/Game.WorldShip/FakeMapPoints.h"

#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Model/Game.Models/Traveling/TravelingDescription.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Utils/ShortGuidUtil.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Level/Weather/WeatherControllerComponent.h"
#include "World/Game.WorldShip/MapTileViewDescription.h"

#include <cmath>

namespace Saltwake::WorldShip {

BlockerMapPoint::BlockerMapPoint(std::string guid, float x, float y, std::string asset,
                                 std::string blockingTilePath, std::string blockingTileKey)
    : _x(x), _y(y), _asset(std::move(asset)), _blockingTilePath(std::move(blockingTilePath)),
      _blockingTileKey(std::move(blockingTileKey)), _guid(guid.empty() ? ShortGuidUtil::Generate() : guid) {}

Ref<BlockerMapPoint> BlockerMapPoint::Read(IContext& context, std::string guid, std::string_view savedText) {
    const std::vector<std::string> parts = Strings::Split(savedText, '^');
    // A text such as "12.500^-3.000^some/path" gives x 12.5, y -3 and the tile path. Parts after
    // the third are ignored.
    if (parts.size() < 3) return nullptr;
    const std::optional<float> x = Numbers::TryParseFloat(parts[0]);
    const std::optional<float> y = Numbers::TryParseFloat(parts[1]);
    // Infinite or NaN coordinates are refused too, since no position on the map could be worked
    // out from them.
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) return nullptr;
    Ref<MapTileDescription> tile;
    try {
        tile = PathUtil::GetDescription<MapTileDescription>(context, parts[2]);
    } catch (const Error&) {
        // The path leads to nothing in the game data, or to something other than a tile.
        return nullptr;
    }
    const MapTileViewDescription* view = tile ? ViewBag::Find<MapTileViewDescription>(*tile) : nullptr;
    if (!view) return nullptr;
    // Picture and tile key are taken from the game data on each read, not from the save, so they
    // follow changes to that data.
    return New<BlockerMapPoint>(std::move(guid), *x, *y, view->BlockingPrefab, parts[2], tile->Key());
}

std::string BlockerMapPoint::SaveText() const {
    // Three decimals are kept, so 1.23456 comes back as 1.235. The path must not contain '^', or
    // `Read` would cut it short.
    return Numbers::ToFixed(_x, 3) + "^" + Numbers::ToFixed(_y, 3) + "^" + _blockingTilePath;
}

void BlockerMapPoint::ShowOnMap() {
    SaveDataService::CreateKey(Area, PrimaryKey, _guid, SaveText());
}

void BlockerMapPoint::HideOnMap() {
    SaveDataService::DeleteKey(Area, PrimaryKey, _guid);
    GEvent::Call(WeatherControllerComponent::BlockingTileResetWeather);
}

void BlockerMapPoint::Finish() {
    if (!_blockingTileKey.empty())
        GEvent::Call(WeatherControllerComponent::BlockingTileChangeWeather,
                     New<Box<std::string>>(_blockingTileKey).Get());
}

} // namespace Saltwake::WorldShip
