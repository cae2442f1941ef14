/*
 * Turns the "type" of a task's description node into a live association. The items kind is handled
 * first, because it alone needs the trigger's price; the others come from a table that pairs a
 * type string with a function that builds the kind. A type found in neither place gives the base
 * `Association`.
 */
#include "Model/Game.Models/Associations/AssociationFactory.h"

#include "Model/Game.Models/Associations/CraftAssociations.h"
#include "Model/Game.Models/Associations/EnchantItemAssociation.h"
#include "Model/Game.Models/Associations/FactionAssociations.h"
#include "Model/Game.Models/Associations/HeroAssociations.h"
#include "Model/Game.Models/Associations/ItemsAssociation.h"
#include "Model/Game.Models/Associations/KillAssociation.h"
#include "Model/Game.Models/Associations/ShipAssociations.h"
#include "Model/Game.Models/Associations/TravelAssociations.h"
#include "Model/Game.Models/Triggers/Trigger.h"

namespace Saltwake::Models {

namespace {

struct Variant {
    std::string_view Type;
    Ref<Association> (*Create)(const RawNode& initNode, const RawNode& descNode,
                               AssociationCategories& categories, IContext& context);
};

// `TDescription` defaults to the kind's own `DescriptionType`. The base `Association` declares
// none, so `Create` has to name both for it.
template <class TKind, class TDescription = typename TKind::DescriptionType>
Ref<Association> Construct(const RawNode& initNode, const RawNode& descNode,
                           AssociationCategories& categories, IContext& context) {
    // What the inner `New` returns lives only to the end of this statement. The description
    // survives because the association's constructor stores it in a `Ref`.
    return New<TKind>(initNode, *New<TDescription>(descNode, context), categories, context);
}

template <class TKind>
constexpr Variant VariantOf = {TKind::StaticType, &Construct<TKind>};

// A kind without a row here falls through to the base kind, whose `Check` is always true, so its
// task would count as fulfilled at once. The first row with an equal type wins, so the type
// strings must differ.
constexpr Variant Variants[] = {
    VariantOf<CraftItemAssociation>,
    VariantOf<ProduceItemAssociation>,
    VariantOf<EnchantItemAssociation>,
    VariantOf<BuildBuildingAssociation>,
    VariantOf<UpgradeBuildingAssociation>,
    VariantOf<HasBuildingAssociation>,
    VariantOf<ShipyardUpgradeAssociation>,
    VariantOf<CharacterLevelUpAssociation>,
    VariantOf<CharacterSkillUpgradeAssociation>,
    VariantOf<CharacterUpgradeAssociation>,
    VariantOf<KillAssociation>,
    VariantOf<AddReputationAssociation>,
    VariantOf<ReputationLevelAssociation>,
    VariantOf<MapPointAssociation>,
    VariantOf<ActivateWarpPointAssociation>,
};

} // namespace

Ref<Association> AssociationFactory::Create(Trigger& trigger, const RawNode& initNode,
                                            const RawNode& descNode, AssociationCategories& categories,
                                            IContext& context) {
    const std::string type = descNode.GetString("type");
    if (type == ItemsAssociation::StaticType) {
        // `CompletePrice` is dereferenced here, so the trigger must already have its description,
        // with a price in it.
        return New<ItemsAssociation>(initNode, *New<ItemsAssociationDescription>(descNode, context),
                                     categories, context, *trigger.Description().CompletePrice);
    }
    for (const Variant& variant : Variants) {
        if (variant.Type == type) return variant.Create(initNode, descNode, categories, context);
    }
    return Construct<Association, AssociationDescription>(initNode, descNode, categories, context);
}

} // namespace Saltwake::Models
