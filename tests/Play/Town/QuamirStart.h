#pragma once

#include "Engine/Scene/ComponentRegistry.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Player.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "tests/Play/Support/GameDriver.h"
#include "tests/Shell/Support/TestSection.h"

#include <functional>
#include <string_view>

namespace Saltwake::Play {

/// Starts a player, the tutorial behind them, who has sailed to Port Quamir, lands in the town and begins
/// there. The ship's own section stands aside for a stand-in, so that only the town is loaded.
/// `beforeLanding` runs once the player has loaded; `state` is what the saved player holds besides, the
/// ship's place on the chart among it.
inline void BeginInQuamir(GameDriver& game, const std::function<void()>& beforeLanding = {},
                          std::string_view state = R"({"traveling": {"x": 13.5, "y": 12.5}})") {
    if (!FindComponentType("TestSection")) RegisterComponent<TestSection>("TestSection");
    game.WriteContent("Scenes/Ship.scene.json", R"({"+Ship": {"TestSection": {"Section": "Ship"}}})");
    game.WriteSave(GameDriver::Aboard(state).ToText());
    game.Start();
    if (beforeLanding) beforeLanding();
    EnterMapPointCommand::Create(game.GetPlayer().GetChild<MapPointCollection>(BlEntityId::MapPoints)["1"]);
    game.Begin();
}

} // namespace Saltwake::Play
