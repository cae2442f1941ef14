/*
 * Buys on the model first and then queues the purchase under the offer's path, so a purchase that
 * throws sends no command.
 */
#include "Shell/Game/Services/Communication/Commands/ShopCommands.h"

#include "Model/Game.Models/Shops/IAShopOffer.h"
#include "Model/Game.Models/Shops/IAShopSimpleOffer.h"

namespace Saltwake::Game {

void ShopOfferBuyCommand::Create(IAShopOffer& offer) {
    offer.Buy();
    Queue(New<ShopOfferBuyCommand>(PathOf(offer)));
}

void ShopOfferBuyMultipleCommand::Create(IAShopSimpleOffer& offer, int multiplier) {
    offer.Buy(multiplier);
    Queue(New<ShopOfferBuyMultipleCommand>(PathOf(offer), multiplier));
}

} // namespace Saltwake::Game
