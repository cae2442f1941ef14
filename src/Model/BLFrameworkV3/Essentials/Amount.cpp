#include "Model/BLFrameworkV3/Essentials/Amount.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"

namespace Saltwake::BL {

RandomAmount::RandomAmount(const RawNode& node, IContext& context)
    : Amount(node, context), _random(&PathUtil::GetModel<IRandom>(context, node.GetString("random"))) {}

int CriticalAmount::Number() {
    return Stream().NextDouble() <= _probability ? _critical : _regular;
}

int RangeAmount::Number() {
    return Stream().Range(_min, Numbers::WrappingAdd(_max, 1));
}

int SetAmount::Number() {
    return At(_elements, Stream().Range(0, static_cast<int>(_elements.size())));
}

RleSetAmount::RleSetAmount(const RawNode& node, IContext& context) : RandomAmount(node, context) {
    for (const RawNode& element : node.GetRawNodeArray("elements")) {
        const std::vector<int> pair = element.ToIntArray();
        if (pair.size() != 2)
            throw InvalidCastError("An element of an \"rle\" amount must be [value, count]");
        _values.Add(pair[0], pair[1]);
    }
}

int RleSetAmount::Number() {
    const int* value = _values.Pick(Stream());
    if (!value) throw Error("RleSetAmount::Number() error");
    return *value;
}

} // namespace Saltwake::BL
