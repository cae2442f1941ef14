#pragma once

#include "Engine/Render/Renderer.h"

namespace Saltwake::Engine {

/// Shows the world canvas on its object to the cameras. The canvas adds it; a template names it
/// only to set its "Layer" and "Order".
class WorldCanvasRenderer final : public Renderer {
public:
    WorldCanvasRenderer() { SetSortingLayer(SortingLayer::UI); }

    Bounds WorldBounds() const override;
    void Draw(Batcher& batcher) override;
};

} // namespace Saltwake::Engine
