/*
 * Hands the objects below two limits as they are entered: a clip area, which is the rectangle less
 * its inset, and, when there is a material, this mask as the one that cuts them by alpha. A sprite
 * and an image can both supply the shape, and both end in the same material.
 */
#include "Engine/UI/Mask.h"

#include "Engine/Render/Batcher.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/Theme.h"
#include "Engine/UI/UIContext.h"

namespace Saltwake::Engine {

Mask::Mask() = default;
Mask::~Mask() = default;

void Mask::SetShape(Ref<Sprite> sprite) {
    MarkChanged();
    _sprite = std::move(sprite);
    if (_sprite) UseShape(&_sprite->GetTexture(), _sprite->Uv());
    else UseShape(nullptr, {});
}

void Mask::UseShape(Texture* texture, const Bounds& uv) {
    if (!texture) {
        _material = nullptr;
        return;
    }
    // Made once and kept from shape to shape, so only its texture and area change.
    if (!_material) _material = Material::Create("Engine/MaskedUI");
    _material->SetTexture("_Shape", texture);
    _material->SetVector("_ShapeArea", {uv.min, uv.Size()});
}

bool Mask::IsSteady() const {
    return !_shapeImage || _shapeImage->GetSceneObject().IsWithin(GetSceneObject());
}

void Mask::EnterChildren(UIContext& context) {
    context.ClipTo(BoundsOf(GetSceneObject().WorldTransform(), _inset.Shrink(GetRect().Area())));
    // Asked again on every entry, as the image may show another texture by now; this replaces the
    // sprite's shape.
    if (_shapeImage) UseShape(_shapeImage->GetTexture(), {{0, 0}, {1, 1}});
    if (_material) context.AlphaMask = this;
}

void Mask::Describe(Fields& fields) {
    Theme::DescribeSprite(fields, "Shape", _sprite);
    fields.Optional("ShapeImage", _shapeImage);
    fields.Optional("Inset", _inset);
}

void Mask::OnLoaded() {
    SetShape(_sprite);
}

} // namespace Saltwake::Engine
