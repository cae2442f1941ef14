#include "Engine/Render/RenderList.h"

#include "Base/Prefetch.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <bit>

namespace Saltwake::Engine {
namespace {

/// An integer that orders as the number does, and gives a place even to NaN.
std::int32_t RankOf(float number) {
    const auto bits = std::bit_cast<std::int32_t>(number);
    return bits < 0 ? -(bits & 0x7FFFFFFF) : bits;
}

/// How many entries ahead of the one being read the walks ask for renderers.
constexpr std::size_t LookAhead = 8;

Lighting LightingOf(SortingLayer layer) {
    if (layer == SortingLayer::Sky || layer == SortingLayer::UI) return Lighting::None;
    return layer == SortingLayer::Background ? Lighting::Global : Lighting::Full;
}

} // namespace

RenderList::Key RenderList::KeyOf(const Renderer& renderer) {
    return {(static_cast<std::int64_t>(renderer._sortingLayer) << 32) + renderer._sortingOrder,
            NearnessOf(renderer.GetSceneObject()), renderer._tieBreak};
}

std::int32_t RenderList::NearnessOf(const SceneObject& object) {
    return -RankOf(object.Position().z);
}

RenderList::~RenderList() {
    for (const Entry& entry : _entries) {
        if (!entry.Item) continue;
        entry.Item->_listIndex = -1;
        entry.Item->_nextListed = nullptr;
        SceneObject& object = entry.Item->GetSceneObject();
        object._listedRenderers = nullptr;
        object._drawn = false;
    }
    for (SceneObject* object : SceneObject::_staleDrawn) object->_told = false;
    SceneObject::_staleDrawn.clear();
}

void RenderList::Tell(SceneObject& object) {
    if (object._told) return;
    object._told = true;
    SceneObject::_staleDrawn.push_back(&object);
}

void RenderList::Add(Renderer& renderer) {
    // Where nothing is drawn nothing is sorted either, and the gaps have to be closed here.
    if (_entries.size() == _entries.capacity()) CloseGaps();
    SceneObject& object = renderer.GetSceneObject();
    renderer._listIndex = static_cast<int>(_entries.size());
    _entries.push_back({.Item = &renderer, .Object = &object});
    renderer._nextListed = object._listedRenderers;
    object._listedRenderers = &renderer;
    object._drawn = true;
    Tell(object);
}

void RenderList::Recheck(const Renderer& renderer) {
    const auto index = static_cast<std::size_t>(renderer._listIndex);
    // A renderer that has left keeps its last index, which may be another's by now.
    if (index >= _entries.size() || _entries[index].Item != &renderer) return;
    _entries[index].Unplaced = true;
    Tell(renderer.GetSceneObject());
}

void RenderList::ForgetBounds(const Renderer& renderer) {
    const auto index = static_cast<std::size_t>(renderer._listIndex);
    if (index < _entries.size() && _entries[index].Item == &renderer) _entries[index].Holds = false;
}

void RenderList::Remove(Renderer& renderer) {
    _entries[renderer._listIndex].Item = nullptr;
    ++_gaps;
    renderer._listIndex = -1;
    SceneObject& object = renderer.GetSceneObject();
    Renderer** link = &object._listedRenderers;
    while (*link != &renderer) link = &(*link)->_nextListed;
    *link = renderer._nextListed;
    renderer._nextListed = nullptr;
    if (object._listedRenderers) return;
    object._drawn = false;
    // Nothing else may hold it until the sort comes to it.
    if (object._told) _leftTold.emplace_back(&object);
}

void RenderList::CloseGaps() {
    const auto sortedEnd = _entries.begin() + static_cast<std::ptrdiff_t>(_sorted);
    _sorted -= static_cast<std::size_t>(
        std::count_if(_entries.begin(), sortedEnd, [](const Entry& entry) { return !entry.Item; }));
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Item; });
    _gaps = 0;
    _entries.reserve(_entries.size() * 2);
    for (int index = 0; const Entry& entry : _entries) entry.Item->_listIndex = index++;
}

void RenderList::Look(Entry& entry, std::size_t index) {
    // Whatever moved the object, or turned or scaled it, worked its placement out again.
    const std::uint32_t version = entry.Object->TransformVersion();
    if (version == entry.Version && !entry.Unplaced) return;
    if (version != entry.Version) entry.Holds = false;
    entry.Version = version;
    // Only a renderer's own changes reach the rest of its place, and they leave it unplaced.
    Key place = entry.Place;
    if (entry.Unplaced) place = KeyOf(*entry.Item);
    else place.Nearness = NearnessOf(*entry.Object);
    entry.Unplaced = false;
    if (place == entry.Place) return;
    Entry moved = entry;
    moved.Place = place;
    entry.Item = nullptr;
    ++_gaps;
    _moved.push_back(moved);
    _firstLeft = std::min(_firstLeft, index);
}

