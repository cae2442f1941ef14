#pragma once

#include "Model/Game.Models/Shops/IAShopOffer.h"

/// Builds the kind of offer that the "type" in the game data names.
namespace Saltwake::Models::IAShopOfferFactory {

Ref<IAShopOfferDescription> CreateDescription(const RawNode& node, IContext& context);
Ref<IAShopOffer> CreateModel(const RawNode& initNode, IAShopOfferCategories& categories,
                             IAShopOfferDescription& description, IContext& context);

} // namespace Saltwake::Models::IAShopOfferFactory
