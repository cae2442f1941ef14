/*
 * Ties each shop to its description: the description builds the data source of offers, and the
 * model builds the player's offers on top of it. Saving writes them under the same "offers" key
 * that loading reads.
 */
#include "Model/Game.Models/Shops/IAShop.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/Game.Models/BlEntityId.h"

namespace Saltwake::Models {

void IAShopDescription::Initialize() {
    IaShopOfferDataSource = New<IAShopOfferDataSource>(Node().GetNode("offers"), GetContext());
    AddChild(IaShopOfferDataSource);
}

void IAShop::OnInitialize() {
    // The description must be initialized by now, because its data source is dereferenced here.
    _offers = New<IAShopOfferCollection>(InitNode().GetNode("offers"), Categories().Offers, GetContext(),
                                         *Description().IaShopOfferDataSource);
    AddChild(_offers);
}

Json IAShop::Serialize() {
    return SerializeUtil::SetArgs({{"offers", _offers->Serialize()}});
}

IAShop& IAShopCollection::GetCurrent() {
    return Item(GetContext().GetDataSources().GetChild<CurrentIAShop>(BlEntityId::CurrentIAShop).Current);
}

} // namespace Saltwake::Models
