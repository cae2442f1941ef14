#pragma once

namespace Saltwake::Models {

/// A model whose grade and enchantment scale the amounts of the effects that it applies: an equipment item.
class IUpgradableEntity {
public:
    virtual ~IUpgradableEntity() = default;

    virtual int Grade() const = 0;
    virtual int Enchantment() const = 0;
};

} // namespace Saltwake::Models
