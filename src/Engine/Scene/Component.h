#pragma once

#include "Base/Object.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace Saltwake::Engine {

class Component;
class Fields;
class SceneObject;

/// The hooks that the engine calls only on components whose class overrides them.
enum class Hook : std::uint8_t { FixedStep, Update, LateUpdate, Gui, Start, TransformChanged };

/// What the engine knows about one component class.
struct ComponentType {
    const std::type_info& Class;
    Ref<Component> (*Create)();
    std::uint8_t Hooks;
    /// A copy of a template made only of such components can be put back and taken again
    /// (`PutBack`, `Template::Take`): see `Component::OnReuse`.
    bool Reusable = false;

    bool Uses(Hook hook) const { return (Hooks >> static_cast<int>(hook) & 1) != 0; }
};

/// A piece of data or behaviour on a scene object. It is made by `SceneObject::AddComponent`, by
/// a template or by cloning, and lives until it or its object is destroyed. An exception that
/// leaves a life-cycle or frame hook is logged and ends that call only.
class Component : public Object {
public:
    ~Component() override;

    /// Stays readable after destruction, for as long as the component itself is held.
    /// The object is whole before it holds any component, so only whether there is one is asked.
    SceneObject& GetSceneObject() const {
        SceneObject* object = _sceneObject.Held();
        if (!object) ThrowNullReference();
        return *object;
    }
    const ComponentType& GetType() const { return *_type; }
    /// The name that templates use, or the class's name when it is not registered.
    std::string ComponentName() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Disables the component and hides it from searches now, and ends it with the frame.
    void Destroy();
    void DestroyNow();
    /// True from the moment that it was told to be destroyed.
    bool IsDoomed() const { return _doomed; }

    /// Declares the fields that templates set, clones copy and clips animate.
    virtual void Describe(Fields&) {}

    // These five are also called on inactive objects and in the prototypes of templates.

    /// Put on its object, before its fields are set: the place to add components that it needs.
    virtual void OnAttach() {}
    /// The whole tree has been read or cloned. Throwing rejects the template.
    virtual void OnLoaded() {}
    /// The object, or one of its ancestors, was given another parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, moved in the order, or switched on or off.
    virtual void OnChildrenChanged() {}
    /// A `FieldBinding` is about to write the member at this address: the place to take back what
    /// another thread reads of it.
    virtual void OnFieldWriting(const void*) {}
    /// A `FieldBinding` wrote the member at this address.
    virtual void OnFieldChanged(const void*) {}
    /// The copy that holds it was put back and is taken again, and this takes the place of its
    /// constructor: it is inactive, its fields are set to the template's next, and `OnLoaded`
    /// follows. `OnCreate` and `OnStart` are not called again. A class that declares
    /// `static constexpr bool Reusable = true` puts back here whatever a new one would have and a
    /// disable does not already reset.
    virtual void OnReuse() {}

    /// The object is active for the first time, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame hook but never inside the call that made the component.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnGui() {}
    /// The world transform went stale. Not repeated until somebody has read it again.
    virtual void OnTransformChanged() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` was called.
    virtual void OnDestroy() {}

protected:
    Component();

private:
    friend class SceneObject;
    friend class Scheduler;

    static constexpr int FrameHookCount = 4;

    /// Calls the hooks that bring the component in line with its own and its object's flags.
    void Reconcile();
    void SetRunning(bool running);
    void Finish();
    void Call(void (Component::*hook)());

    Ref<SceneObject> _sceneObject;
    const ComponentType* _type = nullptr;
    /// When it last joined the frame hooks' lists, which keep their members in that order, and which of
    /// the lists it is in, a bit for each hook.
    std::uint64_t _frameOrder = 0;
    std::uint8_t _frameHooks = 0;
    bool _enabled = true;
    bool _creating = false;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
    bool _finished = false;
};

/// A pointer to an inherited method has the type of the class that declares it, which tells at
/// compile time whether anything between `Component` and `T` overrides a hook.
template <class T>
constexpr std::uint8_t HooksOf() {
    using Default = void (Component::*)();
    const bool inherited[] = {requires {{&T::OnFixedStep} -> std::same_as<Default>;
}
, requires {
    { &T::OnUpdate } -> std::same_as<Default>;
}, requires {
    { &T::OnLateUpdate } -> std::same_as<Default>;
}, requires {
    { &T::OnGui } -> std::same_as<Default>;
}, requires {
    { &T::OnStart } -> std::same_as<Default>;
}, requires {
    { &T::OnTransformChanged } -> std::same_as<Default>;
},
}; // namespace Saltwake::Engine
std::uint8_t hooks = 0;
for (int bit = 0; const bool isInherited : inherited) hooks |= (isInherited ? 0 : 1) << bit++;
return hooks;
}

template <class T>
constexpr bool ReusableOf() {
    if constexpr (requires { T::Reusable; }) return T::Reusable;
    else return false;
}

template <std::derived_from<Component> T>
const ComponentType& ComponentTypeOf() {
    static constexpr ComponentType type{typeid(T), []() -> Ref<Component> { return New<T>(); }, HooksOf<T>(),
                                        ReusableOf<T>()};
    return type;
}

} // namespace Saltwake::Engine
