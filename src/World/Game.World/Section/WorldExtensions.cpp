/*
 * Keeps one shared WorldExtensions in application-wide static storage and hands out references to
 * it.
 */
#include "World/Game.World/Section/WorldExtensions.h"

#include "Engine/ApplicationStatic.h"

namespace Saltwake::World {

namespace {

ApplicationStatic<WorldExtensions> extensions;

} // namespace

WorldExtensions& WorldExtensions::Instance() {
    return *extensions;
}

} // namespace Saltwake::World
