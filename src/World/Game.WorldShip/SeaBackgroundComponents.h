#pragma once

#include "Engine/Scene/Component.h"
#include "Model/BLFrameworkV3/Core/Event.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Engine {
class SpriteRenderer;
}
namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Game {
class WaterControllerComponent;
class WaterReflection;
} // namespace Saltwake::Game
namespace Saltwake::Models {
class WarpMapPoint;
}

/// What the sea backgrounds behind the ship do: fade in and out, flash with a storm's lightning, stir the
/// water and light a warp gate's portal.
namespace Saltwake::WorldShip {

/// Fades the sprites of a sea background in from nothing when it appears and, asked to, out again. A `time`
/// of 0 set before the first frame shows it at once.
class AlphaBackgroundComponent final : public Component {
public:
    /// Seconds of one fade.
    float time = 2;
    /// The component removes itself when a fade ends.
    bool destroyComponentAfter = false;

    /// Starts the disappearing fade, from full strength to nothing: its callers use it so.
    void FadeIn();
    /// Full strength at once.
    void ShowImmediately();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetAlpha(float factor);
    void End();

    std::vector<Weak<SpriteRenderer>> _spriteRenderers;
    std::vector<float> _spriteRenderersAlpha;
    float _eta = 0;
    bool _showUp = false;
    bool _fadeIn = false;
};

/// Lightning over a storm that stops the ship: once in each period of `randomTime` seconds, at a moment drawn
/// at random, one of its children flashes and fades over a second. The first period has none.
class StormWatersBlockerComponent final : public Component {
public:
    float randomTime = 6;

    bool IsStriking() const { return _future != nullptr; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Strike();

    std::vector<Weak<SpriteRenderer>> _lightnings;
    float _time = 0;
    float _eta = 0;
    Ref<IFuture> _future;
};

/// Stirs the water's reflection by the ship's speed and the weather, within the controller's bounds.
class WaterSpeedToWindComponent final : public Component {
public:
    float turbulenceStrengthMult = 1;
    float windStrengthMult = 1;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Weak<WaterReflection> _reflection;
    Weak<WaterControllerComponent> _waterController;
    float _initTurbulenceStrength = 0;
    float _initWindStrength = 0;
};

/// Lights the portal of a warp gate's background once the gate where the ship lies is activated.
class ActivatePortalComponent final : public WaitForInitializationComponent {
public:
    Weak<SceneObject> portalLight;
    Weak<SceneObject> portalOn1;
    Weak<SceneObject> portalOn2;

    void Describe(Fields& fields) override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;
    void SwitchPortal(bool on);
    void OnActivated(const CoreParams&) { SwitchPortal(true); }

    Ref<WarpMapPoint> _warpPoint;
    std::optional<EventBinder> _activated;
};

} // namespace Saltwake::WorldShip
