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
            -RankOf(renderer.GetSceneObject().Position().z), renderer._tieBreak};
}

void RenderList::Add(Renderer& renderer) {
    // Where nothing is drawn nothing is sorted either, and the gaps have to be closed here.
    if (_entries.size() == _entries.capacity()) CloseGaps();
    renderer._listIndex = static_cast<int>(_entries.size());
    _entries.push_back({.Item = &renderer});
}

void RenderList::Remove(Renderer& renderer) {
    _entries[renderer._listIndex].Item = nullptr;
}

void RenderList::CloseGaps() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Item; });
    _entries.reserve(_entries.size() * 2);
    for (int index = 0; const Entry& entry : _entries) entry.Item->_listIndex = index++;
}

void RenderList::Sort() {
    _moved.clear();
    // The renderers, and then their objects, are asked for some way ahead of the one being read.
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        if (index + 2 * LookAhead < _entries.size()) Prefetch(_entries[index + 2 * LookAhead].Item, 2 * 64);
        if (index + LookAhead < _entries.size() && _entries[index + LookAhead].Item)
            Prefetch(&_entries[index + LookAhead].Item->GetSceneObject(), 64);
        Entry& entry = _entries[index];
        if (!entry.Item) continue;
        if (const Key place = KeyOf(*entry.Item); place != entry.Place) {
            _moved.push_back({place, std::exchange(entry.Item, nullptr)});
        }
    }
    if (_moved.empty()) return;

    std::erase_if(_entries, [](const Entry& entry) { return !entry.Item; });
    std::ranges::sort(_moved, {}, &Entry::Place);
    const auto firstMoved = _entries.insert(_entries.end(), _moved.begin(), _moved.end());
    std::ranges::inplace_merge(_entries, firstMoved, {}, &Entry::Place);
    CloseGaps();
}

void RenderList::Draw(Batcher& batcher, std::uint32_t layerMask) const {
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        if (index + LookAhead < _entries.size()) Prefetch(_entries[index + LookAhead].Item, 3 * 64);
        const Entry& entry = _entries[index];
        Renderer* renderer = entry.Item;
        if (!renderer || (layerMask >> renderer->GetSceneObject().Layer() & 1) == 0) continue;
        if (!renderer->WorldBounds().Overlaps(batcher.View())) continue;
        batcher.SetLighting(LightingOf(renderer->_sortingLayer));
        batcher.SetMasking(renderer->_masking);
        renderer->Draw(batcher);
    }
}

} // namespace Saltwake::Engine
