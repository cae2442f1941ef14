/*
 * Runs animated traps that hurt characters touching them, and switches a plain surface on and off.
 * Initialize gathers the animators and boxes of the traps, then starts a timer for Tick. Tick
 * wakes or rests the traps by the hero's distance, finds who touches them and hits those whose
 * wait is over. The animations keep their own cycle in OnUpdate and signal back through Animated,
 * which plays the sound. SurfaceSwitcherComponent stands apart and works through countdowns of its
 * own.
 */
#include "World/Game.World/Level/Surfaces/AnimatedSurfaceComponent.h"

#include "Base/Lists.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/EffectExtraData.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Projectiles/SurfaceDescription.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"
#include "World/Game.World/DataContainers/EffectViewExtraData.h"
#include "World/Game.World/Level/LevelUtil.h"
#include "World/Game.World/Level/Surfaces/SurfaceComponent.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"

#include <cmath>

namespace Saltwake::World {

void AnimationComponent::Describe(Fields& fields) {
    fields.Optional("offset", Offset);
    fields.Optional("timeOn", TimeOn);
    fields.Optional("timeOff", TimeOff);
    fields.Optional("startOnAwake", StartOnAwake);
    fields.Optional("animationOnParam", AnimationOnParam);
}

// StartOnAwake and AnimationOnParam are read once, here, so later changes to them have no effect;
// Offset and the two times are read again on each update.
void AnimationComponent::OnStart() {
    _animator = GetSceneObject().GetComponent<Animator>();
    _isActive = StartOnAwake;
    _animOn = Animator::Hash(AnimationOnParam);
}

void AnimationComponent::OnUpdate() {
    if (!_isActive || !_animator) return;
    // Every trap of a row keeps to the one clock, so traps that share a cycle stay in step.
    const float phase = std::fmod(Time::Now() - Offset, TimeOn + TimeOff);
    const bool on = _animator->GetBool(_animOn);
    // Animated is raised on the change from off to on, not for as long as the trap is on.
    if (!on && phase < TimeOn) {
        _animator->SetBool(_animOn, true);
        // With TimeOff 0 the flag is not cleared below, so this signal comes once and the trap
        // stays on.
        Animated();
    } else if (TimeOff > 0 && on && phase > TimeOn) {
        _animator->SetBool(_animOn, false);
    }
}

void AnimatedSurfaceComponent::Describe(Fields& fields) {
    fields.Optional("surfaceObjects", _surfaceObjects);
    fields.Optional("distanceToActivate", _distanceToActivate);
    fields.Required("surfaceKey", _surfaceKey);
    fields.Optional("useThisComponentAsMain", _useThisComponentAsMain);
    fields.Optional("offset", _offset);
    fields.Optional("timeOn", _timeOn);
    fields.Optional("timeOff", _timeOff);
    fields.Optional("startOnAwake", _startOnAwake);
    fields.Optional("animationOnParam", _animationOnParam);
    fields.Optional("audioClip", _audioClip);
    fields.Optional("audioCooldown", _audioCooldown);
}

bool AnimatedSurfaceComponent::InitializationCheck() {
    _worldLevelData = Locator::Resolve<WorldLevelData>();
    // Initialize may run only when the hero is there, since the first Tick already asks for the
    // distance to it.
    return _worldLevelData && _worldLevelData->HeroParty && _worldLevelData->Hero();
}

void AnimatedSurfaceComponent::Initialize() {
    _owner = &LevelUtil::GetLevelHazardOwner();
    _surfaceDescription = &LevelUtil::GetLevelSurface(_surfaceKey);
    _filter = ColliderFilter::WithoutTriggers(LevelUtil::ImpactLayerMask(_surfaceDescription->ImpactType));

    for (const Weak<SceneObject>& trap : _surfaceObjects) {
        // An entry whose object is gone is passed over; a trap may also lack an animator or a box
        // and still contribute the other.
        if (!trap) continue;
        if (auto* animator = trap->GetComponentInChildren<Animator>(/*includeInactive=*/true)) {
            _animations.emplace_back(&animator->GetSceneObject().GetOrAddComponent<AnimationComponent>());
        }
        if (auto* box = trap->GetComponentInChildren<BoxCollider>(/*includeInactive=*/true))
            _surfaceColliders.emplace_back(box);
    }

    // As main, this component imposes its own timing on all the traps and treats them as one wide
    // trap. Otherwise each trap keeps its timing, its box and its own sound signal.
    if (_useThisComponentAsMain) {
        // The traps share one cycle here, so the first speaks for the row; with all of them
        // connected, the same moment would call PlaySound once per trap.
        if (!_animations.empty())
            _animations.front()->Animated.Add({this, &AnimatedSurfaceComponent::PlaySound});
        for (const Weak<AnimationComponent>& animation : _animations) {
            animation->Offset = _offset;
            animation->TimeOn = _timeOn;
            animation->TimeOff = _timeOff;
            animation->StartOnAwake = _startOnAwake;
            animation->AnimationOnParam = _animationOnParam;
        }
        MergeColliders();
    } else {
        for (const Weak<AnimationComponent>& animation : _animations)
            animation->Animated.Add({this, &AnimatedSurfaceComponent::PlaySound});
    }

    _tickTimer = TimerUtil::Create(CustomLoops::Surfaces, TickPeriod, {this, &AnimatedSurfaceComponent::Tick},
                                   /*once=*/false, /*callInCurrentFrame=*/false);
}

// Stretches the first box over the whole row and switches the others off, so that one overlap
// query serves them all. A row without a box is an error, as there would be nothing to stretch.
void AnimatedSurfaceComponent::MergeColliders() {
    if (_surfaceColliders.empty())
        throw InvalidOperationError("AnimatedSurfaceComponent::Initialize/No main trap");
    BoxCollider& first = *_surfaceColliders.front();
    const Bounds firstBounds = first.WorldBounds();
    Bounds merged = firstBounds;
    for (const Weak<BoxCollider>& collider : _surfaceColliders) {
        const Bounds bounds = collider->WorldBounds();
        merged.min = {std::min(merged.min.x, bounds.min.x), std::min(merged.min.y, bounds.min.y)};
        merged.max = {std::max(merged.max.x, bounds.max.x), std::max(merged.max.y, bounds.max.y)};
        if (collider.Get() != &first) collider->SetEnabled(false);
    }
    // The size is in the first trap's own units; its offset moves so that the box reaches to the right.
    const Vector3 scale = first.GetSceneObject().Scale();
    const Vector2 size = merged.Size();
    // A mirrored object has a negative scale, but a size must be positive, hence the absolute
    // value. The offset below divides by the signed scale, so the box still grows to the right in
    // the world.
    first.SetSize({size.x / std::abs(scale.x), size.y / std::abs(scale.y)});
    // A box grows from its centre, so the centre moves by half the added width. If the first trap
    // spans x 0 to 2 and the row ends at 8, the shift is 3 and the box spans 0 to 8. At scale 2,
    // that is a size of 4 and an offset of 1.5 more.
    const float shift = (size.x - firstBounds.Size().x) / 2;
    first.SetOffset({first.Offset().x + shift / scale.x, first.Offset().y});
}

void AnimatedSurfaceComponent::OnComponentDestroy() {
    // The timer is null if the component goes before it was initialized.
    if (_tickTimer) std::exchange(_tickTimer, nullptr)->Drop();
}

// Acts only when the hero crosses the distance, in either direction; between crossings it just
// returns the current state. A dead hero counts as far away.
bool AnimatedSurfaceComponent::CheckActivation() {
    const CharacterView* hero = _worldLevelData->Hero();
    const bool isNear =
        hero && !hero->Model().IsDead() && hero->View() &&
        glm::distance(hero->View()->Position(), GetSceneObject().Position()) <= _distanceToActivate;
    if (isNear && !_surfacesActivated) {
        for (const Weak<AnimationComponent>& animation : _animations) {
            if (animation) animation->SetActive(true);
        }
        _surfacesActivated = true;
    } else if (!isNear && _surfacesActivated) {
        for (const Weak<AnimationComponent>& animation : _animations) {
            if (animation) animation->SetActive(false);
        }
        // Both lists are emptied together, because Tick relies on every member of _characters
        // having an entry in _charactersDic. The waits are forgotten too, so whoever is found
        // after the next activation can be hit at once.
        _charactersDic.clear();
        _characters.clear();
        _surfacesActivated = false;
    }
    return _surfacesActivated;
}

void AnimatedSurfaceComponent::Tick() {
    if (_worldLevelData->IsDestroying || !CheckActivation()) return;
    // Time is counted in whole tick periods, here and for the waits below, since this method runs
    // from the timer and not once a frame.
    if (_audioCooldownEta > 0) _audioCooldownEta -= TickPeriod;

    FindCharacters();
    for (const Weak<CharacterView>& character : Snapshot(_characters)) {
        if (!character || character->Model().IsDead()) continue;
        auto entry =
            std::ranges::find(_charactersDic, character, &std::pair<Weak<CharacterView>, float>::first);
        // A reference, so that the new wait set by Hit lands in the list.
        float& time = entry->second;
        time -= TickPeriod;
        if (time > 0) continue;
        // Away from the trap its time runs on, so that it is caught as soon as it comes back.
        if (!Contains(_charactersInCollider, character)) continue;
        Hit(*character, time);
    }
}

// Rebuilds the list of those touching a trap now and adds newcomers to the lasting lists. A
// newcomer starts with a wait of zero, so the same tick can already hit it.
void AnimatedSurfaceComponent::FindCharacters() {
    _charactersInCollider.clear();
    const auto query = [&](BoxCollider* collider) {
        if (!collider || !collider->IsEnabled() || !collider->GetSceneObject().IsActiveInHierarchy()) return;
        for (Collider* found : Physics::Overlap(*collider, _filter)) {
            const auto* pointer = found->GetSceneObject().GetComponent<CharacterViewPtr>();
            CharacterView* character = pointer ? pointer->Pointer.Get() : nullptr;
            // A character with several colliders, or standing in two boxes, is listed once and so
            // is hit at most once a tick.
            if (character && !character->Model().IsDead() && !Contains(_charactersInCollider, character))
                _charactersInCollider.emplace_back(character);
        }
    };
    if (_useThisComponentAsMain) {
        // The first box has been stretched over the row by MergeColliders, and the others are
        // disabled.
        if (!_surfaceColliders.empty()) query(_surfaceColliders.front());
    } else {
        for (const Weak<BoxCollider>& collider : _surfaceColliders) query(collider);
    }
    for (const Weak<CharacterView>& character : _charactersInCollider) {
        if (!Contains(_characters, character)) {
            _characters.push_back(character);
            _charactersDic.emplace_back(character, 0.f);
        }
    }
}

void AnimatedSurfaceComponent::Hit(CharacterView& character, float& time) {
    const bool facesRight = character.View()->GetDirection() == HorizontalDirection::Right;
    const auto hit = New<EffectViewExtraData>();
    hit->ContactPoint = Vector2(character.View()->Position());
    // The direction is opposite to the way the character faces: -1 for one that faces right.
    hit->Direction = {facesRight ? -1.f : 1.f, 0};
    const auto extraData = New<EffectExtraData>();
    extraData->SetExtraValue(EffectViewExtraData::Hash, hit);
    // The wait starts only if some effect was applied; otherwise the time stays at zero or below
    // and the next tick tries again. An UpdateTimeMs of 1500 gives a wait of 1.5 s.
    if (LevelUtil::ApplySurface(*_surfaceDescription, *_owner, character.Model(), extraData.Get()))
        time = static_cast<float>(_surfaceDescription->UpdateTimeMs) / 1000.f;
}

void AnimatedSurfaceComponent::PlaySound() {
    // One cooldown serves all the traps of this component, so those that strike close together
    // make one sound. Tick counts it down, so it stands still while the hero is away.
    if (_audioCooldownEta > 0) return;
    LevelUtil::PlaySound(_audioClip, GetSceneObject().Position());
    _audioCooldownEta = _audioCooldown;
}

void SurfaceSwitcherComponent::Describe(Fields& fields) {
    fields.Optional("offsetTime", _offsetTime);
    fields.Optional("enableTime", _enableTime);
    fields.Optional("disableTime", _disableTime);
}

void SurfaceSwitcherComponent::OnStart() {
    _surfaceComponent = GetSceneObject().GetComponent<SurfaceComponent>();
}

// After the offset, the surface is on for _enableTime and off for _disableTime, over and over. A
// countdown below zero is not running, and both below zero starts a new round.
void SurfaceSwitcherComponent::OnUpdate() {
    if (!_surfaceComponent || !_surfaceComponent->IsReady()) return;
    const float dt = Time::DeltaTime();
    if (_offsetTime > 0) {
        if (_surfaceComponent->IsEnabled()) _surfaceComponent->SetEnabled(false);
        _offsetTime -= dt;
        return;
    }
    if (_enableTimeElapsed < 0 && _disableTimeElapsed < 0) {
        _enableTimeElapsed = _enableTime;
        _surfaceComponent->SetEnabled(true);
    }
    if (_enableTimeElapsed >= 0) {
        _enableTimeElapsed -= dt;
        // With _enableTime 2 and _disableTime 1, the surface goes off after 2 s and comes on again
        // about 1 s later.
        if (_enableTimeElapsed < 0) {
            _surfaceComponent->SetEnabled(false);
            _disableTimeElapsed = _disableTime;
        }
    }
    // This also runs in the update that has just started the off time, so that frame already
    // counts towards it.
    if (_disableTimeElapsed >= 0) _disableTimeElapsed -= dt;
}

} // namespace Saltwake::World
