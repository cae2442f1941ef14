#pragma once

#include "Model/BLFrameworkV3/Essentials/Kind.h"
#include "Model/BLFrameworkV3/Essentials/WeightedSet.h"

namespace Saltwake::BL {

/// A whole number that is produced anew each time it is asked for. The base kind gives 0.
class Amount : public Kind {
public:
    using Kind::Kind;

    virtual int Number() { return 0; }
};

/// Always its "amount".
class SimpleAmount final : public Amount {
public:
    static constexpr std::string_view StaticType = "simple";
    using Amount::Amount;

    int GetAmount() const { return _amount; }
    int Number() override { return _amount; }

private:
    int _amount = Node().GetInt("amount");
};

/// Makes exactly one draw for each number, from the stream that its "random" must name.
class RandomAmount : public Amount {
public:
    RandomAmount(const RawNode& node, IContext& context);

protected:
    IRandom& Stream() const { return *_random; }

private:
    Ref<IRandom> _random;
};

/// "critical" with a "probability", otherwise "regular".
class CriticalAmount final : public RandomAmount {
public:
    static constexpr std::string_view StaticType = "critical";
    using RandomAmount::RandomAmount;

    double Probability() const { return _probability; }
    int Critical() const { return _critical; }
    int Regular() const { return _regular; }
    int Number() override;

private:
    double _probability = Node().GetDouble("probability");
    int _critical = Node().GetInt("critical");
    int _regular = Node().GetInt("regular");
};

/// From "min" to "max", both included.
class RangeAmount final : public RandomAmount {
public:
    static constexpr std::string_view StaticType = "range";
    using RandomAmount::RandomAmount;

    int Min() const { return _min; }
    int Max() const { return _max; }
    int Number() override;

private:
    int _min = Node().GetInt("min");
    int _max = Node().GetInt("max");
};

/// One of its "elements", all equally likely.
class SetAmount final : public RandomAmount {
public:
    static constexpr std::string_view StaticType = "set";
    using RandomAmount::RandomAmount;

    int Number() override;

private:
    std::vector<int> _elements = Node().GetIntArray("elements");
};

/// One of its "elements", which are [value, weight] pairs.
class RleSetAmount final : public RandomAmount {
public:
    static constexpr std::string_view StaticType = "rle";

    RleSetAmount(const RawNode& node, IContext& context);

    int Number() override;

private:
    WeightedSet<int> _values;
};

} // namespace Saltwake::BL
