#pragma once

#include "App/Bootstrap/Library.h"
#include "World/Game.World/UI/Hud/HudLinks.h"

namespace Saltwake::Bootstrap {

/// The windows that the HUD's buttons and the main menu open.
class GameWindows final : public World::IHudWindows {
public:
    bool OpenCharacter() override;
    bool OpenInventory() override;
    bool OpenQuests() override;
    bool OpenShop() override;
    bool OpenCreateParty() override;
    bool OpenComics() override;
};

} // namespace Saltwake::Bootstrap
