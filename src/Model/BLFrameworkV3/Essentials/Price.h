#pragma once

#include "Model/BLFrameworkV3/Core/LazyCollections.h"
#include "Model/BLFrameworkV3/Essentials/Kind.h"

namespace Saltwake::BL {

/// A cost of some "amount". A kind overrides `Check` and `OnPay`, and reads `GetAmount` in both; the forms
/// that take another amount then work for it. The base kind is free.
class Price : public Kind {
public:
    Price(const RawNode& node, IContext& context) : Kind(node, context), _amount(node.GetInt("amount")) {}

    int GetAmount() const { return _amount; }
    void SetAmount(int amount) { _amount = amount; }

    /// Whether the player can pay now.
    virtual bool Check() { return true; }
    bool Check(int newAmount) { return CheckAmount(newAmount); }

    /// Does not check first: that is for the caller.
    void Pay() { OnPay(); }
    void Pay(int newAmount) { PayAmount(newAmount); }

protected:
    virtual void OnPay() {}
    virtual bool CheckAmount(int newAmount);
    virtual void PayAmount(int newAmount);

private:
    int _amount;
};

/// All its "prices", or none of them when one cannot be paid. It cannot be asked for another amount.
class CompositePrice final : public Price {
public:
    static constexpr std::string_view StaticType = "composite";

    CompositePrice(const RawNode& node, IContext& context);

    const LazyArray<Price>& Prices() const { return _prices; }

    bool Check() override;
    void AppendLeaves(std::vector<Object*>& leaves) override;

private:
    void OnPay() override;
    bool CheckAmount(int newAmount) override;
    void PayAmount(int newAmount) override;

    LazyArray<Price> _prices;
};

/// Holds one "price".
class WrappedPrice : public Price {
public:
    WrappedPrice(const RawNode& node, IContext& context);

    IPrice& InnerPrice() const { return *_innerPrice; }

    void AppendLeaves(std::vector<Object*>& leaves) override { _innerPrice->AppendLeaves(leaves); }

private:
    Ref<IPrice> _innerPrice;
};

namespace PriceUtil {

/// The single prices within, appended to the given list.
std::vector<Ref<IPrice>> Decompose(IPrice& price, std::vector<Ref<IPrice>> prices = {});

/// Those of them that are a `T`.
template <class T>
std::vector<Ref<T>> Filter(IPrice& price) {
    return LeavesOf<T>(price);
}

} // namespace PriceUtil

} // namespace Saltwake::BL
