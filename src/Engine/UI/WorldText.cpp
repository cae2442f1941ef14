/*
 * Draws a caption in world space by laying it out in a box of design pixels and mapping that box
 * through the object's transform. The bounds and the drawing share one box-to-world transform, so
 * both follow the same scale and mirroring. Drawing first works out how large the text appears on
 * screen, then asks the block for quads of a matching density.
 */
#include "Engine/UI/WorldText.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Canvas.h"

namespace Saltwake::Engine {

Transform WorldText::BoxToWorld() const {
    // With the defaults, a box of 256 by 64 at 64 pixels per unit covers 4 by 1 units before the
    // object's own scale.
    const float unit = 1 / _pixelsPerUnit;
    const Transform& world = GetSceneObject().WorldTransform();
    // The text of a character that faces left still reads from left to right.
    return world * Transform{{world.IsMirrored() ? -unit : unit, 0}, {0, unit}};
}

Bounds WorldText::WorldBounds() const {
    return BoundsOf(BoxToWorld(), Bounds::FromCenter({}, _box));
}

void WorldText::Draw(Batcher& batcher) {
    // The quads are placed from a corner of the box, not its centre: (-128, 32) for the default
    // box.
    const Transform transform = BoxToWorld() * Transform{.Origin = {-_box.x / 2, _box.y / 2, 0}};
    const float screenHeight = Screen::Size().y;
    const float density = glm::length(transform.AxisY) * screenHeight / batcher.View().Height();
    // Written as a negation so that NaN, as from a zero scale over a zero view height, is turned
    // away along with zero.
    if (!(density > 0)) return;

    TextBlock& block = _caption.Block();
    block.SetBox(_box);
    const float resting = screenHeight / CanvasScaler::DesignResolution.y;
    batcher.SetLighting(Lighting::None);
    for (const TextQuad& quad : block.Quads(TextBlock::SteppedDensity(resting, density))) {
        batcher.SetState(quad.Page, Look());
        batcher.AddQuad(transform, quad.Area, quad.Uv, Pixel::Premultiplied(quad.ColorFor(GetColor())));
    }
}

void WorldText::Describe(Fields& fields) {
    _caption.Describe(fields);
    fields.Optional("Box", _box);
    fields.Optional("PixelsPerUnit", _pixelsPerUnit);
    Renderer::Describe(fields);
}

void WorldText::OnAttach() {
    _caption.EditLook() = Theme::Current().GetText("World");
}

} // namespace Saltwake::Engine
