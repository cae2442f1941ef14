#pragma once

#include "Base/Color.h"
#include "Base/Math.h"
#include "Engine/Render/Bitmap.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.World/Library.h"

#include <functional>

namespace Saltwake::Engine {
class Material;
class RenderTexture;
class Texture;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class Encounter;
struct EncounterRoom;
} // namespace Saltwake::Models

namespace Saltwake::World {

/// A whole-cell rectangle of the room grid, whose y grows downward.
struct GridRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const GridRect&) const = default;
};

/// The small picture of one room: its solid cells, the open space around its anchor, and the doors that
/// lead on. One texel is one cell, and row 0 of the room's map is the top row.
class MiniMapRoom final : public DroppableObjectBase {
public:
    static constexpr Color SolidColor = Color::FromBytes(182, 154, 100, 255);
    static constexpr Color BossColor = Color::FromBytes(83, 8, 0, 255);
    /// The fill of an ordinary room, and of every door that is used.
    static constexpr Color FillColor = Color::FromBytes(82, 54, 0, 100);

    explicit MiniMapRoom(EncounterRoom& room);

    EncounterRoom& Room() const { return *_room; }
    Texture& RoomTex() const { return *_roomTex; }
    /// The picture as drawn, row 0 at the bottom.
    const Bitmap& Picture() const { return _picture; }

    /// Colours the empty cells connected to (x, y), diagonals included, until solid cells stop it.
    void Fill(int x, int y, Color color);
    bool IsUsedDoor(int x, int y) const;
    void CutDoor(std::string_view side, int doorX, int doorY, int doorSize);
    bool HasColor(int x, int y) const { return _picture.At(x, y).a > 0; }
    bool CheckBounds(int x, int y) const { return _picture.Contains(x, y); }

private:
    void OnDrop() override;
    /// The texel of a cell counted from the room's top row.
    void Paint(int column, int rowFromTop, Color color);

    Ref<EncounterRoom> _room;
    Bitmap _picture;
    Ref<Texture> _roomTex;
};

/// What both maps of an encounter draw from: a picture per room, and the fog over the rectangle of all
/// rooms, one texel a cell, whose alpha says how much has been seen. The fog is kept per encounter.
class MiniMapSharedSource final : public DroppableObjectBase {
public:
    static constexpr std::string_view StampTexture = "FogOfWar/VisibleMask";
    /// The properties of "Custom/TextureAreaCopy": the stamp, and its size and centre across the mask.
    static constexpr std::string_view CopyTexKey = "_CopyTex";
    static constexpr std::string_view AreaParamsKey = "_AreaParams";
    /// The property of "Custom/TextureClear": the colour it fills with.
    static constexpr std::string_view ColorKey = "_Color";

    /// For an encounter with at least one room.
    explicit MiniMapSharedSource(Encounter& encounter);

    const std::vector<Ref<MiniMapRoom>>& Rooms() const { return _rooms; }
    RenderTexture& MaskTexture() const { return *_maskTexture; }
    const GridRect& DungeonRect() const { return _rect; }
    GridRect GetDungeonRect() const { return EnclosingRect(_rooms); }
    /// The smallest rectangle that holds every room; there must be one.
    static GridRect EnclosingRect(const std::vector<Ref<MiniMapRoom>>& rooms);

    /// Reveals the fog around a point of the world.
    void DrawMask(float x, float y);
    /// Where the stamp of `DrawMask` is centred, from 0 to 1 across the mask.
    Vector2 MaskPoint(float x, float y) const;
    /// Writes the fog to the device.
    void Save(bool async);

    /// Reads a texture back and keeps it as the fog of the encounter of `hash`. `done` hears whether the
    /// picture could be read.
    static void SaveTextureToFile(Texture& source, int hash, bool asynchronous,
                                  const std::function<void(bool)>& done = {});
    /// Whether the mask's texture rows run the other way on this platform.
    static bool Upward();

private:
    void OnDrop() override;

    std::vector<Ref<MiniMapRoom>> _rooms;
    Ref<RenderTexture> _maskTexture;
    Ref<Material> _clearMat;
    Ref<Material> _copyMat;
    float _scaleX = 0;
    float _scaleY = 0;
    GridRect _rect;
    int _hash = 0;
};

} // namespace Saltwake::World
