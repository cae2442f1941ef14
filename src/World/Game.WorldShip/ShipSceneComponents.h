#pragma once

#include "Engine/Scene/Component.h"
#include "Model/BLFrameworkV3/Core/Event.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Engine {
class Animator;
class AudioClip;
class SpriteAtlas;
class SpriteRenderer;
class Template;
} // namespace Saltwake::Engine
namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Game {
class WaterControllerComponent;
class WaterReflection;
} // namespace Saltwake::Game
namespace Saltwake::Models {
class ShipBuilding;
class WarpMapPoint;
} // namespace Saltwake::Models

/// The small components of the ship's scene, its hull, its sea backgrounds and its buildings.
namespace Saltwake::WorldShip {

/// A moving part of the hull, whose animator has the flag "Go" while the ship sails. One that plays by
/// itself (`executeInternal`) is left alone.
class ShipPartComponent final : public Component {
public:
    /// The animator on the same object.
    Weak<Animator> animator;
    bool executeInternal = false;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
};

/// The boat on the ship's stern: "On" while it hangs ready to row ashore, "Go" while the ship sails.
class BoatMechanismComponent final : public Component {
public:
    /// The animator on the same object.
    Weak<Animator> animator;
    Ref<AudioClip> splashClip;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
};

/// What turns with the wheel, `rotationK` degrees for each unit of its speed and second.
class ShipWheelRotatorComponent final : public Component {
public:
    float rotationK = 1000;

    void Describe(Fields& fields) override;
};

/// The children "0", "1", ... of one upgradable part of the ship, of which the one of its level is shown.
/// Each part has a root of its own kind, which is how the ship view tells them apart.
class ShipGradeRootComponent : public Component {
public:
    /// Hides every grade and shows the one of `level`; throws when there is none.
    SceneObject& ShowGrade(int level);
    /// Hides the children "0", "1", ... as far as they go, at most twenty.
    void HideAllGrades();
};

class KuhlmanRootComponent final : public ShipGradeRootComponent {};
class StockRootComponent final : public ShipGradeRootComponent {};
class ShipBoilerRootComponent final : public ShipGradeRootComponent {};
class SailRootComponent final : public ShipGradeRootComponent {};
class ShipWheelRootComponent final : public ShipGradeRootComponent {};
class RodRootComponent final : public ShipGradeRootComponent {};
class HeadRootComponent final : public ShipGradeRootComponent {};
class LightRootComponent final : public ShipGradeRootComponent {};

/// A flower pot of the garden. It shows the plants of the production slot `level` - 1.
class GardenPotComponent final : public Component {
public:
    int level = 1;

    void Describe(Fields& fields) override;
};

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

    bool ShowingUp() const { return _showUp; }
    bool FadingOut() const { return _fadeIn; }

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

/// Shows the garden's production slots as pots: empty, with a sprout that bears the sign of what grows, or
/// with the grown plant once the goods are ready. It draws everything again from the model on each change.
class GardenComponent final : public WaitForInitializationComponent {
public:
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";
    static constexpr std::string_view GardenKey = "Garden";

    /// The grown plant of a finished item.
    struct PlantData {
        std::string plantItemkey;
        Ref<Template> template_;

        void Describe(Fields& fields);
    };

    std::vector<PlantData> plants;
    Weak<SceneObject> sprout;

    const std::vector<Weak<GardenPotComponent>>& Pots() const { return pots; }
    void UpdateState();

    void Describe(Fields& fields) override;

private:
    bool InitializationCheck() override { return true; }
    void Initialize() override;
    void OnComponentDestroy() override;
    void CollectPots();
    void OnSlotEvent(const CoreParams& params);
    void OnUpgraded(const CoreParams&) { CollectPots(); }
    std::vector<GardenPotComponent*> PotsOf(int level) const;

    std::vector<Weak<GardenPotComponent>> pots;
    Ref<ShipBuilding> _shipBuilding;
    Ref<SpriteAtlas> _atlas;
    Weak<SpriteRenderer> _icon;
    std::vector<EventBinder> _binders;
};

} // namespace Saltwake::WorldShip
