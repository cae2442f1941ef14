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
/// The same, and whether a factory made the service for this call.
Ref<Object> Resolve(const std::type_info& type, bool& made);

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
/// A type that a factory serves is made once a revision, and the one made is kept until then.
template <class T>
class Resolved {
public:
    /// Null when none is registered.
    T* Get() {
        if (_revision != Revision()) {
            bool made = false;
            const Ref<T> service = Cast<T>(Resolve(typeid(T), made));
            _service = service;
            _made = made ? service : nullptr;
            _revision = Revision();
        }
        return _service.Get();
    }

private:
    /// It never keeps a service that a container holds alive, so that unregistering one lets it go.
    Weak<T> _service;
    /// What a factory made, which nobody else holds.
    Ref<T> _made;
    std::uint64_t _revision = 0;
};

} // namespace Saltwake::SharedUtils::Locator
