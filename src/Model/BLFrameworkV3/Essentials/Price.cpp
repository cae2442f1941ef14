/*
 * Checks and pays prices, singly, joined or for a substitute amount. For a substitute, the price's
 * amount is swapped, the kind's ordinary `Check` or `OnPay` runs, and the amount is swapped back.
 * A composite instead hands checks and payments to its members and refuses substitutes.
 */
#include "Model/BLFrameworkV3/Essentials/Price.h"

namespace Saltwake::BL {
namespace {

/// Puts the price's own amount back also when a kind throws: the price is shared by all later purchases.
class TemporaryAmount {
public:
    // The own amount is read before it is overwritten. A price of 5 checked for 20 holds 20 during
    // the check and 5 again afterwards.
    TemporaryAmount(Price& price, int amount) : _price(price), _ownAmount(price.GetAmount()) {
        price.SetAmount(amount);
    }
    // A copy's destructor would put the old amount back a second time.
    TemporaryAmount(const TemporaryAmount&) = delete;
    ~TemporaryAmount() { _price.SetAmount(_ownAmount); }

private:
    Price& _price;
    int _ownAmount;
};

} // namespace

bool Price::CheckAmount(int newAmount) {
    const TemporaryAmount amount(*this, newAmount);
    return Check();
}

void Price::PayAmount(int newAmount) {
    const TemporaryAmount amount(*this, newAmount);
    OnPay();
}

CompositePrice::CompositePrice(const RawNode& node, IContext& context)
    : Price(node, context), _prices(node.GetNode("prices"), context, &PriceFactory::Create) {}

bool CompositePrice::Check() {
    for (const auto [index, price] : _prices) {
        if (!price.Check()) return false;
    }
    return true;
}

void CompositePrice::OnPay() {
    // Each member is asked before the first one pays, so a refusal by the third leaves the first
    // two unpaid. The call then returns without an exception.
    if (!Check()) return;
    for (const auto [index, price] : _prices) price.Pay();
}

// The members read their own amounts, so a substitute set on the composite would not reach them.
bool CompositePrice::CheckAmount(int) {
    throw NotImplementedError("A composite price cannot be checked for another amount");
}

void CompositePrice::PayAmount(int) {
    throw NotImplementedError("A composite price cannot be paid in another amount");
}

void CompositePrice::AppendLeaves(std::vector<Object*>& leaves) {
    for (const auto [index, price] : _prices) price.AppendLeaves(leaves);
}

WrappedPrice::WrappedPrice(const RawNode& node, IContext& context)
    : Price(node, context), _innerPrice(PriceFactory::Create(node.GetNode("price"), context)) {}

std::vector<Ref<IPrice>> PriceUtil::Decompose(IPrice& price, std::vector<Ref<IPrice>> prices) {
    return LeavesOf(price, std::move(prices));
}

} // namespace Saltwake::BL
