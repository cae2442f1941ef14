#pragma once

#include "Model/Game.Models/Shops/IAShopOffer.h"

namespace Saltwake::Models {

struct IAShopTemporaryOfferDescription final : IAShopRewardOfferDescription {
    static constexpr std::string_view StaticKey = "temporary";

    using IAShopRewardOfferDescription::IAShopRewardOfferDescription;

    void Initialize() override;

    const bool Once = Node().GetBool("once");
    const int64_t TimeMs = Node().GetLong("time");
    Ref<IRequirement> Requirement;
};

/// An offer whose deadline is fixed when the player first gets it. It can be shown, but it refuses to check
/// its price or be bought.
class IAShopTemporaryOffer final
    : public ReferentialModelBase<IAShopOfferCategories, IAShopTemporaryOfferDescription, IAShopOffer> {
public:
    IAShopTemporaryOffer(const RawNode& initNode, IAShopOfferCategories& categories,
                         IAShopTemporaryOfferDescription& description, IContext& context);

    /// The deadline.
    int64_t Ts() const { return _ts; }

    bool CanBuy() override;
    bool CheckPrice() override;
    void Buy() override;

    Json Serialize() override;

private:
    int64_t _ts = InitNode().GetLong("ts");
};

} // namespace Saltwake::Models
