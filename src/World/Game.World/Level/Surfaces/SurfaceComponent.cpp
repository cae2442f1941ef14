/*
 * Applies a surface's effects at intervals to the characters that overlap its collider, then fades
 * the patch out and destroys its object. `Initialize` settles who is hit and starts a repeating
 * timer, and `Tick` refreshes the list of characters through `FindCharacters` and runs a separate
 * countdown for each. Enabling and disabling pause and resume that timer together with the
 * collider, particles and light. `PendingDestroy` ends the ticking and hands the object to a fade,
 * which destroys it on completion. `Setup` has to come before `Initialize`, which otherwise takes
 * the level's own owner and description.
 */
#include "World/Game.World/Level/Surfaces/SurfaceComponent.h"

#include "Base/Lists.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/Fields.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Projectiles/SurfaceDescription.h"
#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/ZelmoFrameworkV2/LoopFutures/WaitFuture.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/Tweens/InterpolateFuture.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"
#include "World/Game.World/Level/LevelUtil.h"

namespace Saltwake::World {
namespace {

// The first hits wait this long, so that a character can step out of a fresh patch.
constexpr float FirstHitDelay = 0.5f;

} // namespace

void SurfaceComponent::Setup(ICharacter* owner, const SurfaceDescription& surfaceDescription) {
    _owner = owner;
    // Only the address is kept, so the description must outlive this component.
    _surfaceDescription = &surfaceDescription;
}

void SurfaceComponent::Describe(Fields& fields) {
    fields.Optional("surfaceKey", _surfaceKey);
}

void SurfaceComponent::Initialize() {
    _surfaceCollider = GetSceneObject().GetComponent<Collider>();
    _particles = GetSceneObject().GetComponentInChildren<ParticleEmitter>();
    _light = GetSceneObject().GetComponentInChildren<Light>();

    // `TargetLayers` also fills in the owner and the description of a level surface, so it must
    // run before the duration is read below.
    _filter = ColliderFilter::WithoutTriggers(TargetLayers());
    _lifeTime = static_cast<float>(_surfaceDescription->DurationMs) / 1000.f;
    _tickTimer = TimerUtil::Create(CustomLoops::Surfaces, TickPeriod, {this, &SurfaceComponent::Tick},
                                   /*once=*/false, /*callInCurrentFrame=*/false);
    // A component disabled before this point had no timer for `OnDisable` to pause, so the new one
    // is paused here.
    if (!IsActiveAndEnabled()) _tickTimer->Pause();
}

uint32_t SurfaceComponent::TargetLayers() {
    if (_owner) {
        if (FactionsUtil::IsAllyFaction(_owner->GetFaction(), Factions::Enemy))
            return LayerUtil::GetLayerMask(GameLayers::Player);
        if (FactionsUtil::IsAllyFaction(_owner->GetFaction(), Factions::Hero))
            return LayerUtil::GetLayerMask(GameLayers::Enemy);
        // With a zero mask `FindCharacters` finds nobody, yet the patch still lives out its time.
        return 0;
    }
    _owner = &LevelUtil::GetLevelHazardOwner();
    _surfaceDescription = &LevelUtil::GetLevelSurface(_surfaceKey);
    return LevelUtil::ImpactLayerMask(_surfaceDescription->ImpactType);
}

void SurfaceComponent::OnEnable() {
    // The collider is looked up afresh because `_surfaceCollider` is not set until `Initialize`
    // has run.
    if (Collider* collider = GetSceneObject().GetComponent<Collider>()) collider->SetEnabled(true);
    if (_tickTimer) _tickTimer->Play();
    ShowBurning(true);
}

void SurfaceComponent::OnDisable() {
    if (Collider* collider = GetSceneObject().GetComponent<Collider>()) collider->SetEnabled(false);
    if (_tickTimer) {
        _tickTimer->Pause();
        // `_eta` and `_damageDelay` keep their values, so a patch switched back on neither repeats
        // the first wait nor regains lifetime.
        _tickTimer->Reset();
    }
    ShowBurning(false);
}

void SurfaceComponent::ShowBurning(bool burning) {
    // A switched surface shows that it is harmless while it is off.
    if (ParticleEmitter* particles = _particles) {
        if (burning) particles->Play();
        else particles->Stop();
    }
    if (Light* light = _light) light->SetEnabled(burning);
}

void SurfaceComponent::OnComponentDestroy() {
    if (_tickTimer) std::exchange(_tickTimer, nullptr)->Drop();
    // The fade's light callback captures `this`, so the fade must not outlive the component.
    if (_compositeFuture) std::exchange(_compositeFuture, nullptr)->Cancel();
}

void SurfaceComponent::Tick() {
    _damageDelay += TickPeriod;
    // This return also holds back `_eta`, so the lifetime starts counting only after the wait: a
    // patch of 3000 ms begins to fade roughly 3.4 seconds after its first start.
    if (_damageDelay < FirstHitDelay) return;

    FindCharacters();
    for (auto& [character, time] : _charactersDic) {
        if (!character || character->Model().IsDead()) continue;
        // A newcomer starts at 0 and is therefore hit on this very tick. With an `UpdateTimeMs` of
        // 500 the next hit follows about five ticks later.
        time -= TickPeriod;
        if (time > 0) continue;
        // When nothing was applied the countdown stays at or below zero, so the attempt is
        // repeated on the next tick.
        if (!LevelUtil::ApplySurface(*_surfaceDescription, *_owner, character->Model())) continue;
        time = static_cast<float>(_surfaceDescription->UpdateTimeMs) / 1000.f;
        if (_surfaceDescription->DestroyOnDone) {
            PendingDestroy();
            // A surface that is used up by one hit spares the characters later in the list.
            return;
        }
    }

    _eta += TickPeriod;
    if (_lifeTime <= _eta) PendingDestroy();
}

// Brings `_charactersDic` in line with the overlap while keeping the countdowns of those who
// stayed. If it holds A and B and the overlap finds B and C, A is dropped, B keeps its time and C
// is added at 0.
void SurfaceComponent::FindCharacters() {
    _charactersInCollider.clear();
    if (!_surfaceCollider || _filter.LayerMask == 0) {
        _charactersDic.clear();
        return;
    }
    for (Collider* collider : Physics::Overlap(*_surfaceCollider, _filter)) {
        const auto* pointer = collider->GetSceneObject().GetComponent<CharacterViewPtr>();
        CharacterView* character = pointer ? pointer->Pointer.Get() : nullptr;
        if (!character || character->Model().IsDead()) continue;
        // A character with several hit boxes is still one character, and is timed once.
        if (!Contains(_charactersInCollider, character)) _charactersInCollider.emplace_back(character);
    }

    // Walking backward lets an entry be erased without shifting those still to be visited.
    for (auto entry = _charactersDic.size(); entry-- > 0;) {
        const auto found = std::ranges::find(_charactersInCollider, _charactersDic[entry].first);
        if (found != _charactersInCollider.end() && _charactersDic[entry].first) {
            // Taking out those already timed leaves only newcomers for the loop at the end.
            _charactersInCollider.erase(found);
        } else {
            _charactersDic.erase(_charactersDic.begin() + static_cast<std::ptrdiff_t>(entry));
        }
    }
    for (const Weak<CharacterView>& character : _charactersInCollider)
        _charactersDic.emplace_back(character, 0.f);
}

void SurfaceComponent::PendingDestroy() {
    // A fade that has begun is not started twice.
    if (_compositeFuture) return;
    // Without the timer nobody is hit during the fade.
    if (_tickTimer) std::exchange(_tickTimer, nullptr)->Drop();

    FutureList fades;
    if (Light* light = _light) {
        // The light's values are captured once, so each step is computed from the start of the
        // fade and not from the step before.
        fades.push_back(New<InterpolateFuture<float>>(
            0.f, 1.f, FadeOutTime,
            InterpolateAction<float>([this, weakLight = Weak<Light>(light),
                                      intensity = light->FalloffIntensity(), size = light->FalloffSize(),
                                      points = light->Points()](float, float, float t) {
                // `FadeLight` dereferences `_light` unchecked, so this test has to come first.
                if (weakLight) FadeLight(intensity, size, points, t);
            })));
    }
    SceneObject& fading = _particles ? _particles->GetSceneObject() : GetSceneObject();
    fades.push_back(New<MaterialInstanceAlphaCompositeFuture>(&fading, 1.f, 0.f, FadeOutTime));
    fades.push_back(New<WaitFuture>(FadeOutTime));

    _compositeFuture = New<CompositeFuture>(fades);
    // The listener holds the object weakly, since the object may be gone before the fade is done.
    _compositeFuture->AddListener(FutureCompletionState::Done,
                                  [object = Weak<SceneObject>(&GetSceneObject())](IFuture&) {
                                      if (object) object->Destroy();
                                  });
    _compositeFuture->Run();
}

void SurfaceComponent::FadeLight(float falloffIntensity, float falloffSize,
                                 const std::vector<Vector2>& points, float t) {
    Light& light = *_light;
    // Intensity moves toward 1 while the size shrinks to 0: from 0.4 it stands at 0.7 half way
    // through.
    light.SetFalloffIntensity(falloffIntensity + (1 - falloffIntensity) * t);
    light.SetFalloffSize(falloffSize * (1 - t));
    if (points.size() < 4 || light.Points().size() < 4) return;
    // The light closes toward its middle line.
    const float minY = points[0].y;
    const float maxY = points[2].y;
    // Points 0 and 1 form the lower edge, 2 and 3 the upper. With edges at 0 and 2 and `t` at 0.5,
    // they move to 0.5 and 1.5, and they meet at 1 when `t` reaches 1.
    const float half = (maxY - minY) * 0.5f * t;
    std::vector<Vector2>& shape = light.Points();
    shape[0].y = shape[1].y = minY + half;
    shape[2].y = shape[3].y = maxY - half;
}

} // namespace Saltwake::World
