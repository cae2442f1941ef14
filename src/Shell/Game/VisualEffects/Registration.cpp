/*
 * Registers the visual effect components, each under a string equal to its class name. One call
 * covers materials, outline, light, particles, water and masks, so a new component of these kinds
 * needs its header included and a line added here. Tweens such as the outline's are not components
 * and are made directly in code, so they have no entry.
 */
#include "Shell/Game/VisualEffects/Registration.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Shell/Game/VisualEffects/CharacterUiAnimation.h"
#include "Shell/Game/VisualEffects/ControlParticleSystemComponent.h"
#include "Shell/Game/VisualEffects/LightHelpers.h"
#include "Shell/Game/VisualEffects/Materials/BlinkValueComponent.h"
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"
#include "Shell/Game/VisualEffects/Outline/GaussianStrokeComponent.h"
#include "Shell/Game/VisualEffects/RenderFeatures/VolumeMaskComponent.h"
#include "Shell/Game/VisualEffects/Water/WaterControllerComponent.h"
#include "Shell/Game/VisualEffects/Water/WaterMarkerComponent.h"
#include "Shell/Game/VisualEffects/Water/WaterReflection.h"

namespace Saltwake::Game {

void RegisterVisualEffectComponents() {
    // The names are plain strings, so renaming a class does not change the name it is registered
    // under. The list is in alphabetical order, which makes a missing or repeated entry easy to
    // spot.
    RegisterComponent<BlinkValueComponent>("BlinkValueComponent");
    RegisterComponent<ChangeAlphaComponent>("ChangeAlphaComponent");
    RegisterComponent<CharacterLitMaterialComponent>("CharacterLitMaterialComponent");
    RegisterComponent<CharacterUiAnimation>("CharacterUiAnimation");
    RegisterComponent<ControlParticleSystemComponent>("ControlParticleSystemComponent");
    RegisterComponent<GaussianStrokeComponent>("GaussianStrokeComponent");
    RegisterComponent<GlobalLightMarkerComponent>("GlobalLightMarkerComponent");
    // Only the concrete drivers are listed. Their bases, MaterialInstanceComponent and
    // RecoloringMaterialComponent, hold shared behaviour; the first is abstract and could not be
    // created by name.
    RegisterComponent<HSVMaterialComponent>("HSVMaterialComponent");
    RegisterComponent<LaserTagMaterialComponent>("LaserTagMaterialComponent");
    RegisterComponent<SetGlobalLightParticleSystemComponent>("SetGlobalLightParticleSystemComponent");
    RegisterComponent<ShadowCasterBox2D>("ShadowCasterBox2D");
    RegisterComponent<VertexWindMaterialComponent>("VertexWindMaterialComponent");
    RegisterComponent<VolumeMaskComponent>("VolumeMaskComponent");
    RegisterComponent<VoronoiMaterialComponent>("VoronoiMaterialComponent");
    RegisterComponent<WaterControllerComponent>("WaterControllerComponent");
    RegisterComponent<WaterMarkerComponent>("WaterMarkerComponent");
    RegisterComponent<WaterMarkerFlagComponent>("WaterMarkerFlagComponent");
    RegisterComponent<WaterReflection>("WaterReflection");
}

} // namespace Saltwake::Game
