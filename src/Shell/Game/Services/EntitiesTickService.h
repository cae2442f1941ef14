#pragma once

#include "Runtime/SharedUtils/Services/IDestroyable.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Models {
class Enemy;
class Player;
} // namespace Saltwake::Models

namespace Saltwake::Game {

/// Tells the model the time, ten times a second. Enemies and heroes are ticked from their own loops, and so
/// stand still with them, while the ship's buildings work on. One for each load of the player.
class EntitiesTickService final : public LoopBehaviour, public IDestroyable {
public:
    explicit EntitiesTickService(Player& player);

    /// Ticks those that were summoned, which no level knows of.
    void UpdateSummonedEnemies(const std::vector<Ref<Enemy>>& enemies);

    /// Freezes everyone, and all that they have fired, until StartCharacters.
    void StopCharactersTemporarily();
    void StartCharacters();

    void Destroy() override { Drop(); }

private:
    void TickShipBuildings();
    void TickNpcs();
    void TickHeroes();

    Ref<Player> _player;
    // The seconds until each tick.
    float _updateInterval = 0;
    float _npcInterval = 0;
    float _playerInterval = 0;
};

} // namespace Saltwake::Game
