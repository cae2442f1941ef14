#include "Runtime/SharedUtils/Services/Locator.h"

#include "Base/OrderedMap.h"

namespace Saltwake::SharedUtils {
namespace {

auto& Containers() {
    static OrderedMap<std::string, Ref<ILocatorContainer>> containers;
    return containers;
}

} // namespace

Ref<ILocatorContainer> Locator::Register(Ref<ILocatorContainer> container) {
    return Containers().Add(container->ContainerId(), container);
}

bool Locator::Contains(std::string_view id) {
    return Containers().Contains(id);
}

Ref<ILocatorContainer> Locator::Get(std::string_view id) {
    return Containers().At(id);
}

void Locator::Unregister(std::string_view id, bool destroy) {
    if (destroy && Contains(id)) Get(id)->Destroy();
    Containers().Remove(id);
}

void Locator::Unregister(const ILocatorContainer& container, bool destroy) {
    Unregister(container.ContainerId(), destroy);
}

void Locator::UnregisterAll(bool destroy) {
    if (destroy) {
        for (const auto& container : Containers().Values()) container->Destroy();
    }
    Containers().Clear();
}

Ref<Object> Locator::Resolve(const std::type_info& type) {
    // By position, because a factory may register a container.
    for (ptrdiff_t i = 0; i < std::ssize(Containers()); ++i) {
        if (Ref<Object> service = Containers().begin()[i].second->Find(type)) return service;
    }
    return nullptr;
}

} // namespace Saltwake::SharedUtils
