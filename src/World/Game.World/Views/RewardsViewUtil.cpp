/*
 * Turns rewards into what a window shows: a name, a rarity and a shortened list. The overloads
 * that take a reward first run it through `RewardPreview::Calculate`, so asking for a name or a
 * rarity does not change the player. `SubjectOf` then leads from a result to the description that
 * view data is looked up by. `CombineRewardResults` uses the same descriptions as keys and adds up
 * results through `AddTo` and `Sum`. A new kind that can be summed needs an overload of both
 * `SubjectOf` and `Sum`, and a branch in the combining loop.
 */
#include "World/Game.World/Views/RewardsViewUtil.h"

#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Factions/FactionRules.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Shell/Game/ViewDescriptions/SimpleResourceViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/ViewDescriptions/FactionViewDescription.h"
#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/RecipeItemViewDescription.h"
#include "World/Game.World/Views/RewardPreview.h"

namespace Saltwake::World::RewardsViewUtil {

namespace {

// What a result of each kind gives, and the sum of two that give the same.

ItemDescriptionBase& SubjectOf(const InventoryAddItemRewardResult& result) {
    return result.Collection->Description();
}

IDescription& SubjectOf(const SimpleResourceRewardResult& result) {
    return result.Resource->Description();
}

IDescription& SubjectOf(const FactionReputationRewardResult& result) {
    return result.Faction->Description();
}

// Makes a new result instead of raising the amount of `first`, which may be an object that the
// caller passed in. The type and the collection are those of the first result.
auto Sum(const InventoryAddItemRewardResult& first, const InventoryAddItemRewardResult& next) {
    const auto sum =
        New<InventoryAddItemRewardResult>(first.Type(), *first.Collection, first.Amount + next.Amount);
    // The constructor does not take the item, so it has to be carried over by hand.
    sum->Item = first.Item;
    return sum;
}

auto Sum(const SimpleResourceRewardResult& first, const SimpleResourceRewardResult& next) {
    return New<SimpleResourceRewardResult>(first.Type(), *first.Resource, first.Amount + next.Amount);
}

auto Sum(const FactionReputationRewardResult& first, const FactionReputationRewardResult& next) {
    return New<FactionReputationRewardResult>(first.Type(), *first.Faction,
                                              first.Reputation + next.Reputation);
}

using Sums = OrderedMap<const IDescription*, Ref<IRewardResult>>;

template <class TResult>
void AddTo(Sums& sums, TResult& result) {
    // A subject seen for the first time gets an empty entry here, which is how the next line tells
    // the first result from later ones.
    Ref<IRewardResult>& sum = sums[&SubjectOf(result)];
    if (sum) sum = Sum(CastTo<TResult>(*sum), result);
    else sum = &result;
}

} // namespace

std::string GetRewardName(IReward& reward) {
    // The preview is a temporary that lives until the end of this statement, long enough for the
    // overload to read it through the raw pointer.
    return GetRewardName(RewardPreview::Calculate(reward).Get());
}

std::string GetRewardName(const IRewardResult* rewardResult) {
    if (auto* resource = As<const SimpleResourceRewardResult>(rewardResult)) {
        return ViewBag::Get<SimpleResourceViewDescription>(SubjectOf(*resource)).Name();
    }
    if (auto* item = As<const InventoryAddItemRewardResult>(rewardResult)) {
        return ViewBag::Get<InventoryItemViewDescription>(SubjectOf(*item)).Name();
    }
    if (auto* reputation = As<const FactionReputationRewardResult>(rewardResult)) {
        return ViewBag::Get<FactionViewDescription>(SubjectOf(*reputation)).Name();
    }
    if (auto* blueprint = As<const RecipeItemRewardResult>(rewardResult)) {
        return ViewBag::Get<RecipeItemViewDescription>(blueprint->Collection->Description()).Name();
    }
    return {};
}

// Items and blueprints carry their rarity in the model description, while reputation and resources
// have it in the view description.
int GetRewardRarity(IReward& reward) {
    const Ref<IRewardResult> result = RewardPreview::Calculate(reward);
    if (auto* item = As<InventoryAddItemRewardResult>(result.Get())) return SubjectOf(*item).Rarity;
    if (auto* reputation = As<FactionReputationRewardResult>(result.Get())) {
        return ViewBag::Get<FactionViewDescription>(SubjectOf(*reputation)).Rarity;
    }
    if (auto* resource = As<SimpleResourceRewardResult>(result.Get())) {
        return ViewBag::Get<SimpleResourceViewDescription>(SubjectOf(*resource)).Rarity;
    }
    if (auto* blueprint = As<RecipeItemRewardResult>(result.Get()))
        return blueprint->Collection->Description().Rarity;
    return 0;
}

std::vector<Ref<IRewardResult>> CombineRewardResults(const std::vector<Ref<IRewardResult>>& rewardResults) {
    std::vector<Ref<IRewardResult>> combined;
    // One map for each kind keeps the groups apart, so that they can be appended in a fixed order.
    Sums items, resources, factions;
    for (const Ref<IRewardResult>& result : rewardResults) {
        auto* item = As<InventoryAddItemRewardResult>(result.Get());
        // An item that does not stack fails this test and the two after it, so it ends in the
        // plain list: two such swords stay two entries. Composite and random results go there
        // whole, without being opened.
        if (item && CastTo<InventoryItemDescription>(SubjectOf(*item)).Stacked) AddTo(items, *item);
        else if (auto* resource = As<SimpleResourceRewardResult>(result.Get())) AddTo(resources, *resource);
        else if (auto* reputation = As<FactionReputationRewardResult>(result.Get()))
            AddTo(factions, *reputation);
        else combined.push_back(result);
    }
    // The order of this list is the order on screen; the results that cannot be summed are already
    // in `combined`.
    for (const Sums* sums : {&items, &resources, &factions}) {
        for (const auto& [subject, sum] : *sums) combined.push_back(sum);
    }
    return combined;
}

} // namespace Saltwake::World::RewardsViewUtil
