/*
 * Shows an object that floats beside a character, fading it in and out and moving it on the loop
 * that suits the character's faction. The base class owns the instantiated copy and its fade, and
 * the weapon class adds following, facing, attacks and hiding during dialogs. Show creates the
 * copy and subscribes to the dialog events; Hide undoes both and locks the movement. Between them,
 * Tick moves the copy towards a point on the character's view.
 */
#include "World/Game.World/Effects/FloatingViewBase.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Runtime/ZelmoFrameworkV2/Loops/LoopTime.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"
#include "World/Game.World/Characters/Npcs/DialogEvents.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"

#include <algorithm>

namespace Saltwake::World {

void FloatingSettingsComponentBase::Describe(Fields& fields) {
    fields.Optional("floatingPoint", floatingPoint);
    fields.Optional("smoothTime", smoothTime);
    fields.Optional("maxSpeed", maxSpeed);
}

void FloatingSwingComponent::Describe(Fields& fields) {
    fields.Optional("sinFactor", sinFactor);
    fields.Optional("cosFactor", cosFactor);
    fields.Optional("sinCosSpeed", sinCosSpeed);
}

// Traces an ellipse around the parent's origin and overwrites the local position each time. With
// cosFactor 0 and sinFactor 0.1 the object only bobs, between -0.1 and 0.1 in y.
void FloatingSwingComponent::OnUpdate() {
    _a += Time::DeltaTime() * sinCosSpeed;
    GetSceneObject().SetLocalPosition({std::cos(_a) * cosFactor, std::sin(_a) * sinFactor, 0});
}

FloatingViewBase::FloatingViewBase(CharacterView& character, SceneObject& floatingTemplate)
    : character(&character), _template(&floatingTemplate) {
    const Factions faction = character.Model().GetFaction();
    const Action tick{this, &FloatingViewBase::Tick};
    // The Enemy test comes first and only one loop is chosen; a faction allied with neither side
    // gets no tick.
    if (FactionsUtil::IsAllyFaction(faction, Factions::Enemy)) LoopOn(CustomLoops::Npc, tick);
    else if (FactionsUtil::IsAllyFaction(faction, Factions::Hero)) LoopOn(CustomLoops::Player, tick);
}

// Overwrites go without fading out an earlier copy, so call Disappear before showing again.
void FloatingViewBase::Appear() {
    if (!_template) return;
    go = Engine::Instantiate(*_template);
    go->SetActive(true);
    root = go->Find("Root");
    rootView = root ? root->Find("View") : nullptr;
    _alphaFuture = New<MaterialInstanceAlphaCompositeFuture>(go.Get(), 0.f, 1.f, 0.5f);
    FutureExtension::Bind(_alphaFuture, this)->Run();
}

void FloatingViewBase::Disappear() {
    if (!go) return;
    float from = 1;
    if (_alphaFuture) {
        // Starts the fade-out from the alpha reached so far: a fade-in interrupted at 0.4 goes
        // down from 0.4 instead of jumping to 1. The value is read before the cancel.
        from =
            _alphaFuture->HasEnded() && !_alphaFuture->IsCancelled() ? 1 : _alphaFuture->CurrentAlphaStep();
        _alphaFuture->Cancel();
        _alphaFuture = nullptr;
    }
    // The fade runs on a component of the object itself, so it does not need this view. Clearing
    // go at once makes Tick and a second Disappear do nothing.
    std::exchange(go, nullptr)->GetOrAddComponent<ChangeAlphaComponent>().Run(from, 0, 0.5f, true);
    root = nullptr;
    rootView = nullptr;
}

void FloatingViewBase::SetDirection(float x) {
    // Zero counts as facing right.
    if (rootView) rootView->SetLocalScale({x >= 0 ? 1.f : -1.f, 1, 1});
}

void FloatingViewBase::SetStartDirection() {
    const bool right =
        character && character->View() && character->View()->GetDirection() == HorizontalDirection::Right;
    SetDirection(right ? 1 : -1);
}

void FloatingViewBase::DropImmediately() {
    // Must be set before Drop, because OnDrop reads it to choose between destroying and fading.
    _immediately = true;
    Drop();
}

void FloatingViewBase::OnDrop() {
    LoopOffAll();
    if (_immediately) {
        if (go) std::exchange(go, nullptr)->Destroy();
    } else {
        Disappear();
    }
    LoopBehaviour::OnDrop();
}

// Moves current towards target like a critically damped spring. The caller keeps velocity between
// calls, as each one reads and updates it. From 0 towards 1 at rest, with smoothTime 0.5 and
// deltaTime 0.25, the result is about 0.263 and the velocity about 1.47.
Vector3 FloatingViewBase::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                                     float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x): for x = 1 it gives 1 / 2.715, about 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 original = target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    // Limits the distance considered: maxSpeed 10 and smoothTime 0.5 cut a gap of 8 to 5. The test
    // for a positive length avoids dividing by zero.
    if (length > maxChange && length > 0) change = change / length * maxChange;
    target = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive product means the step went past the real target, so the result is set on it and
    // the velocity becomes zero.
    if (glm::dot(original - current, output - original) > 0) {
        output = original;
        velocity = deltaTime > 0 ? (output - original) / deltaTime : Vector3();
    }
    return output;
}

