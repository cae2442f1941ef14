/*
 * Chooses the sprite for a cell, and how it is turned or mirrored, from which of the eight
 * neighbours hold the same tile. Patterns become two bit sets on loading, and FaceFor compares
 * these with the neighbours' set, rule by rule. The choice depends on nothing but the tile and the
 * arguments.
 */
#include "Engine/Render/Tile.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"

#include <bit>

namespace Saltwake::Engine {
namespace {

// Swaps left and right: bit 0 (right) goes to 12 % 8 = 4 (left) and bit 1 to 3, while 2 (up) and 6
// (down) stay.
std::uint8_t MirroredSet(std::uint8_t neighbours) {
    std::uint8_t mirrored = 0;
    for (int bit = 0; bit < 8; ++bit) mirrored |= (neighbours >> bit & 1) << (12 - bit) % 8;
    return mirrored;
}

const Sprite* PickFor(Vector2Int cell, const std::vector<Ref<Sprite>>& sprites) {
    // Without this the remainder below would divide by zero.
    if (sprites.empty()) return nullptr;
    std::uint32_t hash =
        static_cast<std::uint32_t>(cell.x) * 0x9E3779B1 ^ static_cast<std::uint32_t>(cell.y) * 0x85EBCA77;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6D;
    return sprites[(hash >> 16) % sprites.size()];
}

} // namespace

Ref<Tile> Tile::Load(const AssetFile& file) {
    const Ref<Tile> tile = New<Tile>();
    FieldReader(file.Name()).ReadRecord(file.ReadJson(), [&](Fields& fields) { tile->Describe(fields); });
    return tile;
}

Tile::Tile(Ref<Sprite> sprite) {
    if (sprite) _sprites.push_back(std::move(sprite));
}

Tile::~Tile() = default;

Tile::Face Tile::FaceFor(std::uint8_t alike, Vector2Int cell) const {
    for (const Rule& rule : _rules) {
        for (int mirrored = 0; mirrored <= (rule.Mirror ? 1 : 0); ++mirrored) {
            for (std::uint8_t turns = 0; turns < (rule.Turn ? 4 : 1); ++turns) {
                // Undoes the turn before the mirroring, the reverse of drawing. With only the
                // upper neighbour alike (0b100), one turn gives 0b1, which matches a rule that
                // wants the right one.
                const std::uint8_t unturned = std::rotr(alike, turns * 2);
                const std::uint8_t seen = mirrored ? MirroredSet(unturned) : unturned;
                if ((seen & rule.When.Alike) == rule.When.Alike && (seen & rule.When.Unlike) == 0) {
                    return {PickFor(cell, rule.Sprites), turns, mirrored == 1};
                }
            }
        }
    }
    return {PickFor(cell, _sprites)};
}

void Tile::Describe(Fields& fields) {
    fields.Optional("Sprites", _sprites);
    fields.Optional("Rules", _rules);
    fields.Optional("Color", _color);
}

void Tile::Rule::Describe(Fields& fields) {
    fields.Required("When", When);
    fields.Required("Sprites", Sprites);
    fields.Optional("Turn", Turn);
    fields.Optional("Mirror", Mirror);
}

Tile::Pattern Tile::Pattern::FromJson(const Json& json) {
    std::string cells = json.AsString();
    std::erase(cells, ' ');
    if (cells.size() != 9 || cells.find_first_not_of("#.?") != std::string::npos) {
        throw FormatError("A pattern is three rows of three of '#', '.' and '?'");
    }
    Pattern pattern;
    for (int bit = 0; const Vector2Int& offset : Neighbours) {
        const char wanted = cells[(1 - offset.y) * 3 + offset.x + 1];
        if (wanted != '?') (wanted == '#' ? pattern.Alike : pattern.Unlike) |= 1 << bit;
        ++bit;
    }
    return pattern;
}

} // namespace Saltwake::Engine
