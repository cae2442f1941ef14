/*
 * Keeps the single HudLinks instance and the two dialog event ids, each made on the first call, so
 * raisers and listeners that ask later get the same string.
 */
#include "World/Game.World/UI/Hud/HudLinks.h"

#include "Engine/ApplicationStatic.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/UI/UIObject.h"

namespace Saltwake::World {

namespace {

ApplicationStatic<HudLinks> links;

} // namespace

const std::string& HudLinks::DialogStart() {
    static const std::string category = GEvent::GetUniqueCategory();
    return category;
}

const std::string& HudLinks::DialogFinish() {
    static const std::string category = GEvent::GetUniqueCategory();
    return category;
}

HudLinks& HudLinks::Instance() {
    return *links;
}

} // namespace Saltwake::World
