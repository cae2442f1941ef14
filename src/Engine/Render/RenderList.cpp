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
    _seen.emplace_back();
}

void RenderList::Recheck(const Renderer& renderer) {
    const auto index = static_cast<std::size_t>(renderer._listIndex);
    // A renderer that has left keeps its last index, which may be another's by now.
    if (index < _entries.size() && _entries[index].Item == &renderer) _entries[index].Unplaced = true;
}

void RenderList::ForgetBounds(const Renderer& renderer) {
    const auto index = static_cast<std::size_t>(renderer._listIndex);
    if (index < _entries.size() && _entries[index].Item == &renderer) _seen[index].Holds = false;
}

void RenderList::Remove(Renderer& renderer) {
    _entries[renderer._listIndex].Item = nullptr;
    _seen[renderer._listIndex].Holds = false;
    renderer._listIndex = -1;
}

void RenderList::CloseGaps() {
    std::size_t kept = 0;
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        if (!_entries[index].Item) continue;
        _entries[kept] = _entries[index];
        _seen[kept] = _seen[index];
        _entries[kept].Item->_listIndex = static_cast<int>(kept);
        ++kept;
    }
    _entries.resize(kept);
    _seen.resize(kept);
    _entries.reserve(kept * 2);
    _seen.reserve(kept * 2);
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
    _mergedSeen.clear();
    _mergedSeen.reserve(_entries.capacity());
    auto moved = _moved.begin();
    // What moved has most likely changed its bounds as well: they are worked out afresh.
    const auto takeMoved = [&] {
        moved->Item->_listIndex = static_cast<int>(_merged.size());
        _merged.push_back(*moved++);
        _mergedSeen.emplace_back();
    };
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        const Entry& kept = _entries[index];
        if (!kept.Item) continue;
        // On a tie the one that stayed goes first.
        while (moved != _moved.end() && moved->Place < kept.Place) takeMoved();
        // A renderer's index is its entry's place, so only those that shift are written to.
        if (_merged.size() != index) kept.Item->_listIndex = static_cast<int>(_merged.size());
        _merged.push_back(kept);
        _mergedSeen.push_back(_seen[index]);
    }
    while (moved != _moved.end()) takeMoved();
    std::swap(_entries, _merged);
    std::swap(_seen, _mergedSeen);
}

void RenderList::Draw(Batcher& batcher, std::uint32_t layerMask) const {
    const Bounds& view = batcher.View();
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        if (const std::size_t next = index + LookAhead; next < _entries.size()) {
            const Entry& ahead = _entries[next];
            const Seen& aheadSeen = _seen[next];
            // The object's layer and placement are read first, then the renderer, unless its kept bounds
            // lie out of view: most likely it stood still, and is not reached for.
            Prefetch(ahead.Object, 64);
            if (!aheadSeen.Holds || aheadSeen.Area.Overlaps(view)) Prefetch(ahead.Item, 3 * 64);
        }
        const Entry& entry = _entries[index];
        Renderer* renderer = entry.Item;
        if (!renderer || (layerMask >> entry.Object->Layer() & 1) == 0) continue;
        Seen& seen = _seen[index];
        if (const std::uint32_t version = entry.Object->TransformVersion();
            !seen.Holds || seen.Version != version) {
            seen.Area = renderer->WorldBounds();
            seen.Version = version;
            seen.Holds = renderer->_keepsBounds;
        }
        if (!seen.Area.Overlaps(view)) continue;
        batcher.SetLighting(LightingOf(renderer->_sortingLayer));
        batcher.SetMasking(renderer->_masking);
        renderer->Draw(batcher);
    }
}

} // namespace Saltwake::Engine
