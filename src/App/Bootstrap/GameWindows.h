#pragma once

#include "World/Game.World/UI/Hud/HudLinks.h"

namespace Saltwake::Bootstrap {

/// The big windows that the HUD's buttons and main menu open. A window that does not exist yet opens nothing.
class GameWindows final : public World::IHudWindows {
public:
    bool OpenCharacter() override { return false; }
    bool OpenInventory() override { return false; }
    bool OpenQuests() override;
    bool OpenShop() override { return false; }
    bool OpenCreateParty() override { return false; }
    bool OpenComics() override { return false; }
};

} // namespace Saltwake::Bootstrap
