/*
 * Copies the fields of each kind of driver into the properties of its shader, and declares the
 * same fields by name so that data can set them. The base class decides when the copying happens:
 * once at the start, then in each late update while the runtime flag is on. A field changed at
 * another time shows only after the next such write. The derived kinds here write the shared
 * recolouring properties first and then their own. A new field therefore needs a line in both
 * methods of its class.
 */
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"

#include "Engine/Render/Material.h"
#include "Engine/Scene/Fields.h"

namespace Saltwake::Game {

void RecoloringMaterialComponent::ApplyRuntime() {
    Material& material = GetMaterial();
    material.SetFloat("_HUE", Hue);
    material.SetFloat("_Saturation", Saturation);
    // This is the number that SetValue changes, so a blink on any recolouring driver reaches the
    // shader here.
    material.SetFloat("_Value", _value);
}

void RecoloringMaterialComponent::Describe(Fields& fields) {
    fields.Optional("HUE", Hue);
    fields.Optional("saturation", Saturation);
    fields.Optional("value", _value);
    // Adds the "runtime" flag, without which a clip could animate the fields above but not have
    // them written each frame.
    MaterialInstanceComponent::Describe(fields);
}

void HSVMaterialComponent::ApplyRuntime() {
    // Overriding replaces the base's write, so without this call the hue, saturation and value
    // would stay at whatever the material holds.
    RecoloringMaterialComponent::ApplyRuntime();
    GetMaterial().SetVector("_UVOffset", UvOffset);
}

void HSVMaterialComponent::Describe(Fields& fields) {
    RecoloringMaterialComponent::Describe(fields);
    fields.Optional("uvOffset", UvOffset);
}

void CharacterLitMaterialComponent::ApplyRuntime() {
    RecoloringMaterialComponent::ApplyRuntime();
    Material& material = GetMaterial();
    material.SetFloat("_NormalPower", NormalPower);
    material.SetFloat("_ShadingLevels", ShadingLevels);
    material.SetFloat("_NoiseScale", NoiseScale);
    material.SetFloat("_Fade", Fade);
    material.SetColor("_DissolveColor", DissolveColor);
    material.SetColor("_EmissionColor", EmissionColor);
    material.SetVector("_ESVector", EsVector);
    material.SetFloat("_EmissionStrength", EmissionStrength);
    // None shows the shader's black, and lets it leave the map out.
    if (!Emission) material.SetTexture("_EmissionMap", nullptr);
}

void CharacterLitMaterialComponent::Describe(Fields& fields) {
    RecoloringMaterialComponent::Describe(fields);
    fields.Optional("normalPower", NormalPower);
    fields.Optional("shadingLevels", ShadingLevels);
    fields.Optional("noiseScale", NoiseScale);
    fields.Optional("fade", Fade);
    fields.Optional("dissolveColor", DissolveColor);
    fields.Optional("emissionColor", EmissionColor);
    fields.Optional("esVector", EsVector);
    fields.Optional("emissionStrength", EmissionStrength);
    fields.Optional("emission", Emission);
}

// Takes the material from its owner because a mask is a plain part of a driver, not a component.
// It is written whenever the owner is, and has no runtime flag of its own.
void EffectMask::ApplyTo(Material& material) const {
    material.SetFloat("_VerticalMask", Vertical);
    material.SetFloat("_HorizontalMask", Horizontal);
    material.SetFloat("_MaskOffsetX", OffsetX);
    material.SetFloat("_MaskOffsetY", OffsetY);
}

// Declares straight into the owner's fields, with no level in between, so these four names must
// differ from those that the owner declares.
void EffectMask::Describe(Fields& fields) {
    fields.Optional("verticalMask", Vertical);
    fields.Optional("horizontalMask", Horizontal);
    fields.Optional("maskOffsetX", OffsetX);
    fields.Optional("maskOffsetY", OffsetY);
}

void VertexWindMaterialComponent::ApplyRuntime() {
    RecoloringMaterialComponent::ApplyRuntime();
    Material& material = GetMaterial();
    // The shader property has four parts and the setting two, so the rest are filled with zeros:
    // the default direction arrives as (1, 0, 0, 0).
    material.SetVector("_WindDirection", {WindDirection, 0, 0});
    material.SetFloat("_WindSpeed", WindSpeed);
    material.SetFloat("_WindScale", WindScale);
    material.SetFloat("_WindStrength", WindStrength);
    Mask.ApplyTo(material);
}

void VertexWindMaterialComponent::Describe(Fields& fields) {
    RecoloringMaterialComponent::Describe(fields);
    fields.Optional("windDirection", WindDirection);
    fields.Optional("windSpeed", WindSpeed);
    fields.Optional("windScale", WindScale);
    fields.Optional("windStrength", WindStrength);
    Mask.Describe(fields);
}

void VoronoiMaterialComponent::ApplyRuntime() {
    RecoloringMaterialComponent::ApplyRuntime();
    Material& material = GetMaterial();
    material.SetFloat("_CellDensity", CellDensity);
    material.SetFloat("_Speed", Speed);
    material.SetFloat("_BlendValue", BlendValue);
    // The same four mask properties as for the wind, so a shader used with either driver has to
    // name them alike.
    Mask.ApplyTo(material);
}

void VoronoiMaterialComponent::Describe(Fields& fields) {
    RecoloringMaterialComponent::Describe(fields);
    fields.Optional("cellDensity", CellDensity);
    fields.Optional("speed", Speed);
    fields.Optional("blendValue", BlendValue);
    Mask.Describe(fields);
}

} // namespace Saltwake::Game
