#pragma once

#include "Runtime/SharedUtils/Services/ILocatorContainer.h"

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

} // namespace Saltwake::SharedUtils::Locator
