#pragma once

#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "World/Game.World/Library.h"

#include <string>

/// Prices as text, in red when the player cannot pay them.
namespace Saltwake::World::SimpleResourcesViewUtil {

/// For `playerAmount`: whatever the player holds now.
constexpr int CurrentAmount = -1;

/// Of the simple resource `resourceKey` ("gold", "arkanite", "keys", "ad").
std::string GetCost(std::string_view resourceKey, int price, int playerAmount = CurrentAmount);
std::string GetGoldCost(int price, int playerAmount = CurrentAmount);
std::string GetArkaniteCost(int price, int playerAmount = CurrentAmount);
std::string GetKeysCost(int price, int playerAmount = CurrentAmount);
std::string GetAdCost(int price, int playerAmount = CurrentAmount);

/// The gold that `price` asks for, 0 without a price or a gold part.
int GoldIn(IPrice* price);

} // namespace Saltwake::World::SimpleResourcesViewUtil
