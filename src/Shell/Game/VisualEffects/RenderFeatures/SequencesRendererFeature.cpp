/*
 * Builds light shafts in three shader passes: a half-size mask is drawn from the picture, shafts
 * are drawn from the mask, and both picture and shafts are composited. IsWanted drops the material
 * and textures when idle, and Execute makes them again as needed. The settings are sent on every
 * run, so a change shows in the next one.
 */
#include "Shell/Game/VisualEffects/RenderFeatures/SequencesRendererFeature.h"

#include "Engine/Render/Blit.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"

namespace Saltwake::Game {
namespace {

enum ShaderPass { MaskPass, ShaftsPass, CompositePass };

} // namespace

bool SequencesRendererFeature::IsWanted(const Camera&) {
    if (Enabled && SequenceMainComponent::ShaftsColor() != Vector3(0)) return true;
    _material = nullptr;
    _mask = _shafts = _result = nullptr;
    return false;
}

void SequencesRendererFeature::Execute(const Camera&, RenderTexture& picture) {
    RenderTexture::Fit(_mask, picture.Width() / 2, picture.Height() / 2);
    RenderTexture::Fit(_shafts, picture.Width() / 2, picture.Height() / 2);
    RenderTexture::Fit(_result, picture.Width(), picture.Height());
    SetUpMaterial();
    Blit(&picture, *_mask, *_material, MaskPass);
    Blit(_mask, *_shafts, *_material, ShaftsPass);
    // Bound only now that the shafts are finished, since the composite pass reads them beside the
    // picture.
    _material->SetTexture("_ShaftsTex", _shafts);
    // Drawn into a texture of its own because the picture is being read here; the copy back
    // follows.
    Blit(&picture, *_result, *_material, CompositePass);
    Blit(*_result, picture);
}

void SequencesRendererFeature::SetUpMaterial() {
    if (!_material) _material = Material::Create("Custom/Sequences2D");
    _material->SetFloat("_Pow", Pow);
    _material->SetFloat("_WhiteLevel", WhiteLevel);
    _material->SetInt("_RadialBlurSamples", BlurSamples);
    _material->SetFloat("_RadialBlurRadius", BlurRadius);
    _material->SetFloat("_RadialBlurStrength", BlurStrength);
    _material->SetVector("_LightPosition", {LightPosition, 0});
    _material->SetVector("_LightColor", {SequenceMainComponent::ShaftsColor(), 1});
    // A texture must not be read while it is drawn into.
    _material->SetTexture("_ShaftsTex", nullptr);
}

} // namespace Saltwake::Game
