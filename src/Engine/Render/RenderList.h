#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace Saltwake::Engine {

class Batcher;
class Renderer;

/// The enabled renderers in drawing order. The order lasts from frame to frame, so a frame in
/// which nothing changed places sorts nothing.
class RenderList {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    void Sort();
    /// Draws those that lie in the batcher's view and on one of the object layers.
    void Draw(Batcher& batcher, std::uint32_t layerMask) const;

private:
    struct Key {
        /// No renderer has the initial value, so a new entry counts as moved.
        std::int64_t LayerAndOrder = INT64_MIN;
        std::int32_t Nearness = 0;
        std::uint32_t TieBreak = 0;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        Key Place;
        /// Null once removed.
        Renderer* Item = nullptr;
    };

    static Key KeyOf(const Renderer& renderer);
    void CloseGaps();

    std::vector<Entry> _entries;
    std::vector<Entry> _moved;
};

} // namespace Saltwake::Engine
