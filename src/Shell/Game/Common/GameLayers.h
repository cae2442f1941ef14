#pragma once

#include "Base/Enum.h"
#include "Shell/Game/Library.h"
#include <vector>

namespace Saltwake::Game {

enum class GameLayers {
    Player,
    PlayerShield,
    Enemy,
    EnemyShield,
    Ground,
    Platform,
    LevelComponent,
    Water,
    PlayerProjectile,
    EnemyProjectile,
    DestructibleObject,
    Npc,
    RenderSunMask
};
SALTWAKE_ENUM_NAMES(GameLayers, Player, PlayerShield, Enemy, EnemyShield, Ground, Platform, LevelComponent,
                    Water, PlayerProjectile, EnemyProjectile, DestructibleObject, Npc, RenderSunMask)

/// The game's layers fill the engine's from the top down. In a mask, bit n stands for engine layer n.
namespace LayerUtil {

constexpr int GetLayer(GameLayers layer) {
    return 31 - static_cast<int>(layer);
}

constexpr uint32_t GetLayerMask(GameLayers layer) {
    return 1u << GetLayer(layer);
}

constexpr uint32_t GetLayerMask(std::initializer_list<GameLayers> layers) {
    uint32_t mask = 0;
    for (const GameLayers layer : layers) mask |= GetLayerMask(layer);
    return mask;
}

uint32_t GetLayerMask(const std::vector<GameLayers>& layers);
/// The mask without these layers. It never sets a bit.
uint32_t XORLayerMask(uint32_t layerMask, const std::vector<GameLayers>& layers);
/// The engine layer of the game layer with this name; any other text is an ArgumentError.
int ParseLayer(std::string_view layer);

} // namespace LayerUtil

} // namespace Saltwake::Game
