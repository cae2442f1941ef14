#pragma once

#include "Base/Math.h"
#include "Shell/Game/Components/LoopingComponent.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Camera;
}
namespace Saltwake::Game {
class HSVMaterialComponent;
}
namespace Saltwake::Models {
class Traveling;
}

namespace Saltwake::World {

class WorldLevelData;

/// A background layer that moves with the camera by its affections: with `affectionX` 1 it stands like the
/// level, with 0 it travels with the camera. While the camera only rises or falls, the layer eases instead
/// of jumping.
class ParallaxComponent final : public LoopingComponent {
public:
    static constexpr float StillCamera = 0.01f;
    static constexpr float Ease = 8;

    /// For backgrounds that move themselves, as the ship's does. A shift before the layer has started moves
    /// the layer itself, where its start finds it.
    void ShiftParallaxPosition(Vector3 offset);

    void Describe(Fields& fields) override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void Follow();

    float _affectionX = 1;
    float _affectionY = 0;
    Vector3 _initialPosition;
    Vector3 _camPrevPosition;
    Weak<SceneObject> _cam;
    bool _first = true;
};

/// A cloud or a sail that drifts sideways, slower or backward as the ship sails faster, and comes round again
/// at the far boundary.
class ParallaxMovingObject final : public LoopingComponent {
public:
    void Describe(Fields& fields) override;

private:
    bool InitializationCheck() override { return true; }
    void Initialize() override;
    void Drift();

    float _xSpeed = 0;
    float _shipSpeedMult = 5;
    float _leftBoundary = -1000;
    float _rightBoundary = 1000;
    Ref<Traveling> _traveling;
};

/// Scrolls the texture of its material with the camera, or with the hero, instead of moving the object.
class ParallaxTextureScrollingComponent final : public LoopingComponent {
public:
    void Describe(Fields& fields) override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void Scroll();

    float _factorX = 1;
    float _factorY = 1;
    bool _cam = true;
    Weak<HSVMaterialComponent> _material;
    Weak<Camera> _camera;
    Ref<WorldLevelData> _worldLevelData;
};

void RegisterParallaxComponents();

} // namespace Saltwake::World
