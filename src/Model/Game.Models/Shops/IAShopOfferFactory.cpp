#include "Model/Game.Models/Shops/IAShopOfferFactory.h"

#include "Model/Game.Models/Shops/IAShopGachaOffer.h"
#include "Model/Game.Models/Shops/IAShopLimitedOffer.h"
#include "Model/Game.Models/Shops/IAShopSimpleOffer.h"
#include "Model/Game.Models/Shops/IAShopTemporaryOffer.h"

namespace Saltwake::Models::IAShopOfferFactory {

namespace {

struct OfferKind {
    std::string_view Type;
    decltype(&CreateDescription) MakeDescription;
    decltype(&CreateModel) MakeModel;
};

template <class TOffer, class TDescription>
constexpr OfferKind KindOf() {
    return {
        TDescription::StaticKey,
        [](const RawNode& node, IContext& context) -> Ref<IAShopOfferDescription> {
            return New<TDescription>(node, context);
        },
        [](const RawNode& initNode, IAShopOfferCategories& categories, IAShopOfferDescription& description,
           IContext& context) -> Ref<IAShopOffer> {
            return New<TOffer>(initNode, categories, CastTo<TDescription>(description), context);
        },
    };
}

constexpr OfferKind Kinds[] = {
    KindOf<IAShopGachaOffer, IAShopGachaOfferDescription>(),
    KindOf<IAShopLimitedOffer, IAShopLimitedOfferDescription>(),
    KindOf<IAShopSimpleOffer, IAShopSimpleOfferDescription>(),
    KindOf<IAShopTemporaryOffer, IAShopTemporaryOfferDescription>(),
};

const OfferKind& GetKind(const std::string& type, const char* complaint) {
    const auto* kind = std::ranges::find(Kinds, type, &OfferKind::Type);
    if (kind == std::end(Kinds)) throw ArgumentError(complaint + type);
    return *kind;
}

} // namespace

Ref<IAShopOfferDescription> CreateDescription(const RawNode& node, IContext& context) {
    return GetKind(node.GetString("type"), "Unknown GameShopOfferDescription type: ")
        .MakeDescription(node, context);
}

Ref<IAShopOffer> CreateModel(const RawNode& initNode, IAShopOfferCategories& categories,
                             IAShopOfferDescription& description, IContext& context) {
    return GetKind(description.Type, "Unknown GameShopOffer type: ")
        .MakeModel(initNode, categories, description, context);
}

} // namespace Saltwake::Models::IAShopOfferFactory
