#pragma once

#include "Base/Errors.h"
#include "Engine/ApplicationSettings.h"

#include <memory>
#include <vector>

namespace Saltwake::Engine {

/// A part of the engine that has work to do in every frame. The `Application` makes it, calls it
/// and, once all scenes and assets are gone, destroys it. The hooks are listed in frame order.
class Module {
public:
    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    virtual ~Module() = default;

    /// First in the frame; asset completions and the components' starts follow.
    virtual void OnEvents() {}
    /// After the components' fixed step; none or several in a frame.
    virtual void OnFixedStep() {}
    virtual void OnBeforeUpdate() {}
    /// Between the components' update and their late update.
    virtual void OnAnimate() {}
    virtual void OnAfterLateUpdate() {}
    virtual void OnLayout() {}
    /// Skipped while the application is not drawing.
    virtual void OnRender() {}
    /// These two enclose the components' GUI pass.
    virtual void OnGuiBegin() {}
    virtual void OnGuiEnd() {}
    /// Skipped while the application is not drawing.
    virtual void OnPresent() {}
    /// After destroyed objects have ended, before their memory is freed.
    virtual void OnFrameEnd() {}
};

/// A module that its components reach through `T::Instance()`.
template <class T>
class ModuleOf : public Module {
public:
    /// Null when the running application has no such module.
    static T* Find() { return static_cast<T*>(_instance); }
    static T& Instance() {
        if (!_instance) throw InvalidOperationError("This part of the engine needs a running Application");
        return *Find();
    }

protected:
    ModuleOf() { _instance = this; }
    ~ModuleOf() override { _instance = nullptr; }

private:
    static inline ModuleOf* _instance = nullptr;
};

/// Appends the engine's modules. They are called in that order and destroyed in reverse.
void AddEngineModules(std::vector<std::unique_ptr<Module>>& modules, const ApplicationSettings& settings);

} // namespace Saltwake::Engine
