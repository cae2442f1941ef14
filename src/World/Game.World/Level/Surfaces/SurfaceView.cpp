/*
 * Creates the scene objects of surfaces left by an attack, either as a fixed patch or as one that
 * spreads over the ground. Both views instantiate a template and pass owner and description to its
 * `SurfaceComponent`, which does the hurting. The spreading view first measures how far the ground
 * reaches on either side, then widens collider, particles and light together on each loop step
 * until the spread time is over. Dropping a view destroys its object if that still exists.
 */
#include "World/Game.World/Level/Surfaces/SurfaceView.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/Template.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Projectiles/SurfaceDescription.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Components/DroppablePullerComponent.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Level/Surfaces/SurfaceComponent.h"
#include "World/Game.World/ViewDescriptions/SurfaceViewDescription.h"

#include <limits>

namespace Saltwake::World {
namespace {

// Gaps in the ground narrower than this, in world units, count as unbroken floor.
constexpr float Bridged = 0.1f;
const uint32_t GroundMask = LayerUtil::GetLayerMask({GameLayers::Ground, GameLayers::Platform});

/// The world section loads every surface's template beforehand; a level that runs without it loads it now.
Ref<SceneObject> Instantiate(const SurfaceViewDescription& view, Vector3 position) {
    const Ref<Template> prefab = AssetManager::IsAssetLoaded(view.Prefab)
                                     ? AssetManager::GetAsset<Template>(view.Prefab)
                                     : Assets::Load<Template>(view.Prefab);
    return prefab->Instantiate(position);
}

} // namespace

FixedSurfaceView::FixedSurfaceView(ICharacter* owner, const SurfaceDescription& surfaceDescription,
                                   Vector3 position)
    : _owner(owner), _surfaceDescription(surfaceDescription), _position(position),
      _view(ViewBag::Get<SurfaceViewDescription>(surfaceDescription)) {}

void FixedSurfaceView::Create() {
    const Ref<SceneObject> go = Instantiate(_view, _position);
    _go = go;
    DroppableObjectExtensions::AttachDroppable(*go, this);
    // The component is added if the template has none. `Setup` is called right away because it
    // must precede the component's initialisation.
    go->GetOrAddComponent<SurfaceComponent>().Setup(_owner, _surfaceDescription);
}

void FixedSurfaceView::OnDrop() {
    if (_go) _go->Destroy();
    DroppableObjectBase::OnDrop();
}

SurfaceView::SurfaceView(ICharacter* owner, const SurfaceDescription& surfaceDescription, Vector3 position)
    : _owner(owner), _surfaceDescription(surfaceDescription), _position(position),
      _view(ViewBag::Get<SurfaceViewDescription>(surfaceDescription)),
      _halfMaxLength(surfaceDescription.MaxLength / 2) {}

void SurfaceView::Create() {
    const float x = _position.x;
    // Both limits are world x, fixed once here; ground that moves later does not change them.
    _leftSurfaceColliderEdgeX = std::max(GetGroundEdgeX(-1), x - _halfMaxLength);
    _rightSurfaceColliderEdgeX = std::min(GetGroundEdgeX(1), x + _halfMaxLength);

    const Ref<SceneObject> go = Instantiate(_view, _position);
    _go = go;
    DroppableObjectExtensions::AttachDroppable(*go, this);
    // Unlike the fixed view, this one adds no component: the template must bring its own, and an
    // inactive one is found too.
    auto& surface = Deref(go->GetComponentInChildren<SurfaceComponent>(/*includeInactive=*/true));
    surface.Setup(_owner, _surfaceDescription);
    surface.Dynamic = true;

    _particles = go->GetComponentInChildren<ParticleEmitter>();
    // The ratio keeps the particles equally dense at any width. A rate of 30 at radius 1.5 gives
    // 20, so a patch of width 2, radius 1, emits at 20. With a radius of 0 the ratio stays 0, and
    // `Spread` then sets the rate to 0.
    if (_particles && _particles->Settings().Radius > 0)
        _emissionToRadiusRatio = _particles->Settings().Rate / _particles->Settings().Radius;
    _light2d = go->GetComponentInChildren<Light>();
    _collider = go->GetComponent<BoxCollider>();

    _time = _surfaceDescription.SpreadTime;
    _rectX = _leftSurfaceColliderEdgeX - x;
    _rectWidth = _rightSurfaceColliderEdgeX - _leftSurfaceColliderEdgeX;
    // The height is read before `Spread` resizes the collider, and stays the same throughout.
    _rectHeight = _collider ? _collider->Size().y : 0;

    LoopOn(CustomLoops::Surfaces, {this, &SurfaceView::Spread});
    Play();
}

void SurfaceView::OnDrop() {
    if (_go) _go->Destroy();
    ControlLoopBehaviour::OnDrop();
}

// Finds how far the surface may reach to one side, `direction` being -1 or 1: the nearest of a
// wall, the end of the connected ground and half the maximum length.
float SurfaceView::GetGroundEdgeX(float direction) {
    const Vector2 origin(_position);
    const Vector2 along(direction, 0);
    // The ray runs slightly above the pour point, so that the floor underfoot is not taken for a
    // wall.
    const auto wall = Physics::Raycast(origin + Vector2(0, 0.2f), along, _halfMaxLength, GroundMask);
    // From just inside the ground that the point lies on.
    const std::span<RayHit> floors =
        Physics::RaycastAll(origin - Vector2(0, 0.1f), along, Math::Infinity,
                            ColliderFilter::WithoutTriggers(GroundMask), _contacts);

    const bool right = direction > 0;
    float edge = right ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    if (!floors.empty()) {
        const Bounds first = floors[0].Collider->WorldBounds();
        edge = right ? first.max.x : first.min.x;
        for (const RayHit& hit : floors.subspan(1)) {
            // The loop relies on hits sorted by distance: past this one, none can matter.
            if (hit.Distance > _halfMaxLength) break;
            const Bounds next = hit.Collider->WorldBounds();
            // Ground ending at 5 is extended by a piece from 5.05 to 9, giving 9, but not by one
            // that starts at 5.2. Taking the maximum keeps a short piece inside a longer one from
            // pulling the edge back.
            if (right && next.min.x - edge < Bridged) edge = std::max(edge, next.max.x);
            if (!right && edge - next.max.x < Bridged) edge = std::min(edge, next.min.x);
        }
    }

    // A fraction of 0 means that the ray began inside a collider, which is not counted as a wall.
    const bool hasWall = wall && wall->Fraction != 0;
    if (right) {
        const float wallX = hasWall ? wall->Point.x : std::numeric_limits<float>::max();
        return std::min({wallX, edge, origin.x + _halfMaxLength});
    }
    const float wallX = hasWall ? wall->Point.x : -std::numeric_limits<float>::max();
    return std::max({wallX, edge, origin.x - _halfMaxLength});
}

void SurfaceView::Spread() {
    _time -= LTime::DeltaTime();
    if (_time <= 0) {
        // Clamping to zero makes this last pass lay out the full width; the pause takes effect
        // only after it.
        _time = 0;
        Pause();
    }
    const float spreadTime = _surfaceDescription.SpreadTime;
    // A spread time of 0 means full width at once and avoids dividing by zero.
    const float progress = spreadTime == 0 ? 1 : (spreadTime - _time) / spreadTime;
    const float reach = _halfMaxLength * progress;

    const float x = _position.x;
    // From here on x is relative to the pour point. With a half length of 4, a quarter of the time
    // gone and the left limit at -0.5, `reach` is 1, so the patch runs from -0.5 to 1 with a width
    // of 1.5.
    const float xMin = std::max(_leftSurfaceColliderEdgeX - x, -reach);
    const float width = std::min(_rightSurfaceColliderEdgeX - x, reach) - xMin;

    if (_collider) {
        _collider->SetSize({width, _rectHeight});
        // The collider is sized about its centre, so the offset moves to the middle of the patch,
        // 0.25 in that example.
        _collider->SetOffset({xMin + width / 2, _collider->Offset().y});
    }
    if (_particles) {
        ParticleSettings& settings = _particles->Settings();
        settings.ShapePosition = {xMin + width / 2, settings.ShapePosition.y};
        settings.Radius = width / 2;
        settings.Rate = settings.Radius * _emissionToRadiusRatio;
    }
    if (_light2d && _light2d->Points().size() >= 4) {
        std::vector<Vector2>& points = _light2d->Points();
        // Points 0 and 3 are the left side, 1 and 2 the right, the same order that
        // `SurfaceComponent::FadeLight` relies on.
        points[0].x = xMin;
        points[1].x = xMin + width;
        points[2].x = xMin + width;
        points[3].x = xMin;
    }
}

} // namespace Saltwake::World
