#pragma once

#include "Model/Game.Models/Items/InventoryItem.h"

namespace Saltwake::Models {

struct HeroItemDescription final : InventoryItemDescription {
    using InventoryItemDescription::InventoryItemDescription;

    /// The path of the hero's model.
    const std::string Hero = Node().GetString("hero");
};

/// Opens its hero by coming into being.
class HeroItem final : public ReferentialModelBase<ItemCategories, HeroItemDescription, InventoryItem> {
public:
    using ReferentialModelBase::ReferentialModelBase;

private:
    void OnInitialize() override;
};

} // namespace Saltwake::Models
