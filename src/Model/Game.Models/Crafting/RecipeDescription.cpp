/*
 * Builds the parts of a recipe from its node and answers how large a production task may be at a
 * given grade.
 */
#include "Model/Game.Models/Crafting/RecipeDescription.h"

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"

namespace Saltwake::Models {

void RecipeDescription::Initialize() {
    IContext& context = GetContext();
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), context);
    Price = InventoryItemsPriceInfo::ReadList(Node().GetNode("price"), context);
    Reward = RewardFactory::Create(Node().GetNode("reward"), context);
    ResourcePrice = PriceFactory::Create(Node().GetNode("resourcePrice"), context);
}

// With caps for grades 1 and 3, grade 2 takes the cap of 1, grade 5 that of 3, and grade 0 gets
// `NoCap`.
int RecipeDescription::GetCap(const std::string& grade) const {
    if (_caps.GetNode().HasKey(grade)) return _caps[grade].Amount;

    const int wanted = Numbers::ParseInt(grade);
    std::optional<int> nearest;
    int amount = NoCap;
    for (const auto& [key, cap] : _caps) {
        const int listed = Numbers::ParseInt(key);
        // While `nearest` is empty the second test is false, so the first lower grade is accepted.
        // The keys may come in any order.
        if (listed >= wanted || listed < nearest) continue;
        nearest = listed;
        amount = cap.Amount;
    }
    return amount;
}

} // namespace Saltwake::Models
