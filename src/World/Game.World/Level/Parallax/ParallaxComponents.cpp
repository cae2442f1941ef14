/*
 * Moves background scenery with the camera, the ship or the hero. Each of the three components
 * puts one method of its own on a loop in Initialize; two of them first wait in
 * InitializationCheck for the camera, and one of those for the level as well. Follow and Scroll
 * start from absolute positions, so rounding does not pile up, while Drift adds a small step to
 * the object's place and wraps it at a boundary.
 */
#include "World/Game.World/Level/Parallax/ParallaxComponents.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"

#include <cmath>

namespace Saltwake::World {

void ParallaxComponent::Describe(Fields& fields) {
    fields.Optional("affectionX", _affectionX);
    fields.Optional("affectionY", _affectionY);
}

bool ParallaxComponent::InitializationCheck() {
    const Camera* camera = CameraHelper::Find(CameraHelper::Main);
    if (camera) _cam = &camera->GetSceneObject();
    return camera;
}

// The start place and the camera's place are taken before Follow is hooked up, because Follow
// measures from both.
void ParallaxComponent::Initialize() {
    _initialPosition = GetSceneObject().Position();
    _camPrevPosition = _cam->Position();
    LoopOn(CustomLoops::Parallax, {this, &ParallaxComponent::Follow});
}

// Once Follow runs, it derives the layer's place from _initialPosition, so a shift of the object
// itself would be undone; the start has to move instead.
void ParallaxComponent::ShiftParallaxPosition(Vector3 offset) {
    if (IsReady()) _initialPosition += offset;
    else GetSceneObject().SetPosition(GetSceneObject().Position() + offset);
}

void ParallaxComponent::Follow() {
    if (!_cam) return;
    const Vector3 camera = _cam->Position();
    // With _affectionX 0.25, a start at x 10 and the camera at x 40, the layer aims at 10 + 40 *
    // 0.75 = 40. Vertically it goes against the camera: with _affectionY 0.5 and the camera at y
    // 4, it sinks by 2.
    const Vector3 target(_initialPosition.x + camera.x * (1 - _affectionX),
                         _initialPosition.y - camera.y * _affectionY, _initialPosition.z);
    SceneObject& layer = GetSceneObject();
    // The first pass goes straight to the target, or a layer under a resting camera would slide in
    // from its start place.
    if (!_first && std::abs(camera.x - _camPrevPosition.x) < StillCamera) {
        const Vector3 current = layer.Position();
        // A frame of 0.05 s closes 0.4 of the gap. The clamp keeps frames longer than 0.125 s from
        // overshooting the target.
        layer.SetPosition(current + (target - current) * Math::Clamp01(Ease * LTime::DeltaTime()));
    } else {
        layer.SetPosition(target);
    }
    _first = false;
    _camPrevPosition = camera;
}

void ParallaxMovingObject::Describe(Fields& fields) {
    fields.Optional("xSpeed", _xSpeed);
    fields.Optional("shipSpeedMult", _shipSpeedMult);
    fields.Optional("leftBoundary", _leftBoundary);
    fields.Optional("rightBoundary", _rightBoundary);
}

void ParallaxMovingObject::Initialize() {
    _traveling = &GlobalState::Context()->GetChild<Traveling>(BlEntityId::Traveling);
    LoopOn(CustomLoops::ParallaxMoving, {this, &ParallaxMovingObject::Drift});
}

void ParallaxMovingObject::Drift() {
    SceneObject& object = GetSceneObject();
    // With _xSpeed 2, _shipSpeedMult 5 and a ship speed of 1, the object moves at 2 - 5 = -3 units
    // a second.
    const float speed = _xSpeed - _traveling->Speed() * _shipSpeedMult;
    // The step is taken in the parent's space, but the boundaries below are compared with the
    // world position.
    object.SetLocalPosition(object.LocalPosition() + Vector3(speed * LTime::DeltaTime(), 0, 0));

    // Which way it wraps follows its own speed alone, whatever the ship does.
    const Vector3 position = object.Position();
    if (_xSpeed < 0 && position.x < _leftBoundary)
        object.SetPosition({_rightBoundary, position.y, position.z});
    else if (_xSpeed >= 0 && position.x > _rightBoundary)
        object.SetPosition({_leftBoundary, position.y, position.z});
}

void ParallaxTextureScrollingComponent::Describe(Fields& fields) {
    fields.Optional("factorX", _factorX);
    fields.Optional("factorY", _factorY);
    fields.Optional("cam", _cam);
}

bool ParallaxTextureScrollingComponent::InitializationCheck() {
    _worldLevelData = WorldLevelData::ResolveReady();
    _camera = CameraHelper::Find(CameraHelper::Main);
    return _worldLevelData && _camera;
}

void ParallaxTextureScrollingComponent::Initialize() {
    _material = GetSceneObject().GetComponent<HSVMaterialComponent>();
    LoopOn(CustomLoops::Parallax, {this, &ParallaxTextureScrollingComponent::Scroll});
}

void ParallaxTextureScrollingComponent::Scroll() {
    // While the level shuts down its hero is being dropped.
    if (!_material || _worldLevelData->IsDestroying) return;
    Vector3 point;
    if (_cam) {
        if (!_camera) return;
        point = _camera->GetSceneObject().Position();
    } else {
        const CharacterView* hero = _worldLevelData->Hero();
        if (!hero || !hero->View()) return;
        point = hero->View()->Position();
    }
    // The remainder keeps the offset between -1 and 1, which preserves precision far from the
    // origin. At x 12.5 with _factorX 0.1, the product 1.25 leaves 0.25, so the offset is -0.25.
    _material->UvOffset = {-std::fmod(point.x * _factorX, 1.f), -std::fmod(point.y * _factorY, 1.f), 0, 0};
    _material->ApplyRuntime();
}

void RegisterParallaxComponents() {
    RegisterComponent<ParallaxComponent>("ParallaxComponent");
    RegisterComponent<ParallaxMovingObject>("ParallaxMovingObject");
    RegisterComponent<ParallaxTextureScrollingComponent>("ParallaxTextureScrollingComponent");
}

} // namespace Saltwake::World
