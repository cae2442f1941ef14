#pragma once

#include "World/Game.World/UI/Hud/HudLinks.h"

#include <functional>

namespace Saltwake::Bootstrap {

/// The HUD's big windows, each opened by the feature that has it. One that no feature has set stays shut.
class GameWindows final : public World::IHudWindows {
public:
    using Opener = std::function<bool()>;

    bool OpenCharacter() override { return Open(Character); }
    bool OpenInventory() override { return Open(Inventory); }
    bool OpenQuests() override { return Open(Quests); }
    bool OpenShop() override { return Open(Shop); }
    bool OpenCreateParty() override { return Open(CreateParty); }
    bool OpenComics() override { return Open(Comics); }

    Opener Character;
    Opener Inventory;
    Opener Quests;
    Opener Shop;
    Opener CreateParty;
    Opener Comics;

private:
    static bool Open(const Opener& opener) { return opener && opener(); }
};

/// Hands the HUD, the world's objects and the shared widgets the windows of the features above them.
void LinkWindows();

} // namespace Saltwake::Bootstrap
