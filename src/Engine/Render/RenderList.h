#pragma once

#include "Base/Math.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace Saltwake::Engine {

class Batcher;
class Renderer;
class SceneObject;

/// The enabled renderers in drawing order. The order lasts from frame to frame, so a frame in
/// which nothing changed places sorts nothing. A renderer's place is looked at again only when its
/// object's placement has been worked out anew or its layer, order or tie break has changed, so
/// the sort reads the objects that stood still, and none of their renderers. The bounds of a renderer
/// that keeps them (`Renderer::KeepBounds`) are kept in its entry as well, so that a camera culls those
/// that stood still without reaching for them.
class RenderList {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// The renderer's layer, order or tie break has changed.
    void Recheck(const Renderer& renderer);
    /// What the renderer's bounds are worked out from, its placement aside, has changed.
    void ForgetBounds(const Renderer& renderer);

    void Sort();
    /// Draws those that lie in the batcher's view and on one of the object layers.
    void Draw(Batcher& batcher, std::uint32_t layerMask);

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
        /// The renderer's object, and the version of its placement that `Place` was taken from.
        const SceneObject* Object = nullptr;
        /// The renderer's bounds for that version, while `Holds`.
        Bounds Seen;
        std::uint32_t Version = 0;
        /// Its place is to be taken again whatever the version.
        bool Unplaced = true;
        bool Holds = false;
    };

    static Key KeyOf(const Renderer& renderer);
    static std::int32_t NearnessOf(const SceneObject& object);
    void CloseGaps();
    /// Puts the sorted `_moved` back among the entries that kept their order, closing the gaps.
    void MergeMoved();

    std::vector<Entry> _entries;
    std::vector<Entry> _moved;
    /// Where `MergeMoved` writes the list, kept so that merging allocates nothing.
    std::vector<Entry> _merged;
};

} // namespace Saltwake::Engine
