#pragma once

#include "Model/Game.Models/Associations/ItemFilter.h"

namespace Saltwake::Models {

struct ProductionSlotHandlerArgs;
struct RecipeDescription;

struct CraftItemAssociationDescription final : ItemFilterDescription {
    using ItemFilterDescription::ItemFilterDescription;

    // Each is empty for any.
    const std::string RecipePath = Node().GetString("rPath");
    const std::string WorkbenchPath = Node().GetString("wPath");

    const int Amount = Node().GetInt("amount");
};

/// Craft so many items at a workbench, of the given rarity or better.
class CraftItemAssociation final : public CountingAssociation<CraftItemAssociationDescription> {
public:
    static constexpr std::string_view StaticType = "craft";

    CraftItemAssociation(const RawNode& initNode, CraftItemAssociationDescription& description,
                         AssociationCategories& categories, IContext& context);

    void Connect() override;

private:
    void OnWorkbenchItemIsReady(const CoreParams& params, const ProductionSlotHandlerArgs& args);

    const RecipeDescription* _recipeDescription;
};

struct ProduceItemAssociationDescription final : RarityFilterDescription {
    using RarityFilterDescription::RarityFilterDescription;

    // Each is empty for any.
    const std::string RecipePath = Node().GetString("rPath");
    const std::string BuildingPath = Node().GetString("sbPath");

    const int Amount = Node().GetInt("amount");
};

/// Collect so many items from the ship's buildings, of exactly the given rarity. One item that does not match
/// voids all that is collected with it, as it does on the server.
class ProduceItemAssociation final : public CountingAssociation<ProduceItemAssociationDescription> {
public:
    static constexpr std::string_view StaticType = "production";

    ProduceItemAssociation(const RawNode& initNode, ProduceItemAssociationDescription& description,
                           AssociationCategories& categories, IContext& context);

    void Connect() override;

private:
    void OnGetItems(const CoreParams& params, const ProductionSlotHandlerArgs& args);
    bool Matches(const CoreParams& params, const ItemDescriptionBase& item) const;

    const RecipeDescription* _recipeDescription;
};

} // namespace Saltwake::Models
