#pragma once

#include "Base/Delegate.h"
#include "Runtime/SharedUtils/Library.h"

#include <string>
#include <typeinfo>

namespace Saltwake::SharedUtils {

/// A named set of services with one lifetime. Each exact type has one instance or one factory: a service is
/// not found by its base class or interface. Each change of the registrations is told to
/// Locator::MarkChanged.
class ILocatorContainer {
public:
    virtual ~ILocatorContainer() = default;

    virtual const std::string& ContainerId() const = 0;

    /// Makes a T, keeps it and returns it.
    template <class T>
    Ref<T> Register() {
        CheckNoFactory(typeid(T));
        Ref<T> service = New<T>();
        Register(service);
        return service;
    }

    /// The factory is called anew by every Find.
    template <class T>
    void Register(Delegate<Ref<T>()> factory) {
        RegisterFactory(typeid(T), [factory] { return Ref<Object>(Cast<Object>(factory())); });
    }

    /// Keeps the instance under its own run-time type.
    virtual void Register(Ref<Object> instance) = 0;

    template <class T>
    Ref<T> Find() const {
        return Cast<T>(Find(typeid(T)));
    }
    template <class T>
    bool Contains() const {
        return Contains(typeid(T));
    }
    template <class T>
    void Unregister() {
        Unregister(typeid(T));
    }

    /// Empty when the type is not registered.
    virtual Ref<Object> Find(const std::type_info& type) const = 0;
    virtual bool Contains(const std::type_info& type) const = 0;
    /// Whether a factory serves the type, so that what Find returns is kept by nobody but the caller.
    virtual bool Makes(const std::type_info& type) const = 0;

    /// Destroys the instance, if it is an IDestroyable, and forgets the type.
    virtual void Unregister(const std::type_info& type) = 0;

    /// Destroys the instances in the order they were registered, then forgets everything.
    virtual void Destroy() = 0;

private:
    virtual void CheckNoFactory(const std::type_info& type) const = 0;
    virtual void RegisterFactory(const std::type_info& type, Delegate<Ref<Object>()> factory) = 0;
};

} // namespace Saltwake::SharedUtils
