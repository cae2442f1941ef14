#pragma once

#include "Base/Math.h"
#include "Base/Object.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace Saltwake::Engine {

class Batcher;
class Renderer;
class SceneObject;

/// The enabled renderers in drawing order. The order lasts from frame to frame, so a frame in
/// which nothing changed places sorts nothing. A renderer's place is looked at again only when its
/// object has gone stale since the last sort, or its layer, order or tie break has changed: the
/// objects tell the list as they go stale, so the sort reads neither the objects that stood still nor
/// their entries. The bounds of a renderer that keeps them (`Renderer::KeepBounds`) are kept in its
/// entry as well, so that a camera culls those that stood still without reaching for them.
class RenderList {
public:
    RenderList() = default;
    RenderList(const RenderList&) = delete;
    RenderList& operator=(const RenderList&) = delete;
    /// The renderers still held count as out of the list.
    ~RenderList();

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
    static void Tell(SceneObject& object);
    /// Takes the entry's place again, moving it to `_moved` if the place changed.
    void Look(Entry& entry, std::size_t index);
    /// Puts the sorted `_moved` back among the entries that kept their order, from the first index
    /// that changes on, closing the gaps there.
    void MergeMoved();

    /// Gaps included, in order up to `_sorted`; those added since lie after it.
    std::vector<Entry> _entries;
    std::size_t _sorted = 0;
    /// How many of the entries are gaps.
    std::size_t _gaps = 0;
    /// The lowest index that a moved entry left in this sort.
    std::size_t _firstLeft = 0;
    std::vector<Entry> _moved;
    /// The objects that left the list while they were to be looked at, held until the sort has.
    std::vector<Ref<SceneObject>> _leftTold;
    /// Where `MergeMoved` keeps the part of the list that it writes again, so that merging allocates nothing.
    std::vector<Entry> _merged;
};

} // namespace Saltwake::Engine
