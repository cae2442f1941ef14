#pragma once

#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "tests/Model/Game.Models/Support/ShippedData.h"
#include "tests/Model/Support/ModelTest.h"

namespace Saltwake::Models {

/// The fixture for the game's rules: a whole, initialised `Player` over the shipped data. A test patches in
/// the numbers that it depends on, so that balancing the game does not break it.
class PlayerTest : public ModelTest {
protected:
    /// Loads a new player. See `ShippedData::Patched` for the patches.
    Player& Start(std::string_view dataPatch = "{}", std::string_view statePatch = "{}");
    Player& StartWith(const Json& gameData, const Json& document);
    /// Every reference into the old player is void afterwards.
    Player& SaveAndReload() { return CastTo<Player>(Reload()); }

    Player& GetPlayer() const { return CastTo<Player>(Context()); }
    CurrentHeroParty& Party() const { return Child<CurrentHeroParty>(BlEntityId::CurrentParty); }
    Hero& GetHero(std::string_view key) const { return Child<HeroCollection>(BlEntityId::Heroes)[key]; }
    /// A new enemy that belongs to no place, so nothing ticks it.
    Enemy& Spawn(std::string_view kind) const {
        return Child<EnemyCollection>(BlEntityId::Enemies)[kind].AddChild();
    }

    /// Moves the clock, and then runs each of the player's ticks once.
    void Pass(int64_t milliseconds);

    Ref<IContext> MakeContext(const RawNode& initNode, const RawNode& repositories,
                              const ContextSession& session) override;
};

} // namespace Saltwake::Models
