#include "World/Game.World/Characters/Player/HeroCombatHooks.h"

#include "Engine/ApplicationStatic.h"

namespace Saltwake::World {
namespace {

ApplicationStatic<HeroCombatHooks> hooks;

} // namespace

HeroCombatHooks& HeroCombatHooks::Instance() {
    return *hooks;
}

} // namespace Saltwake::World
