/*
 * Drives platforms that ride between two points and platforms that appear and vanish on timers. A
 * ride starts through MoveTo, called either by the platform when the hero steps on or by a button
 * held down long enough; OnUpdate then advances it until it arrives. Buttons work in the fixed
 * step and hold back while a ride is under way. The switchable platform is independent of both and
 * runs on two countdowns.
 */
#include "World/Game.World/Level/Platforms/MovingPlatformComponent.h"

#include "Base/Errors.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GameLayers.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Level/PlatformCollection.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {
namespace {

constexpr int On = Animator::Hash("On");
constexpr float ArrivalEpsilon = 0.00001f;

} // namespace

void MovingPlatformComponent::Describe(Fields& fields) {
    fields.Optional("initInPos1", _initInPos1);
    fields.Required("pos1", _pos1);
    fields.Required("pos2", _pos2);
    fields.Optional("buttonPos1", _buttonPos1);
    fields.Optional("buttonPos2", _buttonPos2);
    fields.Optional("maxSpeed", _maxSpeed);
}

void MovingPlatformComponent::OnCreate() {
    _collider = GetSceneObject().GetComponent<BoxCollider>();
    // The level names just the button's collider; the component that watches it is added here and
    // told which end it calls.
    if (_buttonPos1)
        _buttonPos1->GetSceneObject().GetOrAddComponent<MovingPlatformButtonComponent>().Setup(true, *this);
    if (_buttonPos2)
        _buttonPos2->GetSceneObject().GetOrAddComponent<MovingPlatformButtonComponent>().Setup(false, *this);

    GetSceneObject().SetPosition(Vector3(_initInPos1 ? _pos1 : _pos2, 0));
    _inFirstPosition = _initInPos1;
    _distance = glm::distance(_pos1, _pos2);
    // The slowest braking speed is a fifth of the full one, so 1 for a _maxSpeed of 5.
    _minSpeed = _maxSpeed / 5;
}

// Expects the platform to rest at the other end, since the direction runs from point to point and
// not from where the platform is. _inFirstPosition changes at departure, so it names the
// destination during the ride.
void MovingPlatformComponent::MoveTo(bool toPos1) {
    _inFirstPosition = toPos1;
    _isMoving = true;
    const Vector2 end = toPos1 ? _pos1 : _pos2;
    const Vector2 start = toPos1 ? _pos2 : _pos1;
    _endPoint = Vector3(end, 0);
    const Vector2 way = end - start;
    // When the two points coincide, dividing by the length would give no valid direction. A zero
    // direction makes Move count the platform as arrived on its first step.
    _dir = glm::length(way) > ArrivalEpsilon ? Vector3(way / glm::length(way), 0) : Vector3();
    _currentSpeed = 0;
    _accelerate = true;
}

void MovingPlatformComponent::OnUpdate() {
    if (!_worldLevelData) _worldLevelData = Locator::Resolve<WorldLevelData>();
    // While the level shuts down its hero is being dropped.
    if (!_worldLevelData || _worldLevelData->IsDestroying) return;

    if (_isMoving) {
        Move(Time::SmoothDeltaTime());
        return;
    }
    // While the party is still loading there is nobody to ride.
    if (!_worldLevelData->Hero()) return;
    // The lock is set when a ride begins and is released only at rest with the hero off. Without
    // it, a hero who stays on after arrival would be sent straight back.
    if (!_lockMoving && HeroStandsOn()) {
        MoveTo(!_inFirstPosition);
        _lockMoving = true;
    }
    if (_lockMoving && !HeroStandsOn()) _lockMoving = false;
}

void MovingPlatformComponent::Move(float dt) {
    // Full speed takes one second to reach: with _maxSpeed 5, the speed is 2 after 0.4 s. Braking
    // stops at _minSpeed, so the platform cannot stall short of its end.
    if (_accelerate) _currentSpeed += dt * _maxSpeed;
    else _currentSpeed = std::max(_currentSpeed - dt * _maxSpeed, _minSpeed);

    SceneObject& object = GetSceneObject();
    // The product is zero or less once the end is reached or passed. A step may overshoot a
    // little, and the next one puts the platform exactly on the end point.
    if (glm::dot(_dir, _endPoint - object.Position()) <= 0) {
        _isMoving = false;
        object.SetPosition(_endPoint);
        return;
    }
    object.SetPosition(object.Position() + _dir * std::min(_maxSpeed, _currentSpeed) * dt);
    // From half way it slows down.
    if (glm::distance(Vector2(object.Position()), Vector2(_endPoint)) < _distance * 0.5f) _accelerate = false;
}

// Needs both ground contact and this collider in the hero's floor slot. A platform without a box
// collider gives no ride, because Check is false for null.
bool MovingPlatformComponent::HeroStandsOn() const {
    const CharacterView* hero = _worldLevelData->Hero();
    const CharacterControllerBase* controller = hero ? hero->Controller().Get() : nullptr;
    return controller && controller->IsOnGround &&
           controller->PlatformCollection.Check(PlatformType::Floor, _collider.Get());
}

