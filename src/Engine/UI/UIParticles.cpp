/*
 * Simulates a particle cloud in late update and paints it as world-space quads, which the painter
 * then tints and clips with the element's context.
 */
#include "Engine/UI/UIParticles.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/UIPainter.h"

namespace Saltwake::Engine {

std::vector<UIParticles*> UIParticles::Family() const {
    return GetSceneObject().GetComponentsInChildren<UIParticles>(true);
}

void UIParticles::Pause() {
    for (UIParticles* effect : Family()) effect->_isPaused = true;
}

void UIParticles::Resume() {
    for (UIParticles* effect : Family()) effect->_isPaused = false;
}

Transform UIParticles::Emitter() const {
    // With a unit of 50, a particle 2 to the right of the emitter lies 100 to the right in the
    // object's space.
    return GetSceneObject().WorldTransform() * Transform{{_unit, 0}, {0, _unit}};
}

void UIParticles::Paint(UIPainter& painter) {
    if (_cloud.Count() == 0) return;
    _quads.Begin(_cloud.WorldBounds(Emitter()));
    _cloud.Draw(_quads, Emitter(), _material.Value);
    painter.DrawBatches(_quads);
}

void UIParticles::Describe(Fields& fields) {
    _cloud.Settings.Describe(fields);
    fields.Optional("AutoPlay", _autoPlay);
    fields.Optional("Unit", _unit);
    fields.Optional("Material", _material);
}

void UIParticles::OnElementEnabled() {
    if (_autoPlay) _cloud.Play();
}

void UIParticles::OnLateUpdate() {
    // A paused cloud keeps its particles and is still painted; it just stops advancing.
    if (!_isPaused && !_cloud.IsStopped()) _cloud.Update(Time::DeltaTime(), Emitter());
}

void UIParticles::OnElementDisabled() {
    _cloud.StopEmitting();
    _cloud.Clear();
}

} // namespace Saltwake::Engine
