#include "World/Game.World/UI/Hud/HudLinks.h"

#include "Engine/ApplicationStatic.h"

namespace Saltwake::World {

namespace {

ApplicationStatic<HudLinks> links;

} // namespace

HudLinks& HudLinks::Instance() {
    return *links;
}

} // namespace Saltwake::World
