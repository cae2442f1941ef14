/*
 * Creates the four render features, keeps them in one set for the application and adds them to the
 * graphics as passes. Installation has to come before the first lookup, which throws otherwise.
 */
#include "Shell/Game/VisualEffects/RenderFeatures/RenderFeatures.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Render/Graphics.h"
#include "Shell/Game/VisualEffects/RenderFeatures/RippleEffect.h"
#include "Shell/Game/VisualEffects/RenderFeatures/SequencesRendererFeature.h"
#include "Shell/Game/VisualEffects/RenderFeatures/TestRendererFeature.h"
#include "Shell/Game/VisualEffects/RenderFeatures/VolumeLightRendererFeature.h"

namespace Saltwake::Game {
namespace {

ApplicationStatic<RenderFeatureSet> installed;

} // namespace

void InstallRenderFeatures() {
    RenderFeatureSet& features = *installed;
    features = {.VolumeLight = New<VolumeLightRendererFeature>(),
                .Sequences = New<SequencesRendererFeature>(),
                .Ripple = New<RippleEffectRenderFeature>(),
                .Test = New<TestRendererFeature>()};
    Graphics& graphics = Graphics::Instance();
    // The passes are handed over from the stored set, so code that looks a feature up later
    // changes the same object that was added here.
    graphics.AddPass(features.VolumeLight);
    graphics.AddPass(features.Sequences);
    graphics.AddPass(features.Ripple);
    graphics.AddPass(features.Test);
}

const RenderFeatureSet& InstalledRenderFeatures() {
    // One feature stands for all four, because a single assignment fills the set.
    if (!installed->VolumeLight) throw InvalidOperationError("The render features are not installed");
    return *installed;
}

} // namespace Saltwake::Game