void RenderList::Sort() {
    _moved.clear();
    _firstLeft = _entries.size();
    // Only the objects that went stale, or whose renderers were added or changed, can have changed
    // places.
    auto& told = SceneObject::_staleDrawn;
    for (std::size_t at = 0; at < told.size(); ++at) {
        if (at + LookAhead < told.size()) {
            Prefetch(told[at + LookAhead], 64);
            Prefetch(&told[at + LookAhead]->_listedRenderers, sizeof(Renderer*));
        }
        SceneObject& object = *told[at];
        object._told = false;
        for (Renderer* renderer = object._listedRenderers; renderer; renderer = renderer->_nextListed) {
            const auto index = static_cast<std::size_t>(renderer->_listIndex);
            if (_entries[index].Item) Look(_entries[index], index);
        }
    }
    told.clear();
    _leftTold.clear();
    if (_moved.empty()) return;

    std::ranges::sort(_moved, {}, &Entry::Place);
    MergeMoved();
}

void RenderList::MergeMoved() {
    // The gaps that the list keeps before the part written again are closed once they grow many.
    std::size_t from = 0;
    if (_gaps * 16 <= _entries.size()) {
        // The list up to `_sorted` is in order, its gaps where they were: the first moved entry goes
        // after the last of them that does not come after it.
        const auto sortedEnd = _entries.begin() + static_cast<std::ptrdiff_t>(_sorted);
        const auto after =
            std::upper_bound(_entries.begin(), sortedEnd, _moved.front().Place,
                             [](const Key& place, const Entry& entry) { return place < entry.Place; });
        from = std::min(_firstLeft, static_cast<std::size_t>(after - _entries.begin()));
    }
    // It fits in as many as the list holds, so the list keeps the room that `Add` goes by.
    const auto fromAt = _entries.begin() + static_cast<std::ptrdiff_t>(from);
    _merged.reserve(_entries.capacity());
    _merged.assign(fromAt, _entries.end());
    _entries.erase(fromAt, _entries.end());
    auto moved = _moved.begin();
    const auto takeMoved = [&] {
        moved->Item->_listIndex = static_cast<int>(_entries.size());
        _entries.push_back(*moved++);
    };
    for (std::size_t index = 0; index < _merged.size(); ++index) {
        const Entry& kept = _merged[index];
        if (!kept.Item) {
            --_gaps;
            continue;
        }
        // On a tie the one that stayed goes first.
        while (moved != _moved.end() && moved->Place < kept.Place) takeMoved();
        // A renderer's index is its entry's place, so only those that shift are written to.
        if (_entries.size() != from + index) kept.Item->_listIndex = static_cast<int>(_entries.size());
        _entries.push_back(kept);
    }
    while (moved != _moved.end()) takeMoved();
    _sorted = _entries.size();
}

void RenderList::Draw(Batcher& batcher, std::uint32_t layerMask) {
    const Bounds& view = batcher.View();
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        if (index + LookAhead < _entries.size()) {
            const Entry& ahead = _entries[index + LookAhead];
            // The object's layer and placement are read first, then the renderer, unless the bounds that
            // its entry keeps lie out of view: most likely it has stood still, and is not reached for.
            Prefetch(ahead.Object, 64);
            if (!ahead.Holds || ahead.Seen.Overlaps(view)) Prefetch(ahead.Item, 3 * 64);
        }
        Entry& entry = _entries[index];
        Renderer* renderer = entry.Item;
        if (!renderer || (layerMask >> entry.Object->Layer() & 1) == 0) continue;
        // The bounds are kept for the version that the sort took: what moved since is worked out afresh.
        Bounds bounds;
        if (entry.Holds && entry.Object->TransformVersion() == entry.Version) {
            bounds = entry.Seen;
        } else {
            bounds = renderer->WorldBounds();
            if (renderer->_keepsBounds && entry.Object->TransformVersion() == entry.Version) {
                entry.Seen = bounds;
                entry.Holds = true;
            }
        }
        if (!bounds.Overlaps(view)) continue;
        batcher.SetLighting(LightingOf(renderer->_sortingLayer));
        batcher.SetMasking(renderer->_masking);
        renderer->Draw(batcher);
    }
}

} // namespace Saltwake::Engine
