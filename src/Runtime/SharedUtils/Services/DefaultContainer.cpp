/*
 * Stores services by exact type, as a kept instance or as a factory, and refuses a type that
 * already has either. Lookups try the instances first and then call the factory. Every change to
 * the maps ends in Locator::MarkChanged, which makes each Resolved look its service up again.
 */
#include "Runtime/SharedUtils/Services/DefaultContainer.h"

#include "Base/TypeName.h"
#include "Runtime/SharedUtils/Services/IDestroyable.h"
#include "Runtime/SharedUtils/Services/Locator.h"

namespace Saltwake::SharedUtils {
namespace {

void DestroyService(Object* service) {
    if (auto* destroyable = As<IDestroyable>(service)) destroyable->Destroy();
}

} // namespace

void DefaultContainer::Register(Ref<Object> instance) {
    // typeid needs the object itself to give its run-time type; asked of the Ref, it would name
    // the Ref. The type_info outlives the move below, since it lasts as long as the program.
    const Object& service = *instance;
    const std::type_info& type = typeid(service);
    // Goes first so that a clash with a factory is an InvalidOperationError; the next check covers
    // both maps and would report it as an ArgumentError.
    CheckNoFactory(type);
    CheckNotRegistered(type);
    _instances.Add(type, std::move(instance));
    Locator::MarkChanged();
}

void DefaultContainer::RegisterFactory(const std::type_info& type, Delegate<Ref<Object>()> factory) {
    if (_instances.Contains(type)) throw InvalidOperationError("Type has already registered in instances");
    CheckNotRegistered(type);
    _factories.Add(type, std::move(factory));
    Locator::MarkChanged();
}

Ref<Object> DefaultContainer::Find(const std::type_info& type) const {
    if (const auto* instance = _instances.Find(type)) return *instance;
    if (const auto* factory = _factories.Find(type)) return (*factory)();
    return nullptr;
}

bool DefaultContainer::Contains(const std::type_info& type) const {
    return _instances.Contains(type) || _factories.Contains(type);
}

bool DefaultContainer::Makes(const std::type_info& type) const {
    return _factories.Contains(type);
}

void DefaultContainer::Unregister(const std::type_info& type) {
    // Runs before the removal, so the service can still be found while it is being destroyed.
    DestroyService(_instances.GetOr(type));
    _instances.Remove(type);
    // A type sits in one map at most, so clearing it from both serves either kind of registration.
    _factories.Remove(type);
    Locator::MarkChanged();
}

void DefaultContainer::Destroy() {
    // All stay registered until the last is destroyed, because services resolve one another on the way out.
    for (const Ref<Object>& service : _instances.Values()) DestroyService(service);
    _instances.Clear();
    _factories.Clear();
    // Moves the revision once both maps are empty, so that a lookup it prompts cannot find a
    // service destroyed above.
    Locator::MarkChanged();
}

void DefaultContainer::CheckNoFactory(const std::type_info& type) const {
    if (_factories.Contains(type)) throw InvalidOperationError("Type has already registered in factories");
}

void DefaultContainer::CheckNotRegistered(const std::type_info& type) const {
    if (Contains(type)) throw ArgumentError(TypeName(type) + " is already registered in " + _containerId);
}

} // namespace Saltwake::SharedUtils
