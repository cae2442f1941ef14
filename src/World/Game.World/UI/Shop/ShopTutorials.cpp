/*
 * Keeps one shared set of tutorial factories that callers reach and fill through Instance().
 */
#include "World/Game.World/UI/Shop/ShopTutorials.h"

#include "Engine/ApplicationStatic.h"

namespace Saltwake::World {

namespace {
ApplicationStatic<ShopTutorials> instance;
}

ShopTutorials& ShopTutorials::Instance() {
    return *instance;
}

} // namespace Saltwake::World
