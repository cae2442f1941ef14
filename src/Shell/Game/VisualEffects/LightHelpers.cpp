/*
 * Tints particle emitters with the colour of the global light, and records the rectangle of a
 * shadow caster. A marker puts its light into one shared weak slot when created. The tinting
 * component reads that slot when enabled and then on a countdown, so a light that appears later is
 * picked up at the next tint.
 */
#include "Shell/Game/VisualEffects/LightHelpers.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/ShadowCaster.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"

namespace Saltwake::Game {
namespace {

ApplicationStatic<Weak<Light>> globalLight;

} // namespace

Light* GlobalLightMarkerComponent::GlobalLight() {
    return *globalLight;
}

void GlobalLightMarkerComponent::OnCreate() {
    *globalLight = GetSceneObject().GetComponent<Light>();
}

void SetGlobalLightParticleSystemComponent::Colorize() {
    const Light* light = GlobalLightMarkerComponent::GlobalLight();
    if (!light) return;
    for (ParticleEmitter* emitter : _emitters) {
        if (!emitter) continue;
        Color& color = emitter->Settings().StartColor;
        color = light->GetColor().WithAlpha(color.a);
    }
}

void SetGlobalLightParticleSystemComponent::Describe(Fields& fields) {
    fields.Optional("deactivateOnCreate", _deactivateOnCreate);
}

void SetGlobalLightParticleSystemComponent::OnCreate() {
    // The list is taken once, so emitters added below the object later are not tinted.
    const auto emitters = GetSceneObject().GetComponentsInChildren<ParticleEmitter>(true);
    _emitters.assign(emitters.begin(), emitters.end());
    if (_deactivateOnCreate) GetSceneObject().SetActive(false);
}

void SetGlobalLightParticleSystemComponent::OnUpdate() {
    _secondsToTint -= Time::DeltaTime();
    if (_secondsToTint <= 0) Retint();
}

void SetGlobalLightParticleSystemComponent::Retint() {
    _secondsToTint = Interval;
    Colorize();
}

void ShadowCasterBox2D::OnCreate() {
    const Vector2 position = GetSceneObject().Position();
    const std::vector<Vector2>& points = Deref(GetSceneObject().GetComponent<ShadowCaster>()).Points();
    // Starts from the first point, so the object's own position is not included needlessly: points
    // (1, 1) and (3, 2) at position (10, 5) span (11, 6) to (13, 7).
    _rect = Bounds::FromCorner(points.empty() ? position : position + points.front(), {0, 0});
    for (const Vector2& point : points) _rect = _rect.Including(position + point);
}

} // namespace Saltwake::Game
