#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Core/LazyCollections.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class ItemInstanceCollection;

/// One thing that a market may sell.
struct MarketOfferDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    /// The kind of item to sell. Without an `ItemPath`, every call chooses anew.
    ItemInstanceCollection& ChooseItemCollection() const;

    const std::string ItemPath = Node().GetString("item");
    Ref<IPathChoice> Choice;
    /// The units that one draw adds, and the most in one generation.
    Ref<IAmount> Amount;
    const int Max = Node().GetInt("max", 1);
    const int Proportion = Node().GetInt("proportion");
    Ref<IRequirement> Requirement;
    Ref<IPrice> Price;
};

struct MarketDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    const LazyDictionary<MarketOfferDescription> Offers{Node().GetNode("items"), GetContext()};
    const LazyDictionary<MarketOfferDescription> SpecialOffers{Node().GetNode("specialItems"), GetContext()};
    const int DurationMs = Node().GetInt("duration");
    /// The draws in one generation.
    Ref<IAmount> Amount;
    const std::string Random = Node().GetString("random");
    Ref<IRequirement> Requirement;
};

struct MarketDataSource final : DataSourceOf<MarketDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
