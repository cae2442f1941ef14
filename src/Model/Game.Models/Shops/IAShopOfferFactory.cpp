/*
 * Maps the type named in the game data to a pair of classes, one for the description and one for
 * the offer. Descriptions are created first, from the raw node, and a model is later created from
 * the description it belongs to. Both lookups go through one table, so they cannot disagree about
 * a kind.
 */
#include "Model/Game.Models/Shops/IAShopOfferFactory.h"

#include "Model/BLFrameworkV3/Core/ModelKind.h"
#include "Model/Game.Models/Shops/IAShopGachaOffer.h"
#include "Model/Game.Models/Shops/IAShopLimitedOffer.h"
#include "Model/Game.Models/Shops/IAShopSimpleOffer.h"
#include "Model/Game.Models/Shops/IAShopTemporaryOffer.h"

namespace Saltwake::Models::IAShopOfferFactory {

namespace {

using Kind = ModelKind<std::string_view, IAShopOffer, IAShopOfferCategories, IAShopOfferDescription>;

template <class TOffer, class TDescription>
constexpr Kind KindOf = Kind::Of<TOffer, TDescription>(TDescription::StaticKey);

// A new kind of offer needs an entry here, and its description a StaticKey equal to the type in
// the data.
constexpr Kind Kinds[] = {
    KindOf<IAShopGachaOffer, IAShopGachaOfferDescription>,
    KindOf<IAShopLimitedOffer, IAShopLimitedOfferDescription>,
    KindOf<IAShopSimpleOffer, IAShopSimpleOfferDescription>,
    KindOf<IAShopTemporaryOffer, IAShopTemporaryOfferDescription>,
};

} // namespace

Ref<IAShopOfferDescription> CreateDescription(const RawNode& node, IContext& context) {
    // Read from the node itself, because no description exists yet to ask for its Type.
    const std::string type = node.GetString("type");
    return Kind::Find(Kinds, type, "Unknown GameShopOfferDescription type: " + type).Describe(node, context);
}

Ref<IAShopOffer> CreateModel(const RawNode& initNode, IAShopOfferCategories& categories,
                             IAShopOfferDescription& description, IContext& context) {
    return Kind::Find(Kinds, description.Type, "Unknown GameShopOffer type: " + description.Type)
        .Create(initNode, categories, description, context);
}

} // namespace Saltwake::Models::IAShopOfferFactory
