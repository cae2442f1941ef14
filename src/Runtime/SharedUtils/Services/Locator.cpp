/*
 * Holds the containers under their ids and finds a service by asking them in order until one has
 * it. Changes to the containers, and to the services in them, raise one shared revision, by which
 * Resolved knows when its cached pointer is out of date.
 */
#include "Runtime/SharedUtils/Services/Locator.h"

#include "Base/OrderedMap.h"

namespace Saltwake::SharedUtils {
namespace {

auto& Containers() {
    static OrderedMap<std::string, Ref<ILocatorContainer>> containers;
    return containers;
}

// From 1, so that a Resolved that has never asked tells itself apart.
std::uint64_t revision = 1;

} // namespace

Ref<ILocatorContainer> Locator::Register(Ref<ILocatorContainer> container) {
    // When Add throws for a taken id, the revision stays as it was.
    const Ref<ILocatorContainer>& added = Containers().Add(container->ContainerId(), container);
    MarkChanged();
    return added;
}

bool Locator::Contains(std::string_view id) {
    return Containers().Contains(id);
}

Ref<ILocatorContainer> Locator::Get(std::string_view id) {
    return Containers().At(id);
}

void Locator::Unregister(std::string_view id, bool destroy) {
    // Contains is asked first because Get throws for an unknown id. The container is destroyed
    // while still registered, so its services can resolve one another through the Locator on their
    // way out.
    if (destroy && Contains(id)) Get(id)->Destroy();
    Containers().Remove(id);
    MarkChanged();
}

void Locator::Unregister(const ILocatorContainer& container, bool destroy) {
    Unregister(container.ContainerId(), destroy);
}

void Locator::UnregisterAll(bool destroy) {
    if (destroy) {
        // No container is removed until all are destroyed, so a service going down can still reach
        // those in later containers.
        for (const auto& container : Containers().Values()) container->Destroy();
    }
    Containers().Clear();
    MarkChanged();
}

std::uint64_t Locator::Revision() {
    return revision;
}

void Locator::MarkChanged() {
    // Resolved tests only whether the number differs from the one it saw, so several steps for one
    // change do no harm.
    ++revision;
}

Ref<Object> Locator::Resolve(const std::type_info& type) {
    bool made = false;
    return Resolve(type, made);
}

Ref<Object> Locator::Resolve(const std::type_info& type, bool& made) {
    // By position, because a factory may register a container.
    for (ptrdiff_t i = 0; i < std::ssize(Containers()); ++i) {
        // A copy and not a reference: the factory that Find calls may change the map, and the
        // container is needed again for Makes.
        const Ref<ILocatorContainer> container = Containers().begin()[i].second;
        // A factory that gives null counts as not found, and the search goes on. If two containers
        // hold the type, the earlier one hides the later.
        if (Ref<Object> service = container->Find(type)) {
            made = container->Makes(type);
            return service;
        }
    }
    made = false;
    return nullptr;
}

} // namespace Saltwake::SharedUtils
