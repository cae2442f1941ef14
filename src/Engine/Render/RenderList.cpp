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

void RenderList::Add(Renderer& renderer) {
    // Where nothing is drawn nothing is sorted either, and the gaps have to be closed here.
    if (_entries.size() == _entries.capacity()) CloseGaps();
    renderer._listIndex = static_cast<int>(_entries.size());
    _entries.push_back({.Item = &renderer, .Object = &renderer.GetSceneObject()});
}

void RenderList::Recheck(const Renderer& renderer) {
    const auto index = static_cast<std::size_t>(renderer._listIndex);
    // A renderer that has left keeps its last index, which may be another's by now.
    if (index < _entries.size() && _entries[index].Item == &renderer) _entries[index].Unplaced = true;
}

void RenderList::ForgetBounds(const Renderer& renderer) {
    const auto index = static_cast<std::size_t>(renderer._listIndex);
    if (index < _entries.size() && _entries[index].Item == &renderer) _entries[index].Holds = false;
}

void RenderList::Remove(Renderer& renderer) {
    _entries[renderer._listIndex].Item = nullptr;
    renderer._listIndex = -1;
}

void RenderList::CloseGaps() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Item; });
    _entries.reserve(_entries.size() * 2);
    for (int index = 0; const Entry& entry : _entries) entry.Item->_listIndex = index++;
}

void RenderList::Sort() {
    _moved.clear();
    // The objects are asked for some way ahead of the one being read.
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        if (index + LookAhead < _entries.size()) Prefetch(_entries[index + LookAhead].Object, 64);
        Entry& entry = _entries[index];
        if (!entry.Item) continue;
        // Whatever moved the object, or turned or scaled it, worked its placement out again.
        const std::uint32_t version = entry.Object->TransformVersion();
        if (version == entry.Version && !entry.Unplaced) continue;
        if (version != entry.Version) entry.Holds = false;
        entry.Version = version;
        // Only a renderer's own changes reach the rest of its place, and they leave it unplaced: an entry
        // whose object alone moved need not reach for the renderer.
        Key place = entry.Place;
        if (entry.Unplaced) place = KeyOf(*entry.Item);
        else place.Nearness = NearnessOf(*entry.Object);
        entry.Unplaced = false;
        if (place != entry.Place) {
            Entry moved = entry;
            moved.Place = place;
            entry.Item = nullptr;
            _moved.push_back(moved);
        }
    }
    if (_moved.empty()) return;

    std::ranges::sort(_moved, {}, &Entry::Place);
    MergeMoved();
}

void RenderList::MergeMoved() {
    // They fit in as many as the list holds, so the list keeps the room that `Add` goes by.
    _merged.clear();
    _merged.reserve(_entries.capacity());
    auto moved = _moved.begin();
    const auto takeMoved = [&] {
        moved->Item->_listIndex = static_cast<int>(_merged.size());
        _merged.push_back(*moved++);
    };
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        const Entry& kept = _entries[index];
        if (!kept.Item) continue;
        // On a tie the one that stayed goes first.
        while (moved != _moved.end() && moved->Place < kept.Place) takeMoved();
        // A renderer's index is its entry's place, so only those that shift are written to.
        if (_merged.size() != index) kept.Item->_listIndex = static_cast<int>(_merged.size());
        _merged.push_back(kept);
    }
    while (moved != _moved.end()) takeMoved();
    std::swap(_entries, _merged);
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
