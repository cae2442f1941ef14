/*
 * Checks that showing a reward, a shop or a loot source leaves the player's saved state alone, and
 * that a preview foretells what the award gives. The fixture walks the raw game data, builds each
 * reward description it finds for the started player, and serializes that player to text. Tests
 * take this text, run the preview and view utility calls, and compare it again. Anything that
 * changes the player on purpose has to run before the text is taken, or the comparison fails for
 * the wrong reason.
 */
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Kind.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Shops/IAShop.h"
#include "Runtime/JsonRawNode/RawNode.h"
#include "Shell/Game/Common/GlobalState.h"
#include "World/Game.World/Views/ItemsViewUtil.h"
#include "World/Game.World/Views/RewardPreview.h"
#include "World/Game.World/Views/RewardsViewUtil.h"
#include "World/Game.World/Views/ShopsViewUtil.h"
#include "tests/World/Support/WorldTest.h"

namespace Saltwake::World {
namespace {

/// Every reward that the game data holds, wherever it is kept.
class RewardPreviews : public WorldTest {
protected:
    void SetUp() override { StartPlayer(); }

    // The walk starts at the root with no key, so a reward is recognised only by the names below
    // it. Each call builds new reward objects.
    std::vector<Ref<IReward>> ContentRewards() const {
        std::vector<Ref<IReward>> rewards;
        Collect(GlobalState::RawNodeRepositories(), {}, rewards);
        return rewards;
    }

    // Comparison is by the whole serialized text, so any change in what gets serialized counts,
    // such as a new model entry or a moved random stream.
    std::string Saved() const { return GetPlayer().Serialize().ToText(); }

private:
    // Walks depth first; key is the name under which node is held. An array hands its own key on
    // to its elements, so a dictionary in an array under "difficulty" still has its children taken
    // as rewards.
    void Collect(const RawNode& node, std::string_view key, std::vector<Ref<IReward>>& rewards) const {
        static constexpr std::string_view RewardKeys[] = {"reward", "successReward", "bonusReward",
                                                          "finalizationReward", "activationReward"};
        if (node.IsArray()) {
            for (const RawNode& element : node.ToRawNodeArray()) Collect(element, key, rewards);
            return;
        }
        if (!node.IsDictionary()) return;
        for (const RawNode& child : node.GetSortedCollection()) {
            // A drop group keeps one reward for each difficulty.
            const bool isReward =
                std::ranges::find(RewardKeys, child.Key()) != std::end(RewardKeys) || key == "difficulty";
            // A matching name may also hold an array or a plain value; only a dictionary is built
            // as a reward. {"difficulty": {"a": {...}, "b": {...}}} adds two.
            if (isReward && child.IsDictionary())
                rewards.push_back(RewardFactory::Create(child, GetPlayer()));
            // The walk goes on inside a reward just collected, because rewards nest: a random
            // reward holding an inner "reward" adds both.
            Collect(child, child.Key(), rewards);
        }
    }
};

TEST_F(RewardPreviews, PreviewingEveryRewardOfTheContentLeavesTheSaveAsItWas) {
    // Streams that have been drawn from, and a hero and a drop that exist, are put back as well as new ones.
    for (const char* json : {R"({"type": "random", "random": "random.shop", "probability": 0.5,
                                 "reward": {"type": "item", "path": "items.pearl", "amount": 1}})",
                             R"({"type": "drop", "path": "drop.coins"})"}) {
        const Ref<IReward> reward = RewardFactory::Create(RawNode(Json::Parse(json)), GetPlayer());
        // This award is real and changes the player, so it belongs before the snapshot.
        reward->Award(reward->Calculate());
    }
    // Made, with every part within, as their descriptions make them; that may reach the models they name.
    const std::vector<Ref<IReward>> rewards = ContentRewards();
    // Without a lower bound, a walk that found nothing would let the loops below pass unseen.
    ASSERT_GT(rewards.size(), 200u);
    for (const Ref<IReward>& reward : rewards) RewardUtil::Decompose(*reward);
    const std::string before = Saved();

