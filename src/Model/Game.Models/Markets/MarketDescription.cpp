/*
 * Builds the parts of a market's data that need the context: amounts, requirements, prices and the
 * choice of goods. Initialize must run before an offer is asked for its collection.
 */
#include "Model/Game.Models/Markets/MarketDescription.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Amount.h"
#include "Model/BLFrameworkV3/Essentials/PathChoice.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Items/ItemCollection.h"

namespace Saltwake::Models {

void MarketOfferDescription::Initialize() {
    // Choice exists only without a fixed path. ChooseItemCollection tests the same condition, so
    // the two must change together.
    if (ItemPath.empty()) Choice = ChoiceFactory::Create(Node().GetNode("choice"), GetContext());
    Amount = AmountFactory::Create(Node().GetNode("amount"), GetContext());
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
    Price = PriceFactory::Create(Node().GetNode("price"), GetContext());
}

ItemInstanceCollection& MarketOfferDescription::ChooseItemCollection() const {
    // Asks the choice anew on each call, so callers keep the result for as long as they need the
    // same goods.
    if (ItemPath.empty()) return *Choice->GetModel<ItemInstanceCollection>();
    return PathUtil::GetModel<ItemInstanceCollection>(GetContext(), ItemPath);
}

void MarketDescription::Initialize() {
    // The number of draws for a new stock, unlike an offer's Amount, which gives the units for one
    // draw.
    Amount = AmountFactory::Create(Node().GetNode("amount"), GetContext());
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
}

} // namespace Saltwake::Models
