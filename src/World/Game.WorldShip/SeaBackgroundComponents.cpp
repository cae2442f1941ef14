/*
 * Animates the scenery behind the ship: fading sprites, lightning, water stirred by speed and a
 * gate's portal. The components work independently of one another, each on scene objects that it
 * looks up at creation or is given as fields. These are held weakly, so one that has gone is
 * skipped. The fades and the water scale values recorded at creation, which keeps the result from
 * drifting over the frames.
 */
#include "World/Game.WorldShip/SeaBackgroundComponents.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Base/UnsavedRandom.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/MapPoints/WarpMapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"
#include "Shell/Game/VisualEffects/Materials/MaterialFades.h"
#include "Shell/Game/VisualEffects/Water/WaterControllerComponent.h"
#include "Shell/Game/VisualEffects/Water/WaterReflection.h"
#include <algorithm>

#include <algorithm>

namespace Saltwake::WorldShip {

void AlphaBackgroundComponent::Describe(Fields& fields) {
    fields.Optional("time", time);
    fields.Optional("destroyComponentAfter", destroyComponentAfter);
}

void AlphaBackgroundComponent::OnCreate() {
    _spriteRenderers.clear();
    _spriteRenderersAlpha.clear();
    _spriteRenderers.reserve(128);
    _spriteRenderersAlpha.reserve(128);
    // The two lists share their indices. Each sprite's own alpha must be read before `SetAlpha(0)`
    // below, because the fades scale it: a sprite of 0.8 is at 0.2 a quarter of the way in.
    for (SpriteRenderer* sprite : GetSceneObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        _spriteRenderers.emplace_back(sprite);
        _spriteRenderersAlpha.push_back(sprite->GetColor().a);
    }
    SetAlpha(0);
    _eta = 0;
    _showUp = true;
    _fadeIn = false;
}

void AlphaBackgroundComponent::FadeIn() {
    _eta = 0;
    _showUp = false;
    _fadeIn = true;
}

void AlphaBackgroundComponent::ShowImmediately() {
    // `_showUp` stays set, so the next update finds the fade in complete and ends it in the usual
    // way. Without this line that update would drop the sprites back to the start of the fade.
    _eta = time;
    SetAlpha(1);
}

void AlphaBackgroundComponent::OnUpdate() {
    if (!_showUp && !_fadeIn) return;
    _eta += LTime::DeltaTime();
    // A fade of no time is over at once.
    const float f = time > 0 ? _eta / time : 1;
    if (_showUp) {
        if (f >= 1) {
            _showUp = false;
            SetAlpha(1);
            End();
        } else {
            SetAlpha(f);
        }
    } else {
        if (f >= 1) {
            _fadeIn = false;
            SetAlpha(0);
            End();
        } else {
            SetAlpha(1 - f);
        }
    }
}

void AlphaBackgroundComponent::End() {
    // Both fades end here, so with the flag set the component is gone after the first one and
    // cannot run another.
    if (destroyComponentAfter) Destroy();
}

void AlphaBackgroundComponent::SetAlpha(float factor) {
    for (size_t i = 0; i < _spriteRenderers.size(); ++i) {
        SpriteRenderer* sprite = _spriteRenderers[i].Get();
        if (!sprite) continue;
        Color color = sprite->GetColor();
        color.a = _spriteRenderersAlpha[i] * factor;
        sprite->SetColor(color);
    }
}

// Storms

void StormWatersBlockerComponent::Describe(Fields& fields) {
    fields.Optional("randomTime", randomTime);
}

void StormWatersBlockerComponent::OnCreate() {
    _lightnings.clear();
    for (SceneObject* child : GetSceneObject().Children()) {
        auto* sprite = child->GetComponent<SpriteRenderer>();
        if (!sprite) continue;
        auto& hsv = child->GetOrAddComponent<HSVMaterialComponent>();
        hsv.Saturation = 1;
        hsv.SetValue(1);
        hsv.ApplyRuntime();
        // Children with a sprite stay inactive until a strike picks them; the others are left
        // alone.
        child->SetActive(false);
        _lightnings.emplace_back(sprite);
    }
}

void StormWatersBlockerComponent::OnUpdate() {
    const float dt = LTime::DeltaTime();
    // The countdown runs before the new draw, so a strike due in the last frame of a period is not
    // overwritten. With `randomTime` 6, a draw of 2.5 at second 6 strikes at about 8.5, and the
    // next draw comes at 12.
    if (_time > 0) {
        _time -= dt;
        if (_time <= 0) Strike();
    }
    _eta += dt;
    if (_eta >= randomTime) {
        _eta = 0;
        _time = UnsavedRandom::Range(0.f, randomTime);
    }
}

void StormWatersBlockerComponent::Strike() {
    // Strikes do not overlap: one that falls due while the last is still fading is skipped.
    if (_future || _lightnings.empty()) return;
    const int index = UnsavedRandom::Range(0, static_cast<int>(_lightnings.size()));
    SpriteRenderer* lightning = _lightnings[index].Get();
    if (!lightning) return;
    SceneObject& object = lightning->GetSceneObject();
    object.SetActive(true);
    _future = New<MaterialInstanceAlphaCompositeFuture>(&object, 1.f, 0.f, 1.f);
    // Both captures are weak because the object or the component may be gone before the fade is
    // over. Clearing `_future` is what allows the next strike.
    _future->AddListener(FutureCompletionState::Done, [self = Weak<StormWatersBlockerComponent>(this),
                                                       target = Weak<SceneObject>(&object)](IFuture&) {
        if (SceneObject* shown = target.Get()) shown->SetActive(false);
        if (StormWatersBlockerComponent* storm = self.Get()) storm->_future = nullptr;
    });
    _future->Run();
}

void StormWatersBlockerComponent::OnDestroy() {
    // The member is emptied first, and the local reference keeps the future alive while it is
    // cancelled.
    if (const Ref<IFuture> future = std::exchange(_future, nullptr)) future->Cancel();
}

// Water

void WaterSpeedToWindComponent::Describe(Fields& fields) {
    fields.Optional("turbulenceStrengthMult", turbulenceStrengthMult);
    fields.Optional("windStrengthMult", windStrengthMult);
}

void WaterSpeedToWindComponent::OnCreate() {
    _reflection = GetSceneObject().GetComponent<WaterReflection>();
    if (SceneObject* parent = GetSceneObject().Parent())
        _waterController = parent->GetComponent<WaterControllerComponent>();
    // These are the base for each frame's result; starting from the current values would compound
    // them frame after frame.
    if (WaterReflection* reflection = _reflection.Get()) {
        _initTurbulenceStrength = reflection->TurbulencesStrength;
        _initWindStrength = reflection->WindStrength;
    }
}

void WaterSpeedToWindComponent::OnLateUpdate() {
    WaterReflection* reflection = _reflection.Get();
    WaterControllerComponent* water = _waterController.Get();
    if (!reflection || !water) return;
    const auto bound = [](float value, float max) { return value < 0 ? 0.f : std::min(value, max); };
    // With a base of 0.5, a multiplier of 1, water speed 2 and weather 1.5 the result is 3.75, cut
    // to the controller's maximum if that is lower. A negative result becomes 0.
    reflection->TurbulencesStrength =
        bound(water->WeatherMult * (_initTurbulenceStrength + turbulenceStrengthMult * water->WaterSpeed),
              water->TurbulencesStrengthMax);
    reflection->WindStrength =
        bound(water->WeatherMult * (_initWindStrength + water->WaterSpeed * windStrengthMult),
              water->WindStrengthMax);
}

// Warp gates

void ActivatePortalComponent::Describe(Fields& fields) {
    fields.Optional("portalLight", portalLight);
    fields.Optional("portalOn1", portalOn1);
    fields.Optional("portalOn2", portalOn2);
}

bool ActivatePortalComponent::InitializationCheck() {
    return ActiveSections::AreAllInitialized();
}

void ActivatePortalComponent::Initialize() {
    Traveling& traveling = GlobalState::Context()->GetChild<Traveling>(BlEntityId::Traveling);
    auto* warp = As<WarpMapPoint>(traveling.FindMapPoint());
    if (!warp) return;
    _warpPoint = warp;
    // The parts go dark first, whatever state they were created in. A gate already activated is
    // then lit at once; otherwise the event is awaited. At any other kind of point the parts stay
    // as they are.
    SwitchPortal(false);
    if (warp->IsActivated()) SwitchPortal(true);
    else _activated = warp->Attach(warp->Categories().Activated, this, &ActivatePortalComponent::OnActivated);
}

void ActivatePortalComponent::SwitchPortal(bool on) {
    for (const Weak<SceneObject>& part : {portalLight, portalOn1, portalOn2})
        if (SceneObject* object = part.Get()) object->SetActive(on);
}

void ActivatePortalComponent::OnComponentDestroy() {
    // The handler is detached before the gate is released, so that a later activation does not
    // call into a destroyed component.
    if (_activated) std::exchange(_activated, std::nullopt)->Detach();
    _warpPoint = nullptr;
}

} // namespace Saltwake::WorldShip
