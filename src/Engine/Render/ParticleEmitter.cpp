#include "Engine/Render/ParticleEmitter.h"

#include "Engine/Application.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/Time.h"

#include <algorithm>
#include <bit>

namespace Saltwake::Engine {
namespace {

/// Equal to the bit in all that places a cloud's quads, which the depth does not.
bool SamePlace(const Transform& one, const Transform& other) {
    const auto bits = [](const Transform& place) {
        return std::array{
            std::bit_cast<std::uint32_t>(place.AxisX.x),  std::bit_cast<std::uint32_t>(place.AxisX.y),
            std::bit_cast<std::uint32_t>(place.AxisY.x),  std::bit_cast<std::uint32_t>(place.AxisY.y),
            std::bit_cast<std::uint32_t>(place.Origin.x), std::bit_cast<std::uint32_t>(place.Origin.y)};
    };
    return bits(one) == bits(other);
}

} // namespace

ParticleEmitter::ParticleEmitter() {
    LoseTies();
}

ParticleEmitter::~ParticleEmitter() {
    Settle();
}

std::vector<ParticleEmitter*> ParticleEmitter::Family() const {
    return GetSceneObject().GetComponentsInChildren<ParticleEmitter>();
}

ParticleSettings& ParticleEmitter::Settings() {
    return Change().Settings;
}

int ParticleEmitter::ParticleCount() const {
    Settle();
    return _cloud.Count();
}

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : Family()) {
        if (emitter->IsActiveAndEnabled()) emitter->PlayCloud();
    }
}

void ParticleEmitter::PlayCloud() {
    Change().Play();
    Scheduler::SetAwake(*this, Hook::LateUpdate, true);
    if (IsActiveAndEnabled()) SetListed(true);
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* emitter : Family()) emitter->Change().StopEmitting();
}

void ParticleEmitter::Clear() {
    for (ParticleEmitter* emitter : Family()) emitter->Change().Clear();
}

void ParticleEmitter::Restart() {
    Stop();
    Clear();
    Play();
}

bool ParticleEmitter::IsPlaying() const {
    return std::ranges::any_of(Family(), [](const ParticleEmitter* emitter) {
        emitter->Settle();
        return emitter->_cloud.IsPlaying();
    });
}

bool ParticleEmitter::IsStopped() const {
    return std::ranges::all_of(Family(), [](const ParticleEmitter* emitter) {
        emitter->Settle();
        return emitter->_cloud.IsStopped();
    });
}

void ParticleEmitter::Settle() const {
    if (_handing) {
        if (WorkerPool* workers = WorkerPool::Find()) workers->Finish(_handing);
    }
    if (!_ticket) return;
    // A step that has ended needs nothing more of the workers' records, which another core wrote last. One
    // that threw never says that it has ended, and is taken back through the pool, which logs the error.
    if (_stepped.load(std::memory_order_acquire)) {
        _ticket = {};
        return;
    }
    // The workers outlive every scene, so that a ticket never outlives them.
    if (WorkerPool* workers = WorkerPool::Find()) workers->Finish(_ticket);
}

ParticleCloud& ParticleEmitter::Change() {
    Settle();
    _filled = false;
    return _cloud;
}

bool ParticleEmitter::IsFilledFor(const Transform& place) const {
    return _filled && _filledFrame == Time::FrameCount() && SamePlace(place, _place);
}

Bounds ParticleEmitter::WorldBounds() const {
    Settle();
    const Transform& place = GetSceneObject().WorldTransform();
    return IsFilledFor(place) ? _bounds : _cloud.WorldBounds(place);
}

void ParticleEmitter::Draw(Batcher& batcher) {
    Settle();
    // Many effects wait with nothing out, and their objects need not be placed for that.
    if (_cloud.Count() == 0) return;
    const Transform& place = GetSceneObject().WorldTransform();
    if (!IsFilledFor(place)) {
        // Moved since its late update, or drawn outside a frame's own drawing.
        _cloud.Fill(place);
        _place = place;
        _bounds = _cloud.WorldBounds(place);
        _filled = true;
        _filledFrame = Time::FrameCount();
    }
    if (WorkerPool* workers = WorkerPool::Find()) _handing = _cloud.HandLater(batcher, Look(), *workers);
    else _cloud.Hand(batcher, Look());
}

void ParticleEmitter::Describe(Fields& fields) {
    Change().Settings.Describe(fields);
    fields.Optional("AutoPlay", _autoPlay);
    Renderer::Describe(fields);
}

void ParticleEmitter::OnDrawnFieldChanged(const void*) {
    Change();
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    if (_autoPlay) PlayCloud();
}

void ParticleEmitter::OnLateUpdate() {
    Settle();
    // A stopped cloud only starts again by PlayCloud, which wakes it; many effects wait so for long,
    // and draw nothing meanwhile.
    if (_cloud.IsStopped()) {
        Scheduler::SetAwake(*this, Hook::LateUpdate, false);
        SetListed(false);
        return;
    }
    _place = GetSceneObject().WorldTransform();
    _deltaTime = Time::DeltaTime();
    const Application* application = Application::Find();
    _fills = application && application->IsDrawing();
    _filled = false;
    _filledFrame = Time::FrameCount();
    if (WorkerPool* workers = WorkerPool::Find()) {
        // Weighed by what it has to move and draw, and the little that every cloud costs.
        constexpr int CloudWeight = 16;
        _stepped.store(false, std::memory_order_relaxed);
        _ticket = workers->Queue(&ParticleEmitter::Step, this, _cloud.Count() + CloudWeight);
    } else {
        Step(this);
    }
}

void ParticleEmitter::Step(void* emitter) {
    ParticleEmitter& self = *static_cast<ParticleEmitter*>(emitter);
    ParticleCloud& cloud = self._cloud;
    cloud.Update(self._deltaTime, self._place);
    if (self._fills && cloud.Count() > 0) {
        cloud.Fill(self._place);
        self._bounds = cloud.WorldBounds(self._place);
        self._filled = true;
    }
    self._stepped.store(true, std::memory_order_release);
}

void ParticleEmitter::OnReuse() {
    Renderer::OnReuse();
    Change().Renew();
}

void ParticleEmitter::OnDisable() {
    ParticleCloud& cloud = Change();
    cloud.StopEmitting();
    cloud.Clear();
    Renderer::OnDisable();
}

} // namespace Saltwake::Engine
