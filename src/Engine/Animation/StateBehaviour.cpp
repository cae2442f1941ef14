/*
 * Makes state behaviours by name, from a table of factory functions that registration fills and
 * creation looks up.
 */
#include "Engine/Animation/StateBehaviour.h"

#include "Base/OrderedMap.h"

namespace Saltwake::Engine {
namespace {

OrderedMap<std::string, StateBehaviourFactory>& Factories() {
    // Built on first use, so it is ready even for a registration that runs during static
    // initialisation.
    static OrderedMap<std::string, StateBehaviourFactory> factories;
    return factories;
}

} // namespace

void RegisterStateBehaviour(std::string_view name, StateBehaviourFactory factory) {
    Factories().Set(name, factory);
}

Ref<StateBehaviour> CreateStateBehaviour(std::string_view name) {
    const StateBehaviourFactory* factory = Factories().Find(name);
    if (!factory) throw KeyNotFoundError("Unknown state behaviour \"" + std::string(name) + "\"");
    return (*factory)();
}

} // namespace Saltwake::Engine
