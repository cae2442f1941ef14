#pragma once

#include "Engine/Render/Batcher.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SortingLayer.h"
#include "Engine/Scene/Component.h"

#include <utility>

namespace Saltwake::Engine {

/// A component that cameras draw while it is enabled. Renderers are drawn by sorting layer, then
/// by order, then from large z to small, then in the order in which they were made.
class Renderer : public Component {
public:
    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) {
        if (std::exchange(_sortingLayer, layer) != layer) PlaceChanged();
    }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) {
        if (std::exchange(_sortingOrder, order) != order) PlaceChanged();
    }
    void SetMasking(Masking masking) { _masking = masking; }

    /// The material in use, which other renderers may share.
    Ref<Material> SharedMaterial() const;
    /// Empty means the standard one.
    void SetSharedMaterial(Ref<Material> material);
    /// Replaces the shared material with a private copy the first time.
    Material& OwnMaterial();

    /// Cameras skip a renderer whose bounds they do not see.
    virtual Bounds WorldBounds() const = 0;
    /// Adds quads in world space. Lighting and masking are already set.
    virtual void Draw(Batcher& batcher) = 0;

    /// Declares "Layer", "Order", "Material" and "Mask".
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    /// Counts as made now, and takes its shared material back.
    void OnReuse() override;
    /// A clip may move the renderer to another layer or order; the list has to hear of that.
    void OnFieldChanged(const void* field) final;

protected:
    Renderer();

    /// For `Batcher::SetState`. A material is whole before a renderer can hold it.
    Material* Look() const { return _material.Value.Held(); }
    /// Draws after its equals. Without this the trails and bodies of a hundred projectiles would
    /// alternate, each in a draw call of its own.
    void LoseTies();
    /// A `FieldBinding` wrote one of the fields, the sorting ones included.
    virtual void OnDrawnFieldChanged(const void*) {}
    /// Whether the cameras look at it: one that is sure to draw nothing for a while may leave their
    /// list, so that they need not reach for it every frame, and join again in the place it had.
    /// Enabling and disabling it sets this too.
    void SetListed(bool listed);
    /// Its bounds change only with its object's placement and where it calls `BoundsChanged`, so that
    /// the cameras' list may keep them. For a constructor.
    void KeepBounds() { _keepsBounds = true; }
    /// What its bounds are worked out from, its placement aside, has changed.
    void BoundsChanged() const;

private:
    friend class RenderList;

    /// Its layer, order or tie break has changed: the list looks at it again in its next sort.
    void PlaceChanged() const;

    MaterialField _material;
    std::uint32_t _tieBreak;
    int _listIndex = -1;
    /// The next of its object's renderers that the list holds.
    Renderer* _nextListed = nullptr;
    int _sortingOrder = 0;
    SortingLayer _sortingLayer = SortingLayer::Default;
    Masking _masking = Masking::None;
    bool _ownsMaterial = false;
    bool _keepsBounds = false;
};

} // namespace Saltwake::Engine
