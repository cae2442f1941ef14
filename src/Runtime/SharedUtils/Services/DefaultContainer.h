/*
 * Declares a container with two maps keyed by exact type, one of instances and one of factories.
 * It overrides the untyped calls on which the templates of ILocatorContainer rest, and brings
 * those templates back into scope, as the overrides would otherwise hide them.
 */
#pragma once

#include "Base/OrderedMap.h"
#include "Runtime/SharedUtils/Services/ILocatorContainer.h"

#include <typeindex>

namespace Saltwake::SharedUtils {

/// The container that the game's services live in, until it is unregistered from the Locator.
class DefaultContainer final : public Object, public ILocatorContainer {
public:
    using ILocatorContainer::Contains;
    using ILocatorContainer::Find;
    using ILocatorContainer::Register;
    using ILocatorContainer::Unregister;

    explicit DefaultContainer(std::string containerId) : _containerId(std::move(containerId)) {}

    const std::string& ContainerId() const override { return _containerId; }
    void Register(Ref<Object> instance) override;
    Ref<Object> Find(const std::type_info& type) const override;
    bool Contains(const std::type_info& type) const override;
    bool Makes(const std::type_info& type) const override;
    void Unregister(const std::type_info& type) override;
    void Destroy() override;

private:
    // The base's Register without arguments calls this before it makes the object, so a clash with
    // a factory is refused before any constructor runs.
    void CheckNoFactory(const std::type_info& type) const override;
    void RegisterFactory(const std::type_info& type, Delegate<Ref<Object>()> factory) override;
    void CheckNotRegistered(const std::type_info& type) const;

    // Also the key under which the Locator files this container.
    std::string _containerId;
    // Destroy walks this map, so its order decides which service goes first.
    OrderedMap<std::type_index, Ref<Object>> _instances;
    OrderedMap<std::type_index, Delegate<Ref<Object>()>> _factories;
};

} // namespace Saltwake::SharedUtils
