#include "Engine/Render/ParticleEmitter.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/Time.h"

#include <algorithm>

namespace Saltwake::Engine {

ParticleEmitter::ParticleEmitter() {
    LoseTies();
}

std::vector<ParticleEmitter*> ParticleEmitter::Family() const {
    return GetSceneObject().GetComponentsInChildren<ParticleEmitter>();
}

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : Family()) {
        if (emitter->IsActiveAndEnabled()) emitter->PlayCloud();
    }
}

void ParticleEmitter::PlayCloud() {
    _cloud.Play();
    Scheduler::SetAwake(*this, Hook::LateUpdate, true);
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* emitter : Family()) emitter->_cloud.StopEmitting();
}

void ParticleEmitter::Clear() {
    for (ParticleEmitter* emitter : Family()) emitter->_cloud.Clear();
}

void ParticleEmitter::Restart() {
    Stop();
    Clear();
    Play();
}

bool ParticleEmitter::IsPlaying() const {
    return std::ranges::any_of(Family(),
                               [](const ParticleEmitter* emitter) { return emitter->_cloud.IsPlaying(); });
}

bool ParticleEmitter::IsStopped() const {
    return std::ranges::all_of(Family(),
                               [](const ParticleEmitter* emitter) { return emitter->_cloud.IsStopped(); });
}

Bounds ParticleEmitter::WorldBounds() const {
    return _cloud.WorldBounds(GetSceneObject().WorldTransform());
}

void ParticleEmitter::Draw(Batcher& batcher) {
    // Many effects wait with nothing out, and their objects need not be placed for that.
    if (_cloud.Count() == 0) return;
    _cloud.Draw(batcher, GetSceneObject().WorldTransform(), Look());
}

void ParticleEmitter::Describe(Fields& fields) {
    _cloud.Settings.Describe(fields);
    fields.Optional("AutoPlay", _autoPlay);
    Renderer::Describe(fields);
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    if (_autoPlay) PlayCloud();
}

void ParticleEmitter::OnLateUpdate() {
    if (!_cloud.IsStopped()) _cloud.Update(Time::DeltaTime(), GetSceneObject().WorldTransform());
    // A stopped cloud only starts again by PlayCloud, which wakes it; many effects wait so for long.
    if (_cloud.IsStopped()) Scheduler::SetAwake(*this, Hook::LateUpdate, false);
}

void ParticleEmitter::OnReuse() {
    Renderer::OnReuse();
    _cloud.Renew();
}

void ParticleEmitter::OnDisable() {
    _cloud.StopEmitting();
    _cloud.Clear();
    Renderer::OnDisable();
}

} // namespace Saltwake::Engine
