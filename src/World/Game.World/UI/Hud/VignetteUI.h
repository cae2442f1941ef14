#pragma once

#include "Model/BLFrameworkV3/Core/EventHandler.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class ClipPlayer;
class Image;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
struct CharacterHandlerArgs;
}

namespace Saltwake::World {

struct VignetteUIView : Component, IView {
    Weak<Engine::ClipPlayer> Animation;
    Weak<Engine::Image> Image;
    /// The part of the maximum health below which the vignette reacts.
    float LowHP = 0.3f;
    /// The red at the threshold and at no health.
    float minRed = 0.35f;
    float maxRed = 1;

    void Describe(Fields& fields) override;
};

/// A red edge around the screen that deepens as a wounded hero's health falls below a threshold.
class VignetteUI final : public UIObject<VignetteUIView> {
public:
    VignetteUI() = default;

private:
    void OnInitialize() override;
    void OnHideFinish() override;
    void OnHealthChange(const BL::CoreParams& params, const CharacterHandlerArgs& args);
};

} // namespace Saltwake::World
