#include "Shell/Game/VisualEffects/RenderFeatures/RenderFeatures.h"

#include "Engine/Render/Graphics.h"
#include "Shell/Game/VisualEffects/RenderFeatures/RippleEffect.h"
#include "Shell/Game/VisualEffects/RenderFeatures/SequencesRendererFeature.h"
#include "Shell/Game/VisualEffects/RenderFeatures/TestRendererFeature.h"
#include "Shell/Game/VisualEffects/RenderFeatures/VolumeLightRendererFeature.h"

namespace Saltwake::Game {

void InstallRenderFeatures() {
    Graphics& graphics = Graphics::Instance();
    graphics.AddPass(New<VolumeLightRendererFeature>());
    graphics.AddPass(New<SequencesRendererFeature>());
    graphics.AddPass(New<RippleEffectRenderFeature>());
    graphics.AddPass(New<TestRendererFeature>());
}

} // namespace Saltwake::Game
