#pragma once

#include "Runtime/SharedUtils/Services/ILocatorContainer.h"

#include <cstdint>
#include <string_view>

/// The process-wide registry of service containers. Unregistering a container tears a whole layer of services
/// down at once. Main thread only.
namespace Saltwake::SharedUtils::Locator {

/// Returns the container. Throws when its id is taken.
Ref<ILocatorContainer> Register(Ref<ILocatorContainer> container);

bool Contains(std::string_view id);

/// Throws for an unknown id.
Ref<ILocatorContainer> Get(std::string_view id);

/// An unknown id is ignored.
void Unregister(std::string_view id, bool destroy);
void Unregister(const ILocatorContainer& container, bool destroy);
void UnregisterAll(bool destroy);

Ref<Object> Resolve(const std::type_info& type);

/// The service of exactly this type from the earliest container that has one; empty when none has.
template <class T>
Ref<T> Resolve() {
    return Cast<T>(Resolve(typeid(T)));
}

template <class T>
void Resolve(Ref<T>& pointer) {
    pointer = Resolve<T>();
}

/// Grows with every change of the registrations, of containers or of the services in them. While it stands,
/// Resolve finds the same instance for a type again.
std::uint64_t Revision();
/// For the containers: one of their registrations has changed.
void MarkChanged();

/// Resolves a service again only once the registrations have changed, for whoever asks for it all the time.
/// Only for a type registered as an instance: one that a factory serves is made anew by each Resolve.
template <class T>
class Resolved {
public:
    /// Null when none is registered.
    T* Get() {
        if (_revision != Revision()) {
            _service = Resolve<T>();
            _revision = Revision();
        }
        return _service.Get();
    }

private:
    /// It never keeps a service that has been unregistered alive.
    Weak<T> _service;
    std::uint64_t _revision = 0;
};

} // namespace Saltwake::SharedUtils::Locator
