/*
 * Passes notices to one shared handler and drops them while none is set; setting an empty function
 * stops delivery.
 */
#include "World/Game.World/UI/Shared/HudNotices.h"

#include "Engine/ApplicationStatic.h"

namespace Saltwake::World::HudNotices {

namespace {
ApplicationStatic<Handler> handler;
}

void SetHandler(Handler newHandler) {
    *handler = std::move(newHandler);
}

void Show(std::string_view type, std::string_view text) {
    if (*handler) (*handler)(type, text);
}

} // namespace Saltwake::World::HudNotices
