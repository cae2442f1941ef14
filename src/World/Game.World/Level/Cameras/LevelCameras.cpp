/*
 * Confines the level's cameras to its outline and hands the view to a second camera while the hero
 * lingers in a zone. The outline is given out once, in Initialize. The zone finds its two cameras
 * by tag, then tests the hero's position against its boxes on the update loop and swaps the
 * priorities of the two cameras through Switch.
 */
#include "World/Game.World/Level/Cameras/LevelCameras.h"

#include "Engine/CameraRig/CameraConfiner.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Components/TagComponent.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {
namespace {

// Half-open: the lower edges belong to the box and the upper ones do not. With x from 0 to 10, 0
// is inside and 10 is outside, so boxes that share an edge never both claim a point.
bool IsInside(const Bounds& bounds, Vector2 point) {
    return point.x >= bounds.min.x && point.x < bounds.max.x && point.y >= bounds.min.y &&
           point.y < bounds.max.y;
}

} // namespace

bool CameraBoundsComponent::InitializationCheck() {
    // Starting from an empty list keeps a repeated check from holding the same camera twice.
    _cameras.clear();
    for (VirtualCamera* camera : Scenes::FindComponents<VirtualCamera>()) _cameras.emplace_back(camera);
    return !_cameras.empty();
}

void CameraBoundsComponent::Initialize() {
    auto* bounds = GetSceneObject().GetComponent<PolygonCollider>();
    for (const Weak<VirtualCamera>& camera : _cameras) {
        if (!camera) continue;
        auto* confiner = camera->GetSceneObject().GetComponent<CameraConfiner>();
        // A camera that was given bounds of its own keeps them.
        if (confiner && !confiner->BoundingShape) confiner->BoundingShape = bounds;
    }
}

void CameraObservationZoneComponent::Describe(Fields& fields) {
    fields.Optional("time", _time);
    fields.Optional("userTagMainCamera", _userTagMainCamera);
    fields.Optional("userTagObserveCamera", _userTagObserveCamera);
}

bool CameraObservationZoneComponent::InitializationCheck() {
    _worldLevelData = WorldLevelData::ResolveReady();
    const TagComponent* main = TagComponent::FindTag(_userTagMainCamera);
    const TagComponent* observe = TagComponent::FindTag(_userTagObserveCamera);
    // Nothing is stored for the cameras until the level data and both tags are there, so
    // Initialize can rely on all three.
    if (!_worldLevelData || !main || !observe) return false;
    _mainCameraTag = &main->GetSceneObject();
    _observationCameraTag = &observe->GetSceneObject();
    return true;
}

void CameraObservationZoneComponent::Initialize() {
    for (BoxCollider* collider :
         GetSceneObject().GetComponentsInChildren<BoxCollider>(/*includeInactive=*/true))
        _colliders.emplace_back(collider);
    _mainVirtualCamera = _mainCameraTag->GetComponent<VirtualCamera>();
    _observationVirtualCamera = _observationCameraTag->GetComponent<VirtualCamera>();
    if (_observationVirtualCamera)
        _observationVirtualCamera->SetFollow(&_worldLevelData->HeroParty->CameraPoint());
    LoopOn(Loops::Update, {this, &CameraObservationZoneComponent::Observe});
}

void CameraObservationZoneComponent::Observe() {
    if (_worldLevelData->IsDestroying) return;
    const CharacterView* hero = _worldLevelData->Hero();
    if (!hero || !hero->View()) return;
    const Vector2 position(hero->View()->Position());

    // The first box that holds the hero ends the search, so overlapping boxes add the frame's time
    // only once. With `_time` at 2, visits of 1.2 and 0.8 seconds are enough to switch.
    for (const Weak<BoxCollider>& collider : _colliders) {
        if (!collider || !IsInside(collider->WorldBounds(), position)) continue;
        if (_inside) return;
        // Short visits add up: the count starts again only once the view has been given back.
        _eta += LTime::DeltaTime();
        if (_eta >= _time) Switch(true);
        return;
    }
    // Reached only when no box holds the hero. Before a switch nothing happens here, and the time
    // gathered so far stays in `_eta`.
    if (_inside) {
        Switch(false);
        _eta = 0;
    }
}

void CameraObservationZoneComponent::Switch(bool observe) {
    _inside = observe;
    // The two priorities trade places, 15 against 5, so the cameras are never left level with each
    // other when both exist.
    if (_observationVirtualCamera)
        _observationVirtualCamera->SetPriority(observe ? HighPriority : LowPriority);
    if (_mainVirtualCamera) _mainVirtualCamera->SetPriority(observe ? LowPriority : HighPriority);
}

} // namespace Saltwake::World
