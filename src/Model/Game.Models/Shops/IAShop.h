/*
 * Splits a shop into game data and player state. Descriptions hold the offers as configured, and
 * models hold the state of those offers. The collection finds the current shop through a key kept
 * in a data source of its own.
 */
#pragma once

#include "Model/Game.Models/Shops/IAShopOffer.h"

namespace Saltwake::Models {

/// Names the shop that the game shows.
struct CurrentIAShop final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    const std::string Current = Node().GetString("current");
};

struct IAShopDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    // Set by Initialize. IAShop dereferences it when it builds its offers.
    Ref<IAShopOfferDataSource> IaShopOfferDataSource;
};

struct IAShopDataSource final : DataSourceOf<IAShopDescription> {
    using DataSourceOf::DataSourceOf;
};

struct IAShopCategories {
    IAShopOfferCategories Offers;
};

/// A list of offers. Their events pass through it.
class IAShop final : public ReferentialModelBase<IAShopCategories, IAShopDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    IAShopOfferCollection& Offers() const { return *_offers; }

    Json Serialize() override;

private:
    void OnInitialize() override;

    // Set by OnInitialize. Offers() and Serialize() dereference it, so neither may run earlier.
    Ref<IAShopOfferCollection> _offers;
};

class IAShopCollection final : public ReferentialCollectionOf<IAShop, IAShopCategories, IAShopDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;

    IAShop& GetCurrent();
};

} // namespace Saltwake::Models
