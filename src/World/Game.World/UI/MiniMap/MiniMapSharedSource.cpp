/*
 * Builds what both maps share: a small picture of each room and one mask texture for the whole
 * encounter that records what has been uncovered. Rooms are painted once from their descriptions,
 * with one pixel per cell. The mask covers the rectangle enclosing all rooms, starts from the
 * saved picture or cleared, and is then stamped by DrawMask() and written back by Save(). Room
 * rows count downwards while picture rows count upwards, so the code flips rows wherever the two
 * meet.
 */
#include "World/Game.World/UI/MiniMap/MiniMapSharedSource.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Blit.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Levels/RoomDescription.h"
#include "Shell/Game/Services/SaveDataService.h"

#include <utility>

namespace Saltwake::World {
namespace {

// The offsets shift the room's top left corner from its grid position: a room at X 10 with an
// XOffset of -2 begins at column 8.
GridRect RectOf(const EncounterRoom& room) {
    const RoomDescription& description = room.Description;
    return {room.X + description.XOffset, room.Y + description.YOffset, description.Width,
            description.Height};
}

bool HoldsBoss(const EncounterRoom& room) {
    // Links can be empty, so each is tested before the enemy is asked for its type.
    for (const Link<Enemy>& enemy : room.Enemies)
        if (enemy && enemy->GetCharacterSubType() == CharacterSubType::Boss) return true;
    return false;
}

} // namespace

MiniMapRoom::MiniMapRoom(EncounterRoom& room) : _room(&room) {
    const RoomDescription& description = room.Description;
    const int width = description.Width;
    const int height = description.Height;
    // Checked before the bitmap is made, since the picture takes its size straight from the
    // description.
    if (width <= 0 || height <= 0)
        throw ContentError(fmt::format("The room \"{}\" has no size for the map", description.Key()));
    _picture = Bitmap(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if (description.GetCell(column, row) != 0) Paint(column, row, SolidColor);

    // The fill starts at the cell of the room's own grid position. With offsets of -2 and -1 and a
    // height of 10 that is x 2, y 8: column 2, second row from the top.
    Fill(-description.XOffset, height + description.YOffset - 1, HoldsBoss(room) ? BossColor : FillColor);
    // Unused doors stay drawn as wall. Used ones are painted over it in FillColor, even in a room
    // filled with BossColor.
    for (const auto& [side, doors] : description.Doors)
        for (const RoomDoor& door : doors)
            if (IsUsedDoor(door.X, door.Y)) CutDoor(side, door.X, door.Y, door.Size);

    // The texture is made last, when walls, fill and doors are all in the picture.
    _roomTex = New<Texture>(_picture);
    _roomTex->SetFilter(TextureFilter::Point);
}

// Turns a row counted from the top into a bitmap row: at height 10, row 0 becomes y 9. Cells
// outside the picture are skipped, so callers need not clip.
void MiniMapRoom::Paint(int column, int rowFromTop, Color color) {
    const int y = _picture.Height() - 1 - rowFromTop;
    if (CheckBounds(column, y)) _picture.At(column, y) = Pixel::From(color);
}

// Spreads outwards in waves from the start until it meets coloured cells or the edge. A start that
// is out of bounds or already coloured leaves the picture as it is.
void MiniMapRoom::Fill(int x, int y, Color color) {
    if (!CheckBounds(x, y) || HasColor(x, y)) return;
    const Pixel pixel = Pixel::From(color);
    _picture.At(x, y) = pixel;
    std::vector<Vector2Int> wave{{x, y}};
    while (!wave.empty()) {
        std::vector<Vector2Int> next;
        for (const Vector2Int& cell : wave) {
            // All eight neighbours are visited, so the fill also passes diagonally between two
            // solid cells that touch only at a corner.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = cell.x + dx;
                    const int ny = cell.y + dy;
                    if (!CheckBounds(nx, ny) || HasColor(nx, ny)) continue;
                    // A cell is coloured before it is queued, so a neighbour in the same wave
                    // finds it taken and does not queue it again.
                    _picture.At(nx, ny) = pixel;
                    next.push_back({nx, ny});
                }
            }
        }
        wave = std::move(next);
    }
}

// A door counts as used only if both coordinates match an entry exactly, in the room's own
// coordinates before the offsets are taken off.
bool MiniMapRoom::IsUsedDoor(int x, int y) const {
    for (const Vector2Int& door : _room->UsedDoors)
        if (door.x == x && door.y == y) return true;
    return false;
}

// Openings in the top or bottom run along columns, those at the sides run down the rows. An upper
// door at 4, 0 with size 2 and an XOffset of -1 paints columns 5 and 6. Any other side name paints
// nothing.
void MiniMapRoom::CutDoor(std::string_view side, int doorX, int doorY, int doorSize) {
    const RoomDescription& description = _room->Description;
    if (side == "up" || side == "down") {
        for (int i = 0; i < doorSize; ++i)
            Paint(doorX + i - description.XOffset, doorY - description.YOffset, FillColor);
    } else if (side == "left" || side == "right") {
        for (int k = 0; k < doorSize; ++k)
            Paint(doorX - description.XOffset, doorY - description.YOffset + k, FillColor);
    }
}

void MiniMapRoom::OnDrop() {
    _roomTex = nullptr;
    DroppableObjectBase::OnDrop();
}

