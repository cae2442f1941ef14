#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
class IAShopOffer;
class IAShopSimpleOffer;
} // namespace Saltwake::Models

/// Purchases for the game's own currencies.

namespace Saltwake::Game {

/// Buys an offer once.
class ShopOfferBuyCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "shopOfferBuy";

    explicit ShopOfferBuyCommand(const std::string& offerPath) : CommandBase(Id, {{"path", offerPath}}) {}

    static void Create(IAShopOffer& offer);
};

/// Buys an offer several times over, as one purchase.
class ShopOfferBuyMultipleCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "shopOfferBuyMultiple";

    ShopOfferBuyMultipleCommand(const std::string& offerPath, int multiplier)
        : CommandBase(Id, {{"path", offerPath}, {"m", multiplier}}) {}

    static void Create(IAShopSimpleOffer& offer, int multiplier);
};

} // namespace Saltwake::Game
