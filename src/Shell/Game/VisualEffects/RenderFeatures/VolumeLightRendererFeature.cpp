/*
 * Turns the mask of the current VolumeMaskComponent into shafts and lays them over the picture. It
 * owns nothing: settings, material and textures are read afresh from the component in every run.
 * Execute dereferences the component untested, so it relies on IsWanted having returned true just
 * before.
 */
#include "Shell/Game/VisualEffects/RenderFeatures/VolumeLightRendererFeature.h"

#include "Engine/Render/Blit.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Texture.h"
#include "Shell/Game/VisualEffects/RenderFeatures/VolumeMaskComponent.h"

namespace Saltwake::Game {
namespace {

// These are indices of passes in the shader, so the values matter and not the order here: the
// composite is at 3.
enum ShaderPass { LightPass = 0, ShaftsPass = 1, CompositePass = 3 };

} // namespace

bool VolumeLightRendererFeature::IsWanted(const Camera&) {
    const VolumeMaskComponent* sun = VolumeMaskComponent::Instance();
    return sun && sun->HasTextures();
}

void VolumeLightRendererFeature::Execute(const Camera&, RenderTexture& picture) {
    const VolumeMaskComponent& sun = *VolumeMaskComponent::Instance();
    const VolumeLightTextures& textures = sun.Textures();
    Material& material = sun.GetMaterial();
    material.SetColor("_LightColor", sun.LightColor);
    material.SetInt("_RadialBlurSamples", sun.RadialBlurSamples);
    material.SetFloat("_RadialBlurRadius", sun.RadialBlurRadius);
    material.SetFloat("_RadialBlurStrength", sun.RadialBlurStrength);
    material.SetVector("_LightPosition", {sun.LightPosition(), 0});
    material.SetTexture("_LightMaskTex", textures.LightMaskTex);
    // A texture must not be read while it is drawn into.
    material.SetTexture("_LightTex", nullptr);
    material.SetTexture("_ShaftsTex", nullptr);

    Blit(&picture, *textures.LightTex, material, LightPass);
    Blit(textures.LightTex, *textures.ShaftsTex, material, ShaftsPass);
    material.SetTexture("_LightTex", textures.LightTex);
    material.SetTexture("_ShaftsTex", textures.ShaftsTex);
    // The picture is copied out first, as the composite reads the copy while it draws into the
    // picture itself.
    Blit(picture, *textures.ResultTex);
    Blit(textures.ResultTex, picture, material, CompositePass);
}

} // namespace Saltwake::Game
