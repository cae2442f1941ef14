#pragma once

#include "Base/Color.h"
#include "Base/Math.h"
#include "Engine/Assets/Assets.h"

#include <array>

namespace Saltwake::Engine {

class Fields;
class Sprite;

/// What a cell of a tile layer holds: sprites, and rules that choose among them by the neighbours.
class Tile final : public Asset {
public:
    /// Counter-clockwise from the right. A set of neighbours has one bit for each, in this order.
    static constexpr std::array<Vector2Int, 8> Neighbours{
        {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

    /// How one cell is drawn: mirrored first, then turned counter-clockwise.
    struct Face {
        const Sprite* Picture = nullptr;
        std::uint8_t QuarterTurns = 0;
        bool Mirrored = false;
    };

    static Ref<Tile> Load(const AssetFile& file);

    explicit Tile(Ref<Sprite> sprite = nullptr);
    ~Tile() override;

    /// `alike` is the set of neighbours that hold this same tile. The cell picks among equal
    /// sprites, always the same way.
    Face FaceFor(std::uint8_t alike, Vector2Int cell) const;
    Color GetColor() const { return _color; }

    void Describe(Fields& fields);

private:
    /// Three rows from the top, as in "?.? ### ???": '#' wants this tile, '.' anything else.
    struct Pattern {
        std::uint8_t Alike = 0;
        std::uint8_t Unlike = 0;

        static Pattern FromJson(const Json& json);
    };

    struct Rule {
        Pattern When;
        std::vector<Ref<Sprite>> Sprites;
        /// Also tried, and then drawn, turned by quarters or mirrored left to right.
        bool Turn = false;
        bool Mirror = false;

        void Describe(Fields& fields);
    };

    /// For a cell that no rule matches.
    std::vector<Ref<Sprite>> _sprites;
    std::vector<Rule> _rules;
    Color _color = Color::White();
};

} // namespace Saltwake::Engine
