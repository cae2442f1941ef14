#pragma once

#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "World/Game.WorldShip/Library.h"

#include <utility>

namespace Saltwake::WorldShip {

/// A place that only the sea behind the ship knows of.
class IFakeMapPoint : public IMapPoint {
public:
    virtual const std::string& Asset() const = 0;
    virtual void ShowOnMap() = 0;
    virtual void HideOnMap() = 0;
    virtual void Finish() = 0;
};

/// A decorative island, made anew on every visit.
class FakeMapPoint final : public Object, public IFakeMapPoint {
public:
    FakeMapPoint(float x, float y, std::string asset) : _x(x), _y(y), _asset(std::move(asset)) {}

    float X() const override { return _x; }
    float Y() const override { return _y; }
    const std::string& Asset() const override { return _asset; }
    void ShowOnMap() override {}
    void HideOnMap() override {}
    void Finish() override {}

private:
    float _x;
    float _y;
    std::string _asset;
};

/// The ice, reef or storm that stopped a voyage. It is kept in the save-data store while it is shown, as
/// "X^Y^tile path" under area "Map", primary key "FMP" and its own GUID.
class BlockerMapPoint final : public Object, public IFakeMapPoint {
public:
    static constexpr std::string_view Area = "Map";
    static constexpr std::string_view PrimaryKey = "FMP";

    /// An empty GUID makes a new one.
    BlockerMapPoint(std::string guid, float x, float y, std::string asset, std::string blockingTilePath,
                    std::string blockingTileKey);
    /// The blocker that `SaveText` saved under the GUID `guid`. Null when the text cannot be read, or names
    /// no tile of the game data with a blocking picture: such a blocker is to be let go.
    static Ref<BlockerMapPoint> Read(IContext& context, std::string guid, std::string_view savedText);

    float X() const override { return _x; }
    float Y() const override { return _y; }
    const std::string& Asset() const override { return _asset; }
    const std::string& Guid() const { return _guid; }
    const std::string& TileKey() const { return _blockingTileKey; }
    void ShowOnMap() override;
    void HideOnMap() override;
    void Finish() override;

    std::string SaveText() const;

private:
    float _x;
    float _y;
    std::string _asset;
    std::string _blockingTilePath;
    std::string _blockingTileKey;
    std::string _guid;
};

} // namespace Saltwake::WorldShip
