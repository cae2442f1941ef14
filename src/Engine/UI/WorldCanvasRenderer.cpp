#include "Engine/UI/WorldCanvasRenderer.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"

namespace Saltwake::Engine {

Bounds WorldCanvasRenderer::WorldBounds() const {
    // Children may stick out of a canvas, so it counts as twice its size.
    const Bounds area = UIRect::Of(GetSceneObject()).WorldBounds();
    return Bounds::FromCenter(area.Center(), area.Size() * 2.0f);
}

void WorldCanvasRenderer::Draw(Batcher& batcher) {
    const Canvas* canvas = UIRect::Of(GetSceneObject()).GetCanvas();
    if (canvas && canvas->IsEnabled() && canvas->IsRoot()) UISystem::Instance().DrawInWorld(*canvas, batcher);
}

} // namespace Saltwake::Engine
