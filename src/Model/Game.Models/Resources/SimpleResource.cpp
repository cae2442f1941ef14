/*
 * Keeps a currency's amount within its limit and reports real changes, with Change routed through
 * Set.
 */
#include "Model/Game.Models/Resources/SimpleResource.h"

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"

namespace Saltwake::Models {

void SimpleResource::Set(int amount) {
    if (amount < 0) throw ArgumentError("setAmount < 0");

    // With a limit of 100, 90 held and 20 gained, 100 is kept and the event reports 90 and 100.
    const int oldAmount = std::exchange(_amount, std::min(amount, Description().Limit));
    if (_amount != oldAmount) Call(Categories().Changed, {.NewAmount = _amount, .OldAmount = oldAmount});
}

void SimpleResource::Change(int amount) {
    Set(Numbers::WrappingAdd(_amount, amount));
}

Json SimpleResource::Serialize() {
    return SerializeUtil::SetArgs({{"amount", _amount}});
}

} // namespace Saltwake::Models
