/*
 * Moves and turns the tutorial's characters and marks. The scripted walk waits for the splash
 * screen, starts its follower, and writes a save key at the end so that a later load can place the
 * walker without playing it. The turning NPC watches its own movement, the dialog events and the
 * hero's position, and shares `FaceSide` and the movement threshold with the walk. The floating
 * mark and the animator switch stand alone and need only their own object.
 */
#include "World/Game.World/Tutorial/TutorialStagingComponents.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SplineFollower.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Dialogs/FsmDialogUtil.h"
#include "World/Game.World/InteractiveObjects/DialogComponentBase.h"
#include "World/Game.World/WorldLevelData.h"

#include <numbers>

namespace Saltwake::World {

namespace {

constexpr std::string_view Global = "Global";
// Distances up to this one do not count as movement, neither for the walk nor for the turning NPC.
constexpr float MoveThreshold = 0.01f;

/// Turns an object to one side: by its scale, or by flipping its sprites when it names some.
void FaceSide(SceneObject& object, const std::vector<Weak<SpriteRenderer>>& sprites, bool left) {
    if (sprites.empty()) {
        // The scale is set outright, not multiplied, so an object turned this way also gets size 1
        // in y and z.
        object.SetLocalScale({left ? -1.f : 1.f, 1, 1});
        return;
    }
    for (const Weak<SpriteRenderer>& sprite : sprites) {
        if (sprite) sprite->SetFlipX(left);
    }
}

} // namespace

// Scripted walks.

void TutorialStartPlayingSplineComponent::Describe(Fields& fields) {
    fields.Optional("walker", _walker);
    fields.Optional("waitSplashScreen", _waitSplashScreen);
    fields.Optional("waitSplashScreenRevealEvent", _waitSplashScreenRevealEvent);
    fields.Optional("faceDirection", _faceDirection);
    fields.Optional("keepPositionPrimaryKey", _keepPositionPrimaryKey);
    fields.Optional("keepPositionKey", _keepPositionKey);
    fields.Optional("keepPositionNTime", _keepPositionNTime);
    fields.Optional("sprites", _sprites);
}

void TutorialStartPlayingSplineComponent::OnCreate() {
    // The follower must not start by itself, because `OnUpdate` decides when the walk begins.
    if (_walker) _walker->SetPlayOnCreate(false);
}

void TutorialStartPlayingSplineComponent::OnStart() {
    if (!_walker) return;
    if (_waitSplashScreen) _splashScreenState = SplashComponent::Instance().IsRevealed();
    else _splashScreenState = !_waitSplashScreenRevealEvent;
    // With the event flag alone, the walk waits for the next `Revealed` even if the curtain is
    // already open. With both flags set, an open curtain lets it start at once and nothing is
    // subscribed.
    if (_waitSplashScreenRevealEvent && !_splashScreenState) {
        SplashComponent::Instance().Revealed.Add({this, &TutorialStartPlayingSplineComponent::OnRevealed});
        _subscribed = true;
    }
    _prevPosition = _walker->GetSceneObject().Position();
    // A remembered walk is shown at the kept time, by default 1, the end of the path. Setting
    // `_stop` before the first update keeps `OnUpdate` from playing it again.
    if (HasKeepKeys() && SaveDataService::CheckKey(Global, _keepPositionPrimaryKey, _keepPositionKey)) {
        _walker->GetSceneObject().SetActive(true);
        _walker->SetNormalizedTime(_keepPositionNTime);
        _stop = true;
    }
}

void TutorialStartPlayingSplineComponent::OnRevealed() {
    _splashScreenState = true;
    SplashComponent::Instance().Revealed.Remove({this, &TutorialStartPlayingSplineComponent::OnRevealed});
    _subscribed = false;
}

void TutorialStartPlayingSplineComponent::OnUpdate() {
    if (!_walker || _stop || !_splashScreenState) return;
    SplineFollower& walker = *_walker;
    // `std::exchange` returns the old flag, so the walker is activated and started on the first
    // permitted update only.
    if (!std::exchange(_start, true)) {
        walker.GetSceneObject().SetActive(true);
        walker.Play();
    }
    if (_faceDirection) Face(walker.GetSceneObject().Position());
    if (walker.NormalizedTime() >= 1) {
        if (walker.GetLoopMode() == LoopMode::Once) walker.SetEnabled(false);
        // The key is written only when the end is reached, so a walk that was cut short plays
        // again on the next load.
        if (HasKeepKeys()) SaveDataService::CreateKey(Global, _keepPositionPrimaryKey, _keepPositionKey);
        _stop = true;
    }
}

void TutorialStartPlayingSplineComponent::Face(Vector3 position) {
    // The previous position moves on only past the threshold, so small steps add up: at 0.004 a
    // frame, the third frame reaches 0.012 and turns the walker.
    if (glm::distance(position, _prevPosition) <= MoveThreshold) return;
    FaceSide(_walker->GetSceneObject(), _sprites, position.x < _prevPosition.x);
    _prevPosition = position;
}

void TutorialStartPlayingSplineComponent::OnDestroy() {
    if (_subscribed)
        SplashComponent::Instance().Revealed.Remove({this, &TutorialStartPlayingSplineComponent::OnRevealed});
}

// Facing the hero.

void TutorialTurnToPlayerIfNotMoved::Describe(Fields& fields) {
    fields.Optional("sprites", _sprites);
}

void TutorialTurnToPlayerIfNotMoved::OnComponentStart() {
    _prevPosition = GetSceneObject().Position();
    // Dialogs are followed from the start, so the lock is right even if one opens before
    // `Initialize` has found the level data.
    GEvent::Attach(DialogComponentBase::Start, {this, &TutorialTurnToPlayerIfNotMoved::OnDialogStart});
    GEvent::Attach(DialogComponentBase::Finish, {this, &TutorialTurnToPlayerIfNotMoved::OnDialogFinish});
}

bool TutorialTurnToPlayerIfNotMoved::InitializationCheck() {
    return ActiveSections::AreAllInitialized();
}

void TutorialTurnToPlayerIfNotMoved::Initialize() {
    _worldLevelData = Locator::Resolve<WorldLevelData>();
}

void TutorialTurnToPlayerIfNotMoved::OnComponentDestroy() {
    GEvent::Detach(DialogComponentBase::Start, {this, &TutorialTurnToPlayerIfNotMoved::OnDialogStart});
    GEvent::Detach(DialogComponentBase::Finish, {this, &TutorialTurnToPlayerIfNotMoved::OnDialogFinish});
}

void TutorialTurnToPlayerIfNotMoved::OnDialogStart() {
    _lock = true;
    // The unflipped side is the default look, and the lock keeps `OnUpdate` from turning the NPC
    // back until the dialog finishes.
    Face(false);
}

void TutorialTurnToPlayerIfNotMoved::Face(bool left) {
    FaceSide(GetSceneObject(), _sprites, left);
}

void TutorialTurnToPlayerIfNotMoved::OnUpdate() {
    if (_lock || !_worldLevelData || _worldLevelData->IsDestroying) return;
    const Vector3 position = GetSceneObject().Position();
    if (glm::distance(position, _prevPosition) > MoveThreshold) {
        _movedCooldown = MovedCooldown;
        _prevPosition = position;
    }
    // The update that sees a move also takes its own time off. With frames of 0.25 s the cooldown
    // goes 0.75, 0.5, 0.25, 0, and the fourth update turns the NPC. The field starts at the full
    // second, so the first turn waits as well.
    if (_movedCooldown > 0) {
        _movedCooldown -= Time::DeltaTime();
        if (_movedCooldown > 0) return;
    }
    const CharacterView* hero = _worldLevelData->Hero();
    if (!hero || !hero->View()) return;
    Face(hero->View()->Position().x < _prevPosition.x);
}

// Marks and flags.

void TutorialFloatingObjectComponent::Describe(Fields& fields) {
    fields.Optional("markSpeed", _markSpeed);
    fields.Optional("markRadius", _markRadius);
}

void TutorialFloatingObjectComponent::OnStart() {
    // The resting place is kept in local space, so the mark bobs about it while still following
    // its parent.
    _localPosition = GetSceneObject().LocalPosition();
}

void TutorialFloatingObjectComponent::OnUpdate() {
    // The phase is in radians, so it wraps at a full turn and the mark never jumps.
    constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
    // At the default speed of 4 radians a second, a full turn takes about 1.57 s. The cosine
    // starts at 1, so the mark begins one radius above its resting place.
    _rad += _markSpeed * Time::DeltaTime();
    if (_rad >= FullTurn) _rad -= FullTurn;
    GetSceneObject().SetLocalPosition(_localPosition + Vector3(0, _markRadius * std::cos(_rad), 0));
}

void TutorialSetAnimatorBoolComponent::Describe(Fields& fields) {
    fields.Optional("value", _value);
    fields.Optional("boolParam", _boolParam);
    fields.Optional("animator", _animator);
    fields.Optional("clearBefore", _clearBefore);
}

void TutorialSetAnimatorBoolComponent::OnCreate() {
    // Without an animator of its own choice, the component uses the one on its object, if there is
    // one.
    if (!_animator) _animator = GetSceneObject().GetComponent<Animator>();
}

void TutorialSetAnimatorBoolComponent::OnEnable() {
    if (!_animator || _boolParam.empty()) return;
    // Clearing has to come first, or it would wipe out the value set on the next line.
    if (_clearBefore) ClearAnimatorBools(*_animator);
    _animator->SetBool(Animator::Hash(_boolParam), _value);
}

} // namespace Saltwake::World
