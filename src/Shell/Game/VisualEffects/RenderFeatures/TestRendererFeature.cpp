/*
 * Runs the picture through a tinting material into a texture of the same size and copies it back;
 * switched off, it lets go of the texture but keeps the material.
 */
#include "Shell/Game/VisualEffects/RenderFeatures/TestRendererFeature.h"

#include "Engine/Render/Blit.h"

namespace Saltwake::Game {

bool TestRendererFeature::IsWanted(const Camera&) {
    if (!Enabled) _tinted = nullptr;
    return Enabled;
}

void TestRendererFeature::Execute(const Camera&, RenderTexture& picture) {
    if (!_material) _material = Material::Create("Custom/BlitCopy");
    _material->SetColor("_Color", Tint);
    RenderTexture::Fit(_tinted, picture.Width(), picture.Height());
    Blit(&picture, *_tinted, *_material);
    Blit(*_tinted, picture);
}

} // namespace Saltwake::Game
