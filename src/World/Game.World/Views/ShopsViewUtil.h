#pragma once

#include "Model/BLFrameworkV3/Library.h"
#include "Shell/Game/ViewDescriptions/IAShopOfferViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class IAShopOffer;
} // namespace Saltwake::Models

/// What windows ask about the shop.
namespace Saltwake::World::ShopsViewUtil {

/// The first tab in which the offer appears; after every tab when it appears in none.
CardCategory GetTopCategory(const IAShopOffer& offer);

/// Gold is always sold. An offer that is waiting for new stock does not count, nor does the gacha.
bool CheckIfItemInShop(IContext& context, std::string_view currentShopKey, std::string_view itemKey);

} // namespace Saltwake::World::ShopsViewUtil