FloatingMagicWeapon::FloatingMagicWeapon(CharacterView& characterView, SceneObject& weaponTemplate)
    : FloatingViewBase(characterView, weaponTemplate) {}

void FloatingMagicWeapon::CreateWeapon() {
    Appear();
    if (!go) return;
    _settings = go->GetComponentInChildren<FloatingMagicWeaponSettingsComponent>(true);
    SceneObject* point = character && character->View() ? character->View()->MagicWeaponPoint.Get() : nullptr;
    if (_settings) _settings->floatingPoint = point;
    // Starts the weapon at its point, so it does not have to fly there from the template's
    // position.
    if (point) go->SetPosition(point->Position());
    _animator = go->GetComponentInChildren<Animator>(true);
    SetStartDirection();
}

void FloatingMagicWeapon::Show() {
    CreateWeapon();
    _lock = false;
    _lockDirection = 0;
    GEvent::Attach(DialogEvents::Start, {this, &FloatingMagicWeapon::OnDialogStart}, this);
    GEvent::Attach(DialogEvents::Finish, {this, &FloatingMagicWeapon::OnDialogFinish}, this);
}

void FloatingMagicWeapon::Hide() {
    Unsubscribe();
    Disappear();
    _lock = true;
}

// Runs a second time when a hidden weapon is dropped, so detaching must tolerate handlers that are
// no longer attached.
void FloatingMagicWeapon::Unsubscribe() {
    GEvent::Detach(DialogEvents::Start, {this, &FloatingMagicWeapon::OnDialogStart});
    GEvent::Detach(DialogEvents::Finish, {this, &FloatingMagicWeapon::OnDialogFinish});
}

void FloatingMagicWeapon::OnDialogStart() {
    if (go) go->SetActive(false);
}

void FloatingMagicWeapon::OnDialogFinish() {
    if (go) go->SetActive(true);
}

void FloatingMagicWeapon::Attack() {
    if (_animator) _animator->SetTrigger(Attack1);
    // Holds the facing for one second of loop time, which Tick counts down.
    _lockDirection = 1;
}

void FloatingMagicWeapon::Tick() {
    if (!go || _lock || !_settings || !_settings->floatingPoint) return;
    const float dt = LTime::DeltaTime();
    const Vector3 position = go->Position();
    const Vector3 point = _settings->floatingPoint->Position();
    Vector3 velocity{};
    const float distance = glm::length(point - position);
    if (distance < 0.001f) {
        go->SetPosition(point);
    } else {
        // Speed is three times the distance, at least 1 and at most maxSpeed, which std::clamp
        // needs to be no less than 1. A distance of 2 with maxSpeed 10 and dt 0.02 gives a step of
        // 0.12. The lower bound lets the weapon arrive instead of slowing endlessly.
        const float step = std::clamp(3 * distance, 1.f, _settings->maxSpeed) * dt;
        if (distance > step) {
            velocity = (point - position) / distance * step;
            go->SetPosition(position + velocity);
        } else {
            go->SetPosition(point);
        }
    }
    if (_lockDirection > 0) _lockDirection -= dt;
    // Here velocity is the distance moved in this tick, not a rate, so a step of 0.12 turns the
    // weapon and one of 0.05 does not. On arrival it is zero and the facing stays.
    if (glm::length(velocity) > 0.1f && _lockDirection <= 0) SetDirection(velocity.x);
}

void FloatingMagicWeapon::OnDrop() {
    Unsubscribe();
    FloatingViewBase::OnDrop();
}

} // namespace Saltwake::World