MiniMapSharedSource::MiniMapSharedSource(Encounter& encounter) : _hash(encounter.Hash()) {
    // GetDungeonRect() needs a room to start from, so an empty encounter is refused before it is
    // called.
    if (encounter.Rooms().empty()) throw ArgumentError("MiniMapSharedSource/The encounter has no rooms");
    for (const Ref<EncounterRoom>& room : encounter.Rooms()) _rooms.push_back(New<MiniMapRoom>(*room));
    _rect = GetDungeonRect();
    // One texel stands for one cell of the enclosing rectangle.
    _maskTexture = New<RenderTexture>(_rect.Width, _rect.Height, TextureFilter::Point);

    const Ref<Texture> stamp = Assets::Load<Texture>(StampTexture);
    _clearMat = New<Material>(Shader::Find("Custom/TextureClear"));
    _copyMat = New<Material>(Shader::Find("Custom/TextureAreaCopy"));
    // The stamp's size as a share of the mask: a stamp 32 texels wide on a level 128 cells wide
    // gives 0.25, so it covers the same number of cells in a level of any size.
    _scaleX = static_cast<float>(stamp->Width()) / static_cast<float>(_rect.Width);
    _scaleY = static_cast<float>(stamp->Height()) / static_cast<float>(_rect.Height);
    _copyMat->SetTexture(CopyTexKey, stamp);

    if (const std::optional<std::string> bytes = SaveDataService::LoadMask(std::to_string(_hash))) {
        try {
            const auto stored = New<Texture>(Bitmap::DecodePng(*bytes));
            stored->SetFilter(TextureFilter::Point);
            Blit(*stored, *_maskTexture);
            // Leaves before the clearing below, which would wipe the fog just restored.
            return;
        } catch (const Error& error) {
            // A mask that cannot be read is as good as none: the map starts hidden again.
            Log::Warning("The map's fog of encounter {} cannot be read: {}", _hash, error.what());
        }
    }
    _clearMat->SetColor(ColorKey, Color::Clear());
    Blit(nullptr, *_maskTexture, *_clearMat);
}

GridRect MiniMapSharedSource::EnclosingRect(const std::vector<Ref<MiniMapRoom>>& rooms) {
    // The list must not be empty, as the first room supplies the starting rectangle.
    GridRect rect = RectOf(rooms.front()->Room());
    for (size_t i = 1; i < rooms.size(); ++i) {
        const GridRect room = RectOf(rooms[i]->Room());
        if (room.X < rect.X) {
            // Moving the left edge widens the rectangle by the same amount, so the right edge
            // stays put: X 0 and width 10 joined by a room at X -3 become X -3 and width 13. The
            // upper edge works alike.
            rect.Width += rect.X - room.X;
            rect.X = room.X;
        }
        if (room.Y < rect.Y) {
            rect.Height += rect.Y - room.Y;
            rect.Y = room.Y;
        }
        if (room.X + room.Width > rect.X + rect.Width) rect.Width = room.X + room.Width - rect.X;
        if (room.Y + room.Height > rect.Y + rect.Height) rect.Height = room.Y + room.Height - rect.Y;
    }
    return rect;
}

// Maps a level position to the 0 to 1 range of the mask. Level y grows upwards while grid rows
// grow downwards, hence y and the rectangle's Y are added. For X 10, Y 5, width 40 and height 20,
// the point 20, -15 gives u 0.25 and v (20 - 15 + 5) / 20 = 0.5.
Vector2 MiniMapSharedSource::MaskPoint(float x, float y) const {
    const auto width = static_cast<float>(_rect.Width);
    const auto height = static_cast<float>(_rect.Height);
    const float u = (x - static_cast<float>(_rect.X)) / width;
    float v = (height + y + static_cast<float>(_rect.Y)) / height;
    if (Upward()) v = 1 - v;
    return {u, v};
}

void MiniMapSharedSource::DrawMask(float x, float y) {
    const Vector2 point = MaskPoint(x, y);
    _copyMat->SetVector(AreaParamsKey, {_scaleX, _scaleY, point.x, point.y});
    // There is no source texture: the stamp reaches the shader through the material, where the
    // constructor set it.
    Blit(nullptr, *_maskTexture, *_copyMat);
}

void MiniMapSharedSource::Save(bool async) {
    SaveTextureToFile(*_maskTexture, _hash, async);
}

void MiniMapSharedSource::SaveTextureToFile(Texture& source, int hash, bool,
                                            const std::function<void(bool)>& done) {
    // The mask is a few hundred texels, so reading it back at once costs less than a frame's wait would.
    bool read = false;
    try {
        const Bitmap picture = source.Read();
        // An empty picture is not written, so a mask saved earlier is left alone.
        read = !picture.IsEmpty();
        if (read) SaveDataService::CreateMask(std::to_string(hash), picture.EncodePng());
    } catch (const Error& error) {
        Log::Warning("The map's fog of encounter {} was not saved: {}", hash, error.what());
        // The flag may already be true when encoding or writing throws, so it is reset before done
        // is told the result.
        read = false;
    }
    if (done) done(read);
}

bool MiniMapSharedSource::Upward() {
    // Textures here keep row 0 at the bottom on every platform, as the room grid's rows are counted.
    return false;
}

void MiniMapSharedSource::OnDrop() {
    // The rooms are dropped one by one before the list lets go of them, so each releases its
    // texture now even if something else still holds the room.
    for (const Ref<MiniMapRoom>& room : _rooms) room->Drop();
    _rooms.clear();
    if (_maskTexture) _maskTexture->Release();
    _maskTexture = nullptr;
    _clearMat = nullptr;
    _copyMat = nullptr;
    DroppableObjectBase::OnDrop();
}

} // namespace Saltwake::World