void MovingPlatformButtonComponent::Setup(bool pos1, MovingPlatformComponent& movingPlatform) {
    _pos1 = pos1;
    _movingPlatform = &movingPlatform;
}

void MovingPlatformButtonComponent::OnCreate() {
    _collider = GetSceneObject().GetComponent<Collider>();
}

void MovingPlatformButtonComponent::OnFixedStep() {
    MovingPlatformComponent* platform = _movingPlatform;
    if (!platform || !_collider || platform->IsMoving() || _pos1 == platform->InFirstPosition()) return;

    const auto filter = ColliderFilter::WithoutTriggers(LayerUtil::GetLayerMask(GameLayers::Player));
    // Stepping off before the time is up starts the count again, so short touches do not add up.
    if (Physics::Overlap(*_collider, filter).empty()) {
        _eta = 0;
        return;
    }
    _eta += Time::FixedDeltaTime();
    // With a fixed step of 0.06 s the count goes 0.06, 0.12, 0.18, 0.24, and the fourth step calls
    // the platform.
    if (_eta > PressTime) {
        _eta = 0;
        platform->MoveTo(_pos1);
    }
}

void SwitchablePlatformComponent::Describe(Fields& fields) {
    fields.Optional("timeOffset", _timeOffset);
    fields.Optional("timeOn", _timeOn);
    fields.Optional("timeOff", _timeOff);
    fields.Optional("pressOnly", _pressOnly);
}

void SwitchablePlatformComponent::OnCreate() {
    const int platformLayer = LayerUtil::GetLayer(GameLayers::Platform);
    GetSceneObject().SetLayer(platformLayer);
    _animator = GetSceneObject().GetComponentInChildren<Animator>(/*includeInactive=*/true);
    _collider = GetSceneObject().GetComponentInChildren<BoxCollider>(/*includeInactive=*/true);
    if (!_animator || !_collider) throw InvalidOperationError("Missing component animator or box collider");

    _collider->GetSceneObject().SetLayer(platformLayer);
    _animator->SetBool(On, false);
    // With _pressOnly both countdowns keep their -1, which means not running, and OnFixedStep
    // waits for a press.
    if (!_pressOnly) {
        _timeOnElapsed = _timeOn;
        _timeOffElapsed = _timeOff;
    }
}

// A countdown runs while it is zero or more. The off time is looked at first, then the on time,
// and a press counts only when neither runs.
void SwitchablePlatformComponent::OnFixedStep() {
    if (!_animator || !_collider) return;
    const float dt = Time::FixedDeltaTime();

    // The start delay is used up once: after it drops below zero this block is not entered again.
    // The default of 0 ends on the first step.
    if (_timeOffset >= 0) {
        _timeOffset -= dt;
        if (_timeOffset >= 0) return;
        _animator->SetBool(On, true);
    }
    if (_timeOffElapsed >= 0) {
        _timeOffElapsed -= dt;
        if (_timeOffElapsed >= 0) return;
        _animator->SetBool(On, true);
        // With _pressOnly the on time stays stopped, so the platform remains shown until somebody
        // presses it.
        if (!_pressOnly) _timeOnElapsed = _timeOn;
    } else if (_timeOnElapsed >= 0) {
        _timeOnElapsed -= dt;
        if (_timeOnElapsed < 0) {
            _animator->SetBool(On, false);
            _timeOffElapsed = _timeOff;
        }
    } else if (_pressOnly && IsPressed()) {
        // The flag is already on here; the press merely starts the time until it goes off. With
        // both times at 2, the platform hides 2 s after the press and returns 2 s later.
        _timeOnElapsed = _timeOn;
    }
}

bool SwitchablePlatformComponent::IsPressed() {
    if (!_worldLevelData) _worldLevelData = Locator::Resolve<WorldLevelData>();
    // While the party is still loading, or the level shuts down, nobody stands on it.
    if (!_worldLevelData || _worldLevelData->IsDestroying) return false;
    const CharacterView* hero = _worldLevelData->Hero();
    if (!hero || !hero->View() || !hero->Controller()) return false;
    if (glm::distance(hero->View()->Position(), GetSceneObject().Position()) > PressDistance) return false;
    if (!hero->Controller()->IsOnGround) return false;

    const Bounds bounds = _collider->WorldBounds();
    // The ray skims the top from right to left: for a box from x 10 to 14 with its top at y 3, it
    // runs from (14, 3.1) to (10, 3.1) and finds a player anywhere along it.
    const auto hit = Physics::Raycast({bounds.max.x, bounds.max.y + 0.1f}, {-1, 0}, bounds.Width(),
                                      LayerUtil::GetLayerMask(GameLayers::Player));
    return hit.has_value();
}

} // namespace Saltwake::World