    int drops = 0;
    for (const Ref<IReward>& reward : rewards) {
        const Ref<IRewardResult> shown = RewardPreview::Calculate(*reward);
        ASSERT_TRUE(shown) << reward->Node().RawData().ToText();
        RewardPreview::CalculateEach(*reward);
        if (reward->Node().HasKey("path") || reward->Node().HasKey("choice"))
            RewardPreview::FindTarget(*reward);
        // The name and rarity are thrown away; the calls matter only for what they might do to the
        // save.
        RewardsViewUtil::GetRewardName(*reward);
        RewardsViewUtil::GetRewardRarity(*reward);
        drops += Is<DropItemRewardResult>(shown.Get());
        // Compared inside the loop, so that the message names the reward that changed the save.
        ASSERT_EQ(Saved(), before) << reward->Node().RawData().ToText();
    }
    EXPECT_GT(drops, 0) << "the drop groups were previewed";
}

TEST_F(RewardPreviews, TheViewUtilitiesOfShopsLootAndRecipesLeaveTheSaveAsItWas) {
    const std::string before = Saved();
    IContext& context = GetPlayer();

    int sold = 0;
    for (const IAShop& shop : context.GetChild<IAShopCollection>(BlEntityId::IAShops).GetSortedCollection()) {
        for (const char* item : {"pearl", "smallBook", "soulStoneMage", "fish"})
            sold += ShopsViewUtil::CheckIfItemInShop(context, shop.Key(), item);
    }
    // Shows that the lookups really reached offers and did not just return early.
    EXPECT_GT(sold, 0);

    auto& source = CastTo<DataSource>(context.GetDataSources().GetChild(BlEntityId::Destructibles));
    std::vector<DestructibleObjectDescription*> destructibles;
    for (IDescription& description : source.GetSortedCollection())
        destructibles.push_back(&CastTo<DestructibleObjectDescription>(description));
    ASSERT_FALSE(destructibles.empty());
    EXPECT_FALSE(ItemsViewUtil::GetItemDescriptionsFromDestructibles(destructibles, 0).empty());

    EXPECT_EQ(Saved(), before);
}

TEST_F(RewardPreviews, APreviewShowsWhatTheAwardThenGives) {
    // The preview draws as the award will, so what the window shows is what the player gets.
    const Ref<IReward> reward = RewardFactory::Create(
        RawNode(Json::Parse(R"({"type": "random", "random": "random.shop", "probability": 0.5,
                                "reward": {"type": "item", "path": "items.pearl", "amount": 1}})")),
        GetPlayer());
    // If a preview moved the random stream, shown and given would be separate draws. At
    // probability 0.5 those would agree eight times running only once in 256.
    for (int draw = 0; draw < 8; ++draw) {
        const Ref<IRewardResult> shown = RewardPreview::Calculate(*reward);
        const Ref<IRewardResult> given = reward->Calculate();
        EXPECT_EQ(CastTo<RandomRewardResult>(*shown).Result(), CastTo<RandomRewardResult>(*given).Result())
            << draw;
    }

    auto& coins = PathUtil::GetModel<ItemInstanceCollection>(GetPlayer(), "drop.coins");
    // Counted before the preview, and again below while the shown result is still held.
    const int held = coins.GetSortedCollection().Count();
    const Ref<IReward> drop =
        RewardFactory::Create(RawNode(Json::Parse(R"({"type": "drop", "path": "drop.coins"})")), GetPlayer());
    const Ref<IRewardResult> shown = RewardPreview::Calculate(*drop);
    EXPECT_EQ(&CastTo<DropItemRewardResult>(*shown).DropItem->Description(), &coins.Description());
    EXPECT_EQ(coins.GetSortedCollection().Count(), held) << "no drop is left behind";
}

} // namespace
} // namespace Saltwake::World
