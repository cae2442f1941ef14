/*
 * Draws a sprite's shape as a mask. An enabled mask stands in the stage's Masks, and Draw adds one
 * quad for it under Masking::Mark, with a material that carries the cutoff.
 */
#include "Engine/Render/SpriteMask.h"

#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Engine {

SpriteMask::SpriteMask() = default;
SpriteMask::~SpriteMask() = default;

void SpriteMask::SetSprite(Ref<Sprite> sprite) {
    _sprite = std::move(sprite);
}

void SpriteMask::Draw(Batcher& batcher) {
    const Transform& transform = GetSceneObject().WorldTransform();
    if (!_sprite || !BoundsOf(transform, _sprite->LocalBounds()).Overlaps(batcher.View())) return;
    // Made at the first draw in view and then kept, while the cutoff is set anew so that a changed
    // field counts.
    if (!_material) _material = Material::Create("Engine/Stencil");
    _material->SetFloat("_Cutoff", _cutoff);
    batcher.SetMasking(Masking::Mark);
    batcher.SetState(&_sprite->GetTexture(), _material);
    batcher.AddQuad(transform, _sprite->LocalBounds(), _sprite->Uv(), Pixel::From(Color::White()));
}

void SpriteMask::Describe(Fields& fields) {
    fields.Optional("Sprite", _sprite);
    fields.Optional("Cutoff", _cutoff);
}

void SpriteMask::OnEnable() {
    Graphics::Instance().GetStage().Masks.push_back(this);
}

void SpriteMask::OnDisable() {
    // The list holds bare pointers, so a mask must leave it before it is destroyed.
    std::erase(Graphics::Instance().GetStage().Masks, this);
}

} // namespace Saltwake::Engine
