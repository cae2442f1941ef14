/*
 * Keeps one opener per window type in a shared map, where a later Register replaces an earlier
 * one.
 */
#include "World/Game.World/InteractiveObjects/WorldWindows.h"

#include "Engine/ApplicationStatic.h"

#include <map>

namespace Saltwake::World::WorldWindows {

namespace {

ApplicationStatic<std::map<UiWindowType, Opener>> openers;

} // namespace

void Register(UiWindowType type, Opener opener) {
    (*openers)[type] = std::move(opener);
}

void Unregister(UiWindowType type) {
    openers->erase(type);
}

bool Open(UiWindowType type, const std::string& param) {
    const auto found = openers->find(type);
    // An empty opener counts as none, since calling an empty std::function throws.
    if (found == openers->end() || !found->second) return false;
    found->second(param);
    return true;
}

} // namespace Saltwake::World::WorldWindows
