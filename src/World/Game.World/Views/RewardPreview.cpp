/*
 * Works out what a reward would give while leaving the save as it was. The entry points hold a
 * `StreamKeeper`, directly or through `Calculate`, while `Preview` walks the reward: it tells the
 * kinds apart, calls itself for the members of composite and wrapped rewards, and builds the
 * fitting result. Draws come from the real random streams, and the keeper puts the seeds back
 * afterwards. Models are fetched through `Peek`, which avoids opening them. `Preview` and its
 * helpers do not guard the streams themselves, so a new caller must hold a keeper first.
 */
#include "World/Game.World/Views/RewardPreview.h"

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Amount.h"
#include "Model/BLFrameworkV3/Essentials/PathChoice.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Common/RequirementReward.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Factions/FactionRules.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroRules.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Triggers/TriggerRules.h"

namespace Saltwake::World::RewardPreview {

namespace {

/// Puts every random stream back as it found it.
class StreamKeeper {
public:
    // Has to run before the first draw, since the seeds are saved as they stand now. It keeps a
    // reference to the streams' parent, so the context must outlive the keeper.
    explicit StreamKeeper(IContext& context) : _streams(context.GetChild(BlEntityId::Random)) {
        for (const Ref<IModel>& stream : _streams.GetSortedChildren()) {
            _seeds.Add(stream->Key(), CastTo<IRandom>(*stream).GetSeed());
        }
    }
    // A copy would write the same seeds back a second time when it is destroyed.
    StreamKeeper(const StreamKeeper&) = delete;

