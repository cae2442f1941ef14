/*
 * Keeps a deadline for an offer that is only shown. The deadline is set at the first creation and
 * saved, so later loads continue the same countdown.
 */
#include "Model/Game.Models/Shops/IAShopTemporaryOffer.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"

namespace Saltwake::Models {

void IAShopTemporaryOfferDescription::Initialize() {
    IAShopRewardOfferDescription::Initialize();
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
}

IAShopTemporaryOffer::IAShopTemporaryOffer(const RawNode& initNode, IAShopOfferCategories& categories,
                                           IAShopTemporaryOfferDescription& description, IContext& context)
    : ReferentialModelBase(initNode, categories, description, context) {
    // The field has already read the saved "ts", and 0 means there is none. Created at 1000000
    // with a TimeMs of 60000, the offer ends at 1060000.
    if (_ts == 0) _ts = context.UtcNow() + description.TimeMs;
}

bool IAShopTemporaryOffer::CanBuy() {
    // The deadline itself is already too late.
    return GetContext().UtcNow() < _ts;
}

bool IAShopTemporaryOffer::CheckPrice() {
    throw NotImplementedError("A temporary offer cannot be paid for");
}

void IAShopTemporaryOffer::Buy() {
    throw NotImplementedError("A temporary offer cannot be bought");
}

Json IAShopTemporaryOffer::Serialize() {
    return SerializeUtil::SetArgs({{"ts", _ts}});
}

} // namespace Saltwake::Models
