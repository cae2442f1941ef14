/*
 * Links each static into a list as it is constructed, then walks that list, newest first, to reset
 * them all.
 */
#include "Engine/ApplicationStatic.h"

#include <utility>

namespace Saltwake::Engine {
namespace {

// Constant-initialised, so it is ready before any constructor in another file pushes onto it.
constinit ApplicationStaticBase* newest = nullptr;

} // namespace

ApplicationStaticBase::ApplicationStaticBase() : _next(std::exchange(newest, this)) {}

void ApplicationStaticBase::ResetAll() {
    for (ApplicationStaticBase* variable = newest; variable; variable = variable->_next) variable->Reset();
}

} // namespace Saltwake::Engine
