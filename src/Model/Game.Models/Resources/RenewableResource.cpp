#include "Model/Game.Models/Resources/RenewableResource.h"

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"

#include <algorithm>

namespace Saltwake::Models {

namespace {

int Within(int amount, int maximum) {
    if (maximum < 0) throw ArgumentError("The maximum of a renewable resource is negative");
    return std::clamp(amount, 0, maximum);
}

} // namespace

int RenewableResource::GetAmount() {
    Recount();
    return _innerAmount;
}

int RenewableResource::GetLastTime() {
    Recount();
    return static_cast<int>((_lastUpdateTime + Description().RecoveryTime - GetContext().UtcNow()) / 1000);
}

void RenewableResource::Recount() {
    const RenewableResourceDescription& description = Description();
    const int64_t now = GetContext().UtcNow();
    if (_innerAmount >= description.RenewableMaximum) {
        _lastUpdateTime = now;
        return;
    }

    const int64_t steps =
        description.RecoveryTime == 0 ? 0 : (now - _lastUpdateTime) / description.RecoveryTime;
    // The server's gain wraps at 32 bits, and the two must agree.
    const int gain = Numbers::WrappingMultiply(description.RecoveryStep, static_cast<int32_t>(steps));
    if (gain == 0) return;

    _lastUpdateTime += steps * description.RecoveryTime;
    Store(Within(Numbers::WrappingAdd(_innerAmount, gain), description.RenewableMaximum));
}

void RenewableResource::Set(int amount) {
    const int newAmount = Within(amount, Description().Maximum);
    // Compared with the amount as it stands now: a stale one could equal the request while the
    // resource has refilled since, and the set would then be lost to the next read.
    if (newAmount == GetAmount()) return;

    _lastUpdateTime = GetContext().UtcNow();
    Store(newAmount);
}

void RenewableResource::Change(int amount) {
    const int newAmount = Within(Numbers::WrappingAdd(GetAmount(), amount), Description().Maximum);
    if (newAmount != _innerAmount) Store(newAmount);
}

void RenewableResource::Store(int amount) {
    const int oldAmount = std::exchange(_innerAmount, amount);
    Call(Categories().Changed, {.NewAmount = amount, .OldAmount = oldAmount});
}

Json RenewableResource::Serialize() {
    Recount();
    return SerializeUtil::SetArgs({{AmountKey, _innerAmount}, {TsKey, _lastUpdateTime}});
}

} // namespace Saltwake::Models
