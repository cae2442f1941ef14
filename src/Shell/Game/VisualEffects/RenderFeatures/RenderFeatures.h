#pragma once

#include "Shell/Game/Library.h"

namespace Saltwake::Game {

class RippleEffectRenderFeature;
class SequencesRendererFeature;
class TestRendererFeature;
class VolumeLightRendererFeature;

/// The full-screen effects that the renderer carries, in the order in which they run.
struct RenderFeatureSet {
    Ref<VolumeLightRendererFeature> VolumeLight;
    Ref<SequencesRendererFeature> Sequences;
    Ref<RippleEffectRenderFeature> Ripple;
    Ref<TestRendererFeature> Test;
};

/// Adds the game's full-screen effects to the renderer, for the life of the application. Each is a screen
/// pass that asks for a turn, and holds textures, only while it has something to show.
void InstallRenderFeatures();
/// Those of the running application, where their settings are changed. Throws before they are installed.
const RenderFeatureSet& InstalledRenderFeatures();

} // namespace Saltwake::Game
