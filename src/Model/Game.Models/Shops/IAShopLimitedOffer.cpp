/*
 * Sells from a stock that refills after a wait. The saved amount and timestamp drive both the
 * refill at load and the one made during a purchase.
 */
#include "Model/Game.Models/Shops/IAShopLimitedOffer.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"

namespace Saltwake::Models {

void IAShopLimitedOffer::OnInitialize() {
    const bool isRestored = _restoreTs < GetContext().UtcNow() && !Description().Once;
    // A timestamp of 0 means that nothing was bought yet, so even a one-time offer starts full.
    if (_restoreTs == 0 || isRestored) _amount = Description().Max;
}

bool IAShopLimitedOffer::CanBuy() {
    return _amount > 0 || (!Description().Once && GetContext().UtcNow() >= _restoreTs);
}

void IAShopLimitedOffer::Buy() {
    RefuseUnless(CanBuy() && CheckPrice());
    const IAShopOfferHandlerArgs given = AwardAndPay({Description().Reward});
    // With a Max of 3, a purchase from 3 or from a restored 0 leaves 2 and starts a new wait.
    // Purchases from 2 or 1 keep the running one.
    if (_amount == Description().Max || _amount == 0) {
        _amount = Description().Max;
        _restoreTs = GetContext().UtcNow() + Description().RestoreMs;
    }
    --_amount;
    Call(Categories().BuyOffer, given);
}

Json IAShopLimitedOffer::Serialize() {
    return SerializeUtil::SetArgs({{"amount", _amount}, {"ts", _restoreTs}});
}

} // namespace Saltwake::Models
