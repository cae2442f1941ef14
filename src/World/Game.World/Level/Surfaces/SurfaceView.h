#pragma once

#include "Base/Math.h"
#include "Engine/Physics/Physics.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"
#include "World/Game.World/Library.h"

#include <array>

namespace Saltwake::Engine {
class BoxCollider;
class Light;
class ParticleEmitter;
class SceneObject;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class ICharacter;
struct SurfaceDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

struct SurfaceViewDescription;

/// A surface left at one point by a projectile or a skill. It lives as long as its object.
class FixedSurfaceView final : public DroppableObjectBase {
public:
    FixedSurfaceView(ICharacter* owner, const SurfaceDescription& surfaceDescription, Vector3 position);

    void Create();
    SceneObject* Object() const { return _go; }

private:
    void OnDrop() override;

    Ref<ICharacter> _owner;
    const SurfaceDescription& _surfaceDescription;
    Vector3 _position;
    const SurfaceViewDescription& _view;
    Weak<SceneObject> _go;
};

/// A surface poured onto the ground below a hit. Over its spread time it grows from the pour point to its
/// full width, but never past a wall or over a gap in the ground.
class SurfaceView final : public ControlLoopBehaviour {
public:
    SurfaceView(ICharacter* owner, const SurfaceDescription& surfaceDescription, Vector3 position);

    void Create();
    SceneObject* Object() const { return _go; }
    /// The world x of its two limits.
    float LeftEdge() const { return _leftSurfaceColliderEdgeX; }
    float RightEdge() const { return _rightSurfaceColliderEdgeX; }

private:
    void OnDrop() override;
    float GetGroundEdgeX(float direction);
    void Spread();

    Ref<ICharacter> _owner;
    const SurfaceDescription& _surfaceDescription;
    Vector3 _position;
    const SurfaceViewDescription& _view;
    Weak<SceneObject> _go;
    std::array<RayHit, 8> _contacts;
    float _halfMaxLength;
    float _leftSurfaceColliderEdgeX = 0;
    float _rightSurfaceColliderEdgeX = 0;
    /// x minimum and width from the pour point, and height.
    float _rectX = 0;
    float _rectWidth = 0;
    float _rectHeight = 0;
    float _time = 0;
    Weak<BoxCollider> _collider;
    Weak<ParticleEmitter> _particles;
    float _emissionToRadiusRatio = 0;
    Weak<Light> _light2d;
};

} // namespace Saltwake::World
