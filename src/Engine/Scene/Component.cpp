/*
 * Drives a component through its life cycle from a few flags. SetEnabled and Destroy change a flag
 * and let Reconcile act on it: it calls OnCreate on the first activation, then hands the wanted
 * state to SetRunning, which joins or leaves the Scheduler. DestroyNow runs Finish before the
 * object forgets the component.
 */
#include "Engine/Scene/Component.h"

#include "Base/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Scheduler.h"

namespace Saltwake::Engine {

Component::Component() = default;
Component::~Component() = default;

std::string Component::ComponentName() const {
    return NameOf(*_type);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_created) Reconcile();
}

void Component::Destroy() {
    if (_doomed) return;
    _doomed = true;
    Scheduler::DestroyAtFrameEnd(*this);
    Reconcile();
}

void Component::DestroyNow() {
    _doomed = true;
    Reconcile();
    Finish();
    _sceneObject->Forget(*this);
}

void Component::Reconcile() {
    // An OnCreate that calls SetEnabled(false) lands here again and returns; the outer call then
    // reads the new flag, so OnEnable is not called.
    if (_creating) return;
    if (!_created && !_doomed && _sceneObject->IsActiveInHierarchy()) {
        _created = _creating = true;
        Call(&Component::OnCreate);
        _creating = false;
    }
    SetRunning(_created && _enabled && !_doomed && _sceneObject->IsActiveInHierarchy());
}

void Component::SetRunning(bool running) {
    if (_running == running) return;
    // Set before the hooks run, so that a nested request for the same state ends above.
    _running = running;
    if (_type->Uses(Hook::TransformChanged)) _sceneObject->SetWatching(running);
    if (running) {
        Scheduler::Join(*this);
        Call(&Component::OnEnable);
    } else {
        Scheduler::Leave(*this);
        Call(&Component::OnDisable);
    }
}

void Component::Finish() {
    if (std::exchange(_finished, true)) return;
    SetRunning(false);
    if (_created) Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Error("{} on \"{}\": {}", ComponentName(), _sceneObject->Path(), error.what());
    }
}

} // namespace Saltwake::Engine