    // Runs on leaving the scope, by an exception too, so a preview that fails halfway still gives
    // the streams back.
    ~StreamKeeper() {
        // A stream that was first opened meanwhile goes back to its saved seed.
        for (const Ref<IModel>& stream : _streams.GetSortedChildren()) {
            // A stream saved at seed 17 that now stands at 99 gets 17 again. One without a saved
            // seed takes the "seed" of its init node, as if the preview had never opened it.
            CastTo<IRandom>(*stream).SetSeed(_seeds.GetOr(stream->Key(), stream->InitNode().GetInt("seed")));
        }
    }

private:
    IModel& _streams;
    OrderedMap<std::string, int> _seeds;
};

/// The model that a reward names. Opening one adds it to the save, so a copy stands in for one that is not
/// open.
template <class TModel, class TDescription, class TCollection>
Ref<TModel> Peek(const IReward& reward, std::string_view collectionKey) {
    IContext& context = reward.GetContext();
    TDescription& description = *RewardUtil::GetDescription<TDescription>(reward.Node(), context);
    auto& collection = context.GetChild<TCollection>(collectionKey);
    // Indexing the collection is what would open the model, so `IsCreated` has to be asked first.
    if (collection.IsCreated(description.Key())) return &collection[description.Key()];
    return New<TModel>(collection.InitNode().GetNode(description.Key()), collection.Categories(), description,
                       context);
}

Ref<ItemInstanceCollection> PeekItem(const IReward& reward) {
    return Peek<ItemInstanceCollection, ItemDescriptionBase, ItemCollection>(reward, BlEntityId::Items);
}

Ref<IRewardResult> PreviewDrop(const DropItemReward& reward) {
    IContext& context = reward.GetContext();
    // A path wins over a choice: the choice is read when the path is empty.
    const auto description = reward.Path().empty()
                                 ? Deref(reward.Choice()).GetDescription<DropItemDescription>()
                                 : PathUtil::GetDescription<DropItemDescription>(context, reward.Path());
    ItemCategories& categories = context.GetChild<ItemCollection>(BlEntityId::Items).Categories();
    // The drop is built straight from an empty node instead of through the items collection, so
    // the collection gains no entry.
    return New<DropItemRewardResult>(reward.Type(),
                                     *New<DropItem>(RawNode::EmptyNode(), categories, *description, context));
}

Ref<IRewardResult> PreviewResource(const SimpleResourceReward& reward) {
    // The amount is read in a statement of its own, before the resource is looked up. As two
    // arguments of one call, C++ would leave their order open, and with it the order of any draws.
    const int amount = reward.GetAmount().Number();
    const auto resource = Peek<SimpleResource, SimpleResourceDescription, SimpleResourceCollection>(
        reward, BlEntityId::SimpleResources);
    return New<SimpleResourceRewardResult>(reward.Type(), *resource, amount);
}

// Declared early because the composite and wrapped helpers below call back into it.
Ref<IRewardResult> Preview(IReward& reward);

Ref<IRewardResult> PreviewComposite(const CompositeReward& reward) {
    std::vector<Ref<IRewardResult>> results;
    // Members are previewed in their own order, and each goes on from where the one before left
    // the random streams. Changing the order would change the rolls.
    for (const auto [index, member] : reward.Rewards()) results.push_back(Preview(member));
    return New<CompositeRewardResult>(reward.Type(), std::move(results));
}

// When the reward is not given, the inner one is not visited at all, so none of its draws are made
// either.
Ref<IRewardResult> PreviewInner(const WrappedReward& reward, bool isGiven) {
    return isGiven ? Preview(reward.InnerReward()) : New<RewardResult>();
}

/// Makes the draws that `Calculate` would, in its order.
Ref<IRewardResult> Preview(IReward& reward) {
    const std::string& type = reward.Type();
    IContext& context = reward.GetContext();
    if (auto* composite = As<CompositeReward>(&reward)) return PreviewComposite(*composite);
    if (auto* random = As<RandomReward>(&reward)) {
        // The draw happens before the inner reward is previewed, so inner draws come after it. The
        // bound is inclusive: at a probability of 0.25, draws of 0.1 and 0.25 give the inner
        // reward and 0.26 does not.
        const double draw = Deref(FindRandomStream(reward.Node(), context)).NextDouble();
        return New<RandomRewardResult>(type, draw, PreviewInner(*random, draw <= random->Probability()));
    }
    if (auto* conditional = As<RequirementReward>(&reward)) {
        // The requirement is built from the reward's node and checked against the state of this
        // moment, so the same reward can preview differently later.
        const bool isMet = RequirementFactory::Create(reward.Node().GetNode("requirement"), context)->Check();
        return New<RequirementRewardResult>(type, PreviewInner(*conditional, isMet));
    }
    if (auto* item = As<InventoryAddItemReward>(&reward)) {
        return New<InventoryAddItemRewardResult>(type, *PeekItem(reward), item->GetAmount());
    }
    if (auto* product = As<ProductionAddItemReward>(&reward)) {
        return New<ProductionAddItemRewardResult>(type, *PeekItem(reward), product->GetAmount());
    }
    if (Is<RecipeItemReward>(&reward)) return New<RecipeItemRewardResult>(type, *PeekItem(reward));
    if (auto* drop = As<DropItemReward>(&reward)) return PreviewDrop(*drop);
    if (auto* resource = As<SimpleResourceReward>(&reward)) return PreviewResource(*resource);
    if (auto* reputation = As<FactionReputationReward>(&reward)) {
        const auto faction =
            Peek<Faction, FactionDescription, FactionCollection>(reward, BlEntityId::Factions);
        return New<FactionReputationRewardResult>(type, *faction, reputation->Reputation());
    }
    if (auto* hero = As<HeroReward>(&reward)) {
        return New<HeroRewardResult>(type, PathUtil::GetModel<Hero>(context, hero->Path()));
    }
    // A quest is opened, and saved, only by the reward that changes it.
    if (Is<SetTriggerStateReward>(&reward)) return New<RewardResult>();
    // The other kinds do nothing until they are awarded.
    return reward.Calculate();
}

} // namespace

Ref<IRewardResult> Calculate(IReward& reward) {
    // Needs a name: an unnamed temporary would be destroyed, and the seeds restored, before
    // `Preview` makes its first draw.
    const StreamKeeper keeper(reward.GetContext());
    return Preview(reward);
}

// The reward is previewed once and its amount multiplied, not rolled `amount` times: 3 times a
// reward that shows 50 gives 150. The product wraps around on overflow.
Ref<IRewardResult> CalculateCombined(IReward& reward, int amount) {
    const Ref<IRewardResult> result = Calculate(reward);
    auto* resource = As<SimpleResourceRewardResult>(result.Get());
    if (!resource) throw ArgumentError("Wrong type of Reward (parameter 'reward')");
    resource->ChangeAmount(Numbers::WrappingMultiply(amount, resource->Amount));
    return result;
}

// One keeper spans the whole list, so the draws run on from one single reward to the next. Calling
// `Calculate` for each would restart the streams every time and show the same rolls again.
std::vector<Ref<IRewardResult>> CalculateEach(IReward& reward) {
    const StreamKeeper keeper(reward.GetContext());
    std::vector<Ref<IRewardResult>> results;
    for (const Ref<IReward>& single : RewardUtil::Decompose(reward)) results.push_back(Preview(*single));
    return results;
}

IDescription* FindTarget(const IReward& reward) {
    // Needed here as well, because resolving a "choice" may draw from a stream.
    const StreamKeeper keeper(reward.GetContext());
    return RewardUtil::FindTargetDescription(reward.Node(), reward.GetContext(), {});
}

} // namespace Saltwake::World::RewardPreview
