/*
 * Builds item cells, lists, overlays, hero and enemy slots and effect texts, then checks what they
 * show. A test creates a widget through the fixture's `ui`, drives it by its public calls or by
 * invoking `Clicked` on a button or cell, and reads text, colour and visibility back through Peek,
 * which finds template parts by name. The player's bag and resources, the `ui` and the
 * SharedWindows hooks are shared state: a test arranges the first two before it builds a widget,
 * and TearDown clears the last two. Extra game data comes in through `dataPatch`, set in the
 * fixture's constructor.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Model/BLFrameworkV3/Essentials/RewardResult.h"
#include "Model/Game.Models/Effects/EffectDescription.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Factions/FactionRules.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Items/RecipeItem.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "World/Game.World/UI/Effects/AffixesParser.h"
#include "World/Game.World/UI/Effects/EffectStrings.h"
#include "World/Game.World/UI/Effects/EffectsSimpleParser.h"
#include "World/Game.World/UI/Shared/EnemiesUI.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/UI/Shared/PriceItemsUI.h"
#include "World/Game.World/UI/Shared/RareMarkers.h"
#include "World/Game.World/UI/Shared/RewardItemsUI.h"
#include "World/Game.World/UI/Shared/RewardOverlayUI.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/UI/Shared/SharedWindows.h"
#include "World/Game.World/UI/Shared/SkillMarkers.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"
#include "World/Game.World/ViewDescriptions/WhereIsItem.h"
#include "World/Game.World/Views/EffectsViewUtil.h"
#include "World/Game.World/Views/RewardsViewUtil.h"
#include "tests/World/Support/ScreenGallery.h"
#include "tests/World/UI/SharedWidgetsFixture.h"

#include <gtest/gtest-spi.h>

namespace Saltwake::World {
namespace {

using testing::ElementsAre;

/// Reads the parts of a widget's template by name.
struct Peek {
    // Borrowed, not owned: a Peek is valid as long as the widget's scene object lives, so keep the
    // widget's Ref in scope while reading through it.
    SceneObject& Root;

    // Throws with the missing name instead of returning null, so a part renamed in a template
    // fails the test by name. The search starts below Root; Root itself is not a match.
    SceneObject& Part(std::string_view name) const {
        if (SceneObject* found = Find(Root, name)) return *found;
        throw KeyNotFoundError(std::string(name));
    }
    // Depth first: a child is compared, then its whole subtree, then its next sibling. Where a
    // name occurs twice the first in that order wins: with children A, holding an X, and then X,
    // asking for X gives the one inside A.
    static SceneObject* Find(SceneObject& parent, std::string_view name) {
        for (const Ref<SceneObject>& child : parent.Children()) {
            if (child->Name() == name) return child.Get();
            if (SceneObject* found = Find(*child, name)) return found;
        }
        return nullptr;
    }
    // An unknown name throws rather than reading as hidden, so an EXPECT_FALSE on this cannot pass
    // because of a misspelt part.
    bool Shows(std::string_view name) const { return Part(name).IsActive(); }
    // The named part must itself carry a Text component. What comes back is the text with its
    // markup, which is why expectations below contain colour tags.
    std::string TextOf(std::string_view name) const { return Part(name).GetComponent<Text>()->GetText(); }
    Color ColorOf(std::string_view name) const { return Part(name).GetComponent<Image>()->GetColor(); }
};

// Fixture for most of the tests here: it adds two items to the data and gives short ways to fill
// the bag, create widgets and look into them.
class SharedWidgets : public SharedWidgetsTest {
protected:
    // The test framework runs the constructor before SetUp, so the patch is in place by then.
    // zQuest has a category that the cell factory refuses, and zBalm is equipment whose first
    // effect, healing, has no stat line.
    SharedWidgets() {
        dataPatch = R"({"items": {"zQuest": {"type": "Inventory", "category": "Quest"},
                                  "zBalm": {"::": "ring2", "effects": {"Auto": ["effects.healthPotion", "effects.ring2Chance"]}}},
                        "^items": {"zBalm": {"::": "ring2"}}})";
    }

    // Tests assign hooks that capture their own locals by reference, and those locals are gone
    // once the test body returns. Resetting the singleton keeps a later test from calling into
    // them; the widgets that might call the hooks are dropped first.
    void TearDown() override {
        ui.DropAllUI();
        SharedWindows::Instance() = {};
    }

    // Without a parent the widget goes under the fixture's canvas. A test passes one when the
    // widget needs a stage of its own.
    template <class T>
    Ref<T> Create(Ref<T> widget, AnySceneObject parent = nullptr) {
        return ui.CreateUiObject(widget, parent.Get() ? parent : AnySceneObject(*canvas), nullptr, true);
    }
    static Peek Look(const IUIObject& widget) { return {widget.GetSceneObject()}; }

    // Takes the key without its "items." prefix. The returned reference is the bag's own entry,
    // and its address is what item lists use as the key of a slot.
    InventoryItem& Put(std::string_view key, int amount) {
        return Bag().PutItems(Description<InventoryItemDescription>("items." + std::string(key)), amount);
    }
    SimpleResource& Resource(std::string_view key) const {
        return Context().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)[key];
    }
    ItemInstanceCollection& Items(std::string_view key) const {
        return Context().GetChild<ItemCollection>(BlEntityId::Items)[key];
    }
    /// The order in which a container shows its cells, by their rarity.
    static std::vector<int> Rarities(const SceneObject& container,
                                     const std::vector<Ref<SharedItemUIBase>>& cells) {
        // The outer loop runs over the children, so the result follows the order on screen and not
        // that of `cells`. A cell is matched to a child by the address of its scene object, and
        // children that belong to no given cell are skipped.
        std::vector<int> shown;
        for (const Ref<SceneObject>& child : container.Children()) {
            for (const Ref<SharedItemUIBase>& cell : cells) {
                if (&cell->GetSceneObject() == child.Get()) shown.push_back(cell->Rarity());
            }
        }
        return shown;
    }
    // Compares the exact type, so a window of a class derived from T is not counted.
    template <class T>
    int CountWindows() const {
        return static_cast<int>(std::ranges::count_if(
            ui.Windows(), [](const WindowInfo* entry) { return entry->Type == typeid(T); }));
    }
};

// The cell.

TEST_F(SharedWidgets, AnOwnedCountShortOfTheNeedIsRed) {
    struct Case {
        int Held;
        const char* Text;
    };
    // Below, above and exactly at the need of 5: holding 5 of 5 is enough, so the equal case must
    // stay without the red tag.
    for (const Case& row : {Case{3, "<color=#FF7070>3</color>/5"}, Case{7, "7/5"}, Case{5, "5/5"}}) {
        InventoryItem& pearls = Put("pearl", row.Held);
        const auto cell = Create(SharedItemUIFactory::Create(Bag(), pearls.Description(), &pearls));
        cell->OverrideAmountTextWithReqAmount(5);
        EXPECT_EQ(Look(*cell).TextOf("Amount"), row.Text);
        // Empties the bag for the next case. If the 3 pearls stayed, the second case would hold 10
        // and show "10/5" instead of "7/5".
        Bag().RemoveItems(pearls.Description(), row.Held);
    }
    // A null item stands for something the player does not hold; the cell must count it as 0 and
    // not fail for lack of an item.
    const auto none = Create(
        SharedItemUIFactory::Create(Bag(), Description<InventoryItemDescription>("items.coral"), nullptr));
    none->OverrideAmountTextWithReqAmount(5);
    EXPECT_EQ(Look(*none).TextOf("Amount"), "<color=#FF7070>0</color>/5");

    // Equipment has no amount to compare, so the override must leave both the hidden block and its
    // text as they were.
    const auto ring = Create(
        SharedItemUIFactory::Create(Bag(), Description<InventoryItemDescription>("items.ring2"), nullptr));
    const std::string before = Look(*ring).TextOf("Amount");
    ring->OverrideAmountTextWithReqAmount(5);
    EXPECT_FALSE(Look(*ring).Shows("AmountBlock"));
    EXPECT_EQ(Look(*ring).TextOf("Amount"), before);
}

TEST_F(SharedWidgets, ACellReturnsFromItsActivationToTheLookItHadBefore) {
    const auto cell = Create(
        SharedItemUIFactory::Create(Bag(), Description<InventoryItemDescription>("items.ring2"), nullptr));
    // The expected colours are looked up by the cell's own rarity, so the test holds if the item's
    // grade changes in the data.
    const RarityViewDescription& colors = RarityColors::Item(cell->Rarity());
    cell->Select(true, true);
    // Activation is laid over the selection: it takes over the background and hides the check
    // mark, but the cell must still remember that it is selected.
    cell->Activate(true, true);
    EXPECT_EQ(Look(*cell).ColorOf("ImageBack"), colors.BackActive);
    EXPECT_FALSE(Look(*cell).Shows("SelectedCheck"));
    // Ending the activation has to bring back the selected look, not the resting one. In that look
    // the background takes BackSelect while the grade takes its active colour.
    cell->Activate(false, true);
    EXPECT_TRUE(Look(*cell).Shows("SelectedCheck"));
    EXPECT_TRUE(Look(*cell).Shows("ActiveSelected"));
    EXPECT_EQ(Look(*cell).ColorOf("Grade"), colors.GradeActive);
    EXPECT_EQ(Look(*cell).ColorOf("ImageBack"), colors.BackSelect);

    const auto plain = Create(
        SharedItemUIFactory::Create(Bag(), Description<InventoryItemDescription>("items.ring2"), nullptr));
    // Deactivating a cell that was neither selected nor activated must be harmless and leave the
    // three resting colours.
    plain->Activate(false, false);
    EXPECT_EQ(Look(*plain).ColorOf("Grade"), colors.Grade);
    EXPECT_EQ(Look(*plain).ColorOf("Border"), colors.Border);
    EXPECT_EQ(Look(*plain).ColorOf("ImageBack"), colors.Back);
}

TEST_F(SharedWidgets, EquipmentShowsItsEnchantmentAndWearer) {
    auto& axe = CastTo<EquipItem>(Put("axe3", 1));
    const auto cell = Create(SharedItemUIFactory::Create(Bag(), axe.Description(), &axe));
    // On creation the block follows the data: it appears if the enchantment is not zero.
    EXPECT_EQ(Look(*cell).Shows("EnchantmentBlock"), axe.Enchantment() != 0);
    EXPECT_FALSE(Look(*cell).Shows("Hero"));
    // An explicit update shows the block even for zero, as "+0", unlike creation, which hides a
    // zero. The two paths must not be merged.
    CastTo<SharedEquippingItemUI>(*cell).UpdateEnchantmentAmount(0);
    EXPECT_TRUE(Look(*cell).Shows("EnchantmentBlock"));
    EXPECT_EQ(Look(*cell).TextOf("EnchantmentAmount"), "+0");

    // Looks through the bag for equipment that has an owner and checks the first one found. The
    // loop ends the test by returning, so reaching the FAIL below means that the player's data has
    // no worn item, and the test cannot pass without having checked one.
    for (const Ref<InventoryItem>& item : Bag().GetItemsByCategory(ItemCategory::Equipment)) {
        auto* worn = As<EquipItem>(item.Get());
        if (!worn || !worn->Owner()) continue;
        const auto wornCell = Create(SharedItemUIFactory::Create(Bag(), worn->Description(), worn));
        EXPECT_TRUE(Look(*wornCell).Shows("Hero"));
        EXPECT_TRUE(Look(*wornCell).Part("HeroImage").GetComponent<Image>()->GetSprite());
        return;
    }
    FAIL() << "nobody wears anything";
}

TEST_F(SharedWidgets, ALockedConsumableHidesItsEffectIcons) {
    InventoryItem& potion = Put("healthPotion", 2);
    const auto cell = Create(SharedItemUIFactory::Create(Bag(), potion.Description(), &potion));
    EXPECT_TRUE(Look(*cell).Shows("HealingIcon"));
    // The lock takes the place of the effect icon, and unlocking has to bring the icon back rather
    // than leave the cell bare.
    cell->Lock(true);
    EXPECT_FALSE(Look(*cell).Shows("HealingIcon"));
    EXPECT_TRUE(Look(*cell).Shows("LockIcon"));
    cell->Lock(false);
    EXPECT_TRUE(Look(*cell).Shows("HealingIcon"));
    // None is a legal enum value without an icon of its own, so asking for it is an error and not
    // a null result.
    EXPECT_THROW(CastTo<SharedConsumingItemUI>(*cell).GetByEffectIcon(ByEffectTypes::None), OutOfRangeError);
}

TEST_F(SharedWidgets, FactoriesRefuseWhatTheyHaveNoKindFor) {
    EXPECT_THROW(
        SharedItemUIFactory::Create(Bag(), Description<InventoryItemDescription>("items.zQuest"), nullptr),
        OutOfRangeError)
        << "a quest item";
    // Rarities 0 to 5 have markers. Both ends are checked together with the first values beyond
    // them, 6 and -1, which must throw and not fall back to a neighbouring kind.
    EXPECT_TRUE(As<RareMarkerCommonUI>(RareMarkerUIFactory::Create(0).Get()));
    EXPECT_TRUE(As<RareMarkerMythicalUI>(RareMarkerUIFactory::Create(5).Get()));
    EXPECT_THROW(RareMarkerUIFactory::Create(6), OutOfRangeError);
    EXPECT_THROW(RareMarkerUIFactory::Create(-1), OutOfRangeError);
    EXPECT_THROW(SkillMarkerUIFactory::Create(SkillMarkerType::None), OutOfRangeError);
    EXPECT_EQ(SkillMarkerUIFactory::Create(SkillMarkerType::WeaponBow)->Type(), SkillMarkerType::WeaponBow);

    const auto marker = Create(SkillMarkerUIFactory::Create(SkillMarkerType::SkillSoaring));
    // Selection and graying out are independent and may show together. While both are on, the root
    // border gives way.
    marker->Select(true);
    marker->GrayOut(true);
    EXPECT_TRUE(Look(*marker).Shows("Selected"));
    EXPECT_TRUE(Look(*marker).Shows("GrayOuted"));
    EXPECT_FALSE(Look(*marker).Shows("RootBorder"));
}

// Lists and overlays.

TEST_F(SharedWidgets, AListHidesTheCellsItNoLongerShowsAndReordersOnRequest) {
    InventoryItem& wood = Put("wood", 2);
    InventoryItem& pearl = Put("pearl", 1);
    const Ref<SceneObject> container = Board();
    // The list is built onto an existing container, so its cells become direct children of that
    // container and their order can be read from there.
    const auto list = ui.CreateUiObjectOn(
        New<InventoryItemsUI>(Bag(), std::vector<InventoryItem*>{&wood, &pearl}, false), container);
    // Leaving an item out hides its slot but keeps it in the map, ready for the next update that
    // includes the item again.
    list->UpdateItems({&pearl}, false);
    EXPECT_FALSE(list->GetItemSlots().GetOr(&wood)->GetSceneObject().IsActive());
    EXPECT_TRUE(list->GetItemSlots().GetOr(&pearl)->GetSceneObject().IsActive());
    // With the flag set the children are put in the order of the given items, so wood returns as
    // the first child. The map still holds 2 entries, which shows that the hidden slot was reused.
    list->UpdateItems({&wood, &pearl}, true);
    EXPECT_EQ(container->Children()[0].Get(), &list->GetItemSlots().GetOr(&wood)->GetSceneObject());
    EXPECT_EQ(list->GetItemSlots().size(), 2u);
    // The coral is in the bag but was not given to the list. Updating an item that has no slot
    // throws instead of creating one.
    EXPECT_THROW(list->UpdateItemUI(Put("coral", 1)), KeyNotFoundError);

    int clicks = 0;
    list->ItemClicked.Add([&](SharedItemUIBase&) { ++clicks; });
    // Raises the click on the cell itself; the list is expected to pass it on through ItemClicked
    // once.
    list->GetItemSlots().GetOr(&wood)->Clicked(*list->GetItemSlots().GetOr(&wood));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(list->GetItemSlots().GetOr(&wood)->IsActivated()) << "the list is not activatable";
}

TEST_F(SharedWidgets, ANewInformationOverlayReplacesTheOpenOne) {
    const auto& coral = Description<InventoryItemDescription>("items.coral");
    const auto& potion = Description<InventoryItemDescription>("items.healthPotion");
    EXPECT_TRUE(ui.CreateWindow(New<ItemInfoOverlayUI>(coral, nullptr), false, false));
    Step();
    const auto second = ui.CreateWindow(New<ItemInfoOverlayUI>(potion, nullptr), false, false);
    ASSERT_TRUE(second);
    // Counted right after the second overlay is created, with no Step between, so the first has to
    // be gone from the window list at once and not after a closing animation.
    EXPECT_EQ(CountWindows<ItemInfoOverlayUI>(), 1);
    EXPECT_TRUE(Look(*second).Shows("Counter")) << "a stacked item shows how many are held";

    // Equipment not owned tells how many random properties it comes with: one for each grade up to its own.
    for (const auto& [key, note] :
         {std::pair{"items.ring2", "Random properties when obtained: 1"},
          std::pair{"items.earringOfAssassin1", "Random properties when obtained: 3"}}) {
        // Each pass opens an overlay over that of the pass before. A null item makes it describe
        // equipment that the player does not hold, for which the counter is hidden and the note
        // about random properties appears.
        const auto& equipment = Description<InventoryItemDescription>(key);
        const auto third = ui.CreateWindow(New<ItemInfoOverlayUI>(equipment, nullptr), false, false);
        EXPECT_FALSE(Look(*third).Shows("Counter"));
        EXPECT_TRUE(Look(*third).Shows("AffixDefault"));
        EXPECT_EQ(Look(*third).TextOf("AffixDefaultText"), note) << key;
    }
}

TEST_F(SharedWidgets, AnItemWhoseMainEffectHasNoStatStillGetsItsPanel) {
    const auto& balm = Description<InventoryItemDescription>("items.zBalm");
    // Guards the premise: both effects must be read from the patch, otherwise the single line
    // expected below would prove nothing about the healing being left out.
    ASSERT_EQ(EffectsViewUtil::GetEffectDescriptions(CastTo<const EquipItemDescription>(balm)).size(), 2u);
    const auto overlay = ui.CreateWindow(New<ItemInfoOverlayUI>(balm, nullptr), false, false);
    ASSERT_TRUE(overlay);
    SceneObject& lines = Look(*overlay).Part("HeaderEffectList");
    ASSERT_EQ(lines.Children().size(), 1u) << "a line for the critical chance, none for the healing";
    EXPECT_EQ(Peek{*lines.Children()[0]}.TextOf("Type"), EffectStrings::CriticalChance());
}

// Rewards and prices.

TEST_F(SharedWidgets, RewardsAreSortedByRarityWithReputationApart) {
    // Makes a reward of one item from its key without the "items." prefix; the doubled braces are
    // fmt's escape for literal ones.
    const auto reward = [&](std::string_view key) {
        return MakeReward(fmt::format(R"({{"type": "item", "path": "items.{}", "amount": 1}})", key));
    };
    // Rarities 1, 3 and 2, and reputation of rarity 0.
    std::vector<Ref<IReward>> rewards = {
        reward("ironIngot"), reward("largeBook"), reward("pearl"),
        MakeReward(R"({"type": "reputation", "path": "factions.Quamir", "reputation": 5})")};
    std::vector<int> rarities;
    for (const Ref<IReward>& each : rewards) rarities.push_back(RewardsViewUtil::GetRewardRarity(*each));
    // Leaves out the last entry, the reputation, whose rarity is read from `rarities.back()`
    // below. If an item's rarity changes in the data, the test stops here and not in the sorting
    // checks.
    ASSERT_THAT(std::vector(rarities.begin(), rarities.end() - 1), ElementsAre(1, 3, 2));

    for (const bool reverse : {false, true}) {
        const Ref<SceneObject> row = Board();
        const auto list =
            ui.CreateUiObjectOn(New<RewardItemsUI>(rewards, row, false, true, false, reverse), row);
        const int reputation = rarities.back();
        // The two orders mirror each other. Given 1, 3, 2 and the reputation, the plain order is
        // the reputation, then 3, 2, 1, and the reversed one is 1, 2, 3, then the reputation. The
        // reputation thus stays at one end and does not mix with the items.
        const std::vector<int> expected =
            reverse ? std::vector<int>{1, 2, 3, reputation} : std::vector<int>{reputation, 3, 2, 1};
        EXPECT_EQ(Rarities(*row, list->GetRewardsUI()), expected);
        // Sorting moves the children on screen but not the list of cells: cell 1 still belongs to
        // reward 1 and cell 2 to reward 2. Callers that pair them by index rely on this.
        EXPECT_EQ(&list->GetItemUIReward(*list->GetRewardsUI()[1]), rewards[1].Get());
        EXPECT_EQ(list->GetItemUI(*rewards[2]), list->GetRewardsUI()[2].Get());
    }
}

TEST_F(SharedWidgets, CombinedRewardsShareACellAndAskNoOwner) {
    const std::vector<Ref<IReward>> rewards = {
        MakeReward(
            R"({"type": "simpleResource", "path": "simple-resources.gold", "amount": {"type": "simple", "amount": 30}})"),
        MakeReward(
            R"({"type": "simpleResource", "path": "simple-resources.gold", "amount": {"type": "simple", "amount": 12}})")};
    const Ref<SceneObject> row = Board();
    const auto list = ui.CreateUiObjectOn(New<RewardItemsUI>(rewards, row, true, false, false, false), row);
    // Two rewards of the same resource become one cell whose amount is their sum, 30 + 12 = 42.
    ASSERT_EQ(list->GetRewardsUI().size(), 1u);
    EXPECT_EQ(Look(*list->GetRewardsUI()[0]).TextOf("Amount"), "42");
    // A combined cell stands for more than one reward, so there is no single one to return and the
    // lookup throws.
    EXPECT_THROW(list->GetItemUIReward(*list->GetRewardsUI()[0]), KeyNotFoundError);
    bool asked = false;
    // The assignment also gives the handler's result, true, which would mean that the owner took
    // the tap. It must not be reached: with no single reward to hand over, the cell opens the
    // overlay itself.
    list->RewardClicked = [&](int, IReward&) { return asked = true; };
    CastTo<SharedRewardUIBase>(*list->GetRewardsUI()[0])
        .Clicked(CastTo<SharedRewardUIBase>(*list->GetRewardsUI()[0]));
    EXPECT_FALSE(asked);
    EXPECT_EQ(CountWindows<SharedRewardInfoOverlayUI>(), 1);

    list->UpdateRewards({});
    EXPECT_TRUE(list->GetRewardsUI().empty());
    // The list may either remove its old cells or keep them hidden for reuse; both count as an
    // empty row.
    EXPECT_TRUE(row->Children().empty() || std::ranges::none_of(row->Children(), &SceneObject::IsActive));
}

TEST_F(SharedWidgets, AnOwnerThatTakesATapKeepsTheOverlayShut) {
    const std::vector<Ref<IReward>> rewards = {
        MakeReward(R"({"type": "item", "path": "items.coral", "amount": 2})")};
    const Ref<SceneObject> row = Board();
    const auto list = ui.CreateUiObjectOn(New<RewardItemsUI>(rewards, row, false, false, true, false), row);
    auto& cell = CastTo<SharedInventoryItemUIBase>(*list->GetRewardsUI()[0]);
    EXPECT_EQ(Look(cell).TextOf("Amount"), "2");
    // The taking owner goes first, since it expects 0 windows. In the other order the overlay
    // opened for the refusing owner would still be counted.
    for (const bool taken : {true, false}) {
        int index = -1;
        list->RewardClicked = [&](int at, IReward&) {
            index = at;
            return taken;
        };
        cell.Clicked(cell);
        // The handler receives the position of the reward, 0 for the only one here. The cell is
        // activated whether or not the owner takes the tap; the answer decides about the overlay
        // alone.
        EXPECT_EQ(index, 0);
        EXPECT_TRUE(cell.IsActivated());
        EXPECT_EQ(CountWindows<ItemInfoOverlayUI>(), taken ? 0 : 1);
    }
}

TEST_F(SharedWidgets, ShowingRewardsLeavesThePlayerAsItWas) {
    // The whole save is compared as text, so whatever the widgets change in it shows up, for
    // example a random draw or an entry created while a cell is being built. The random reward and
    // the soul stone are there to tempt such changes.
    const std::string before = GetPlayer().Serialize().ToText();
    const std::vector<Ref<IReward>> rewards = {
        MakeReward(
            R"({"type": "random", "random": "random.shop", "probability": 0.5, "reward": {"type": "item", "path": "items.pearl", "amount": 1}})"),
        MakeReward(R"({"type": "item", "path": "items.soulStoneMage", "amount": 1})")};
    const Ref<SceneObject> row = Board();
    ui.CreateUiObjectOn(New<RewardItemsUI>(rewards, row, false, true, false, false), row);
    EXPECT_EQ(GetPlayer().Serialize().ToText(), before);
}

TEST_F(SharedWidgets, ARewardThatSetsAQuestChangesNothingUntilItIsGiven) {
    // Building the reward, as a description does when it is first read, and showing it leave the save alone.
    const std::string before = GetPlayer().Serialize().ToText();
    const Ref<IReward> reward = MakeReward(R"({"type": "composite", "rewards": [
        {"type": "item", "path": "items.pearl", "amount": 1},
        {"type": "triggerState", "path": "triggers.boardWood", "state": "Activated"}]})");
    const Ref<SceneObject> row = Board();
    ui.CreateUiObjectOn(New<RewardItemsUI>(std::vector{reward}, row, false, true, false, false), row);
    EXPECT_EQ(GetPlayer().Serialize().ToText(), before);

    // Giving the reward is what moves the trigger, which proves that the unchanged save above was
    // not due to a reward that does nothing.
    reward->Award();
    EXPECT_TRUE(GetPlayer().GetChild<TriggerCollection>(BlEntityId::Triggers)["boardWood"].Activated());
    // A path to an unknown trigger fails while the reward is being built, so bad data surfaces on
    // reading and not when a player earns it.
    EXPECT_THROW(
        MakeReward(R"({"type": "triggerState", "path": "triggers.noSuchQuest", "state": "Completed"})"),
        Error);
}

TEST_F(SharedWidgets, TheCellOfACompositeResultOpensThePanelOfItsFirstPart) {
    const auto first = New<InventoryAddItemRewardResult>("item", Items("coral"), 2);
    const std::vector<Ref<IRewardResult>> results = {New<CompositeRewardResult>(
        "composite", std::vector<Ref<IRewardResult>>{
                         first, New<SimpleResourceRewardResult>("simpleResource", Resource("gold"), 5)})};
    const Ref<SceneObject> row = Board();
    const auto list =
        ui.CreateUiObjectOn(New<RewardResultItemsUI>(results, row, false, false, false, false), row);
    // The composite takes one cell, not one for each part, and that cell speaks for the first: it
    // shows the 2 coral and not the 5 gold.
    ASSERT_EQ(list->GetItemsUI().size(), 1u);
    auto& cell = CastTo<SharedInventoryItemUIBase>(*list->GetItemsUI()[0]);
    EXPECT_EQ(Look(cell).TextOf("Amount"), "2");
    cell.Clicked(cell);
    EXPECT_EQ(CountWindows<SharedRewardInfoOverlayUI>(), 1);
}

TEST_F(SharedWidgets, TheRewardPanelOfItemsShowsTheirAmountsAndClosesWhenTaken) {
    InventoryItem& pearls = Put("pearl", 9);
    OrderedMap<InventoryItem*, int> amounts;
    // Differs on purpose from the 9 held: the panel must show the amount it was given, 4, and not
    // the size of the stack.
    amounts[&pearls] = 4;
    const Ref<SceneObject> stage = Board(R"({"Rect": "fill"})");
    int shown = 0;
    SharedWindows::Instance().ShowPendingNewHeroes = [&] { ++shown; };
    const auto overlay = Create(New<RewardOverlayUI>(amounts), stage);
    const Peek look = Look(*overlay);
    SceneObject& content = look.Part("ItemsContent");
    ASSERT_EQ(content.Children().size(), 1u);
    EXPECT_EQ(Peek{*content.Children()[0]}.TextOf("Amount"), "4");
    EXPECT_TRUE(look.Shows("Vfx"));

    // Confirming starts the closing, which takes time, so the test lets half a second pass before
    // it looks. By then the overlay must be dead and the hook for pending heroes must have run
    // exactly once.
    look.Part("ConfirmButton").GetComponent<Button>()->Clicked();
    StepSeconds(0.5f);
    EXPECT_FALSE(overlay->Alive());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ui.Windows().empty());
}

TEST_F(SharedWidgets, ACurrencyPriceIsRedWhenItsOwnCurrencyIsShort) {
    // Chosen so that a mix-up shows: 20 arkanite is more than the 10 held but far less than the
    // 1000 gold. Compared with the wrong currency, the price would not turn red.
    Resource("gold").Set(1000);
    Resource("arkanite").Set(10);
    const std::vector<Ref<IPrice>> prices = {MakePrice(R"({"type": "composite", "prices": [
            {"type": "simpleResource", "path": "simple-resources.arkanite", "amount": 20},
            {"type": "simpleResource", "path": "simple-resources.gold", "amount": 100},
            {"type": "item", "path": "items.pearl", "amount": 3}]})")};
    const Ref<SceneObject> row = Board();
    ui.CreateUiObjectOn(New<PriceItemsUI>(prices, row, false, false), row);
    // A single composite price unfolds into a cell for each part, in the order in which the parts
    // are written.
    ASSERT_EQ(row->Children().size(), 3u);
    EXPECT_EQ(Peek{*row->Children()[0]}.TextOf("Amount"), "<color=#FF7070>20</color>")
        << "arkanite, not gold";
    EXPECT_EQ(Peek{*row->Children()[1]}.TextOf("Amount"), "100");
    // Items show held and needed, currencies just the need. With no pearls in the bag the held
    // part is a red 0.
    EXPECT_EQ(Peek{*row->Children()[2]}.TextOf("Amount"), "<color=#FF7070>0</color>/3");
}

TEST_F(SharedWidgets, TheUpgradeBlockShowsOnlyThePartsThatThePriceHas) {
    // The widget is laid onto a ready block and finds its parts by name, so this small template
    // has to supply the names it looks for.
    const Ref<SceneObject> block =
        Board(R"({"ResourcesForUpgradeUIView": {}, "+GoldRoot": {}, "+PriceAmount": {"Text": {}},
        "+CoinPlayer": {"Text": {}}, "+ItemsContent": {"Row": 8}})");
    // A price of 0 gold counts as no gold at all, so the gold part is hidden together with the
    // empty item row.
    const auto upgrade = ui.CreateUiObjectOn(
        New<ResourcesForUpgradeUI>(
            MakePrice(R"({"type": "simpleResource", "path": "simple-resources.gold", "amount": 0})")),
        block);
    const Peek look{*block};
    EXPECT_FALSE(look.Shows("GoldRoot"));
    EXPECT_FALSE(look.Shows("ItemsContent"));
    upgrade->UpdateState(MakePrice(R"({"type": "composite", "prices": [
        {"type": "simpleResource", "path": "simple-resources.gold", "amount": 40},
        {"type": "item", "path": "items.wood", "amount": 2}]})"));
    EXPECT_TRUE(look.Shows("GoldRoot"));
    EXPECT_TRUE(look.Shows("ItemsContent"));
    // Gold goes to its own block and is not repeated among the items, so the two-part price leaves
    // one cell here, the wood.
    EXPECT_EQ(look.Part("ItemsContent").Children().size(), 1u);
}

// Heroes and enemies.

TEST_F(SharedWidgets, AHeroSlotCountsLevelsFromOneAndClampsItsHealingPreview) {
    Hero& hero = *Context().GetChild<HeroCollection>(BlEntityId::Heroes).GetSortedCollection().begin();
    const auto slot = Create(New<HeroSlotUI>(hero, true, true));
    // Levels are stored from zero and shown from one: a hero whose Level() is 0 reads as level 1.
    EXPECT_EQ(Look(*slot).TextOf("LevelText"),
              std::to_string(hero.Level() + 1) + Locale::GetString("CreateParty_HeroLevel"));
    EXPECT_FALSE(Look(*slot).Shows("Selected")) << "activated wins";
    EXPECT_EQ(Look(*slot).ColorOf("Border"), RarityColors::Item(hero.Grade()).BorderActive);
    // The bar is filled from 0 to 1. Twice the full health would overshoot and the same amount
    // taken away would go below zero, so both ends must be clamped.
    slot->EnableHealingLine(hero.MaxHealth() * 2);
    EXPECT_EQ(Look(*slot).Part("HealingBarImage").GetComponent<Image>()->FillAmount(), 1);
    slot->EnableHealingLine(-hero.MaxHealth() * 2);
    EXPECT_EQ(Look(*slot).Part("HealingBarImage").GetComponent<Image>()->FillAmount(), 0);

    // A locked slot still reports its click; what to do about a locked hero is left to the
    // listener.
    slot->LockSlot(true);
    int clicks = 0;
    slot->SlotClicked.Add([&](HeroSlotUI&) { ++clicks; });
    Look(*slot).Part("SlotButton").GetComponent<Button>()->Clicked();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SharedWidgets, AnEnemyRowKeepsOneSlotForEachEnemy) {
    std::vector<const EnemyDescription*> enemies;
    for (const char* key : {"deckhand", "bulwarkElite", "archerBoss"})
        enemies.push_back(&Description<EnemyDescription>(std::string("enemies.") + key));
    const Ref<SceneObject> container = Board();
    const auto row = ui.CreateUiObjectOn(New<EnemiesUI>(enemies, true), container);
    // The order given becomes the order of the children, so the boss moves to the front. The enemy
    // left out is hidden, and its slot stays in the map.
    row->UpdateEnemies({enemies[2], enemies[0]}, true);
    EXPECT_EQ(container->Children()[0].Get(), &row->GetSlots().GetOr(enemies[2])->GetSceneObject());
    EXPECT_FALSE(row->GetSlots().GetOr(enemies[1])->GetSceneObject().IsActive());
    row->UpdateEnemies(enemies, false);
    // Showing the full set again reuses the three slots instead of adding new ones beside the
    // hidden one.
    EXPECT_EQ(row->GetSlots().size(), 3u);

    // Elite and boss enemies share rarity 4, and with it the border colour checked at the end.
    EXPECT_EQ(EnemyRarity(*enemies[0]), 2);
    EXPECT_EQ(EnemyRarity(*enemies[1]), 4);
    EXPECT_EQ(EnemyRarity(*enemies[2]), 4);
    row->ActivateSlot(*enemies[0]);
    // One slot is active at a time: clicking the second has to switch off the first, which was
    // activated from code and not by a click.
    row->GetSlots().GetOr(enemies[1])->SlotClicked(*row->GetSlots().GetOr(enemies[1]));
    EXPECT_FALSE(row->GetSlots().GetOr(enemies[0])->IsActivated());
    EXPECT_EQ(Look(*row->GetSlots().GetOr(enemies[1])).ColorOf("Border"), RarityColors::Item(4).BorderActive);
}

// Texts.

class AffixTexts : public SharedWidgets {
protected:
    // Runs after the base constructor and replaces its patch rather than adding to it, so zQuest
    // and zBalm do not exist in tests on this fixture.
    AffixTexts() {
        dataPatch = R"({"effects": {
        "zDamage": {"type": "Damage", "damageType": "Melee", "amount": 3},
        "zCrit": {"type": "CriticalChance", "amount": 0.05},
        "zMult": {"type": "DamageMult", "mult": 1.2, "duration": 2500},
        "zHeal": {"type": "Healing", "amount": 4, "castRequirement": {"type": "and", "requirements": [
            {"type": "false", "subType": "Boss"}, {"type": "false", "health": 0.25}]}}}})";
    }
};

TEST_F(AffixTexts, TemplatesAreFilledFromTheEffectsData) {
    const auto effect = [&](std::string_view key) -> EffectDescription& {
        return Description<EffectDescription>("effects." + std::string(key));
    };
    struct Case {
        const char* Effect;
        const char* Template;
        const char* Text;
    };
    for (const Case& row :
         {Case{"zDamage", "Hits {effect.amount} times", "Hits 3 times"},
          Case{"zDamage", "No braces", "No braces"}, Case{"zCrit", "{effect.amount}%", "5%"},
          Case{"zMult", "+{effect.mult}%", "+20%"}, Case{"zMult", "for {effect.duration} s", "for 2.5 s"},
          Case{"zMult", "{effect.power}{effect.other}", "0????"},
          Case{"zMult", "{other.x} stays", "{other.x} stays"},
          Case{"zHeal", "against a {req.subType}", "against a Boss"},
          Case{"zHeal", "below {req.1.health}%", "below 25%"}, Case{"zHeal", "{unclosed", "{unclosed"}}) {
        EXPECT_EQ(AffixesParser::GetFormatString(row.Template, effect(row.Effect), nullptr), row.Text)
            << row.Template;
    }
    // An index past the two requirements is an error in the data, so it throws instead of printing
    // a placeholder.
    EXPECT_THROW(AffixesParser::GetFormatString("{req.5.health}", effect("zHeal"), nullptr), Error);
    // Russian writes the decimal part after a comma, so the same 2500 now gives "2,5".
    Await(Locale::LoadLocale("ru"));
    EXPECT_EQ(AffixesParser::GetFormatString("{effect.duration} с", effect("zMult"), nullptr), "2,5 с");
}

TEST_F(SharedWidgets, StatNamesFollowTheLanguage) {
    // Taken as a string of its own before the switch, so that there is something to compare with
    // once the other language is loaded.
    const std::string english = EffectStrings::Damage();
    Await(Locale::LoadLocale("ru"));
    EXPECT_NE(EffectStrings::Damage(), english);
    EXPECT_EQ(EffectStrings::GetString("Elite"), Locale::GetString("Effects_SubType_Elite"));
    // A word that is not a known subtype yields an empty string and not an error.
    EXPECT_EQ(EffectStrings::GetString("Other"), "");
    EXPECT_FALSE(EffectsSimpleParser::HasStat(EffectType::Healing));
    EXPECT_TRUE(EffectsSimpleParser::HasStat(EffectType::Resist));
}

// Where to get it.

TEST_F(SharedWidgets, NoPlaceToGetAnItemIsNamedTwice) {
    // Two records that read alike make one line; the first one's kind stays.
    const WhereIsItem doubled(RawNode(Json::Parse(R"({
        "board": {"type": "quest", "items": ["rope", "rope"]},
        "hall": {"type": "shopGacha", "items": ["rope"]},
        "more": {"type": "quest", "items": ["rope"]}})")));
    // "rope" is mentioned four times, but "board" and "more" read alike, so two lines remain. The
    // surviving quest line keeps the id "board", that of the first record.
    EXPECT_EQ(doubled.GetSources("rope"),
              (std::vector<ItemSource>{{Locale::GetString("QuestBoard_Name"), "quest", "board"},
                                       {Locale::GetString("Shop_Text_SummoningHall"), "shopGacha", "hall"}}));

    const RawNode& data = GlobalState::RawNodeRepositories().GetNode("where-is-it");
    const WhereIsItem shipped(data);
    // Checked in both languages, because two names that differ in one may coincide in the other.
    for (const char* language : {"en", "ru"}) {
        Await(Locale::LoadLocale(language));
        for (const RawNode& source : data.GetSortedCollection()) {
            for (const std::string& item : source.GetStringArray("items")) {
                std::set<std::string> names;
                for (const ItemSource& line : shipped.GetSources(item)) {
                    EXPECT_FALSE(line.Name.empty()) << item;
                    // insert reports false for a name already in the set, which means a line that
                    // the player would read twice for the same item.
                    EXPECT_TRUE(names.insert(line.Name).second)
                        << language << ": " << item << " " << line.Name;
                }
            }
        }
    }
}

TEST_F(SharedWidgets, ShopLinesComeLastAndOpenTheShopWhenItIsWired) {
    std::vector<std::optional<CardCategory>> opened;
    const auto overlay =
        ui.CreateWindow(New<SharedPriceInfoOverlayUI>(MakePrice(
                            R"({"type": "simpleResource", "path": "simple-resources.gold", "amount": 1})")),
                        false, false);
    const Peek look = Look(*overlay);
    SceneObject& lines = look.Part("SearchContainer");
    // Makes front() and back() two different lines, so the checks that compare the shop with
    // another source mean something.
    ASSERT_GE(lines.Children().size(), 2u);
    const auto label = [](SceneObject& line) { return Peek{line}.TextOf("Text"); };
    const std::string shop = Locale::GetString("Shop_Text_Header");
    EXPECT_EQ(label(*lines.Children().back()), shop);
    EXPECT_NE(label(*lines.Children().front()), shop);
    // The summoning hall goes by its own name, not as a second shop.
    ASSERT_GE(lines.Children().size(), 3u);
    EXPECT_EQ(label(*lines.Children()[lines.Children().size() - 2]),
              Locale::GetString("Shop_Text_SummoningHall"));

    Button& shopButton = *Peek{*lines.Children().back()}.Part("Button").GetComponent<Button>();
    // With no hook set the tap must do nothing, not fail on an empty function.
    shopButton.Clicked();
    EXPECT_TRUE(opened.empty()) << "nobody wired the shop";
    // Wired after the overlay was built, so the button has to look the hook up when it is pressed;
    // a copy taken on creation would still be empty.
    SharedWindows::Instance().OpenShop = [&](std::optional<CardCategory> category) {
        opened.push_back(category);
    };
    shopButton.Clicked();
    EXPECT_EQ(opened.size(), 1u);
    // Calls the handler directly, past the interactable flag, so the plain label must have no way
    // to the shop even then.
    Peek{*lines.Children().front()}.Part("Button").GetComponent<Button>()->Clicked();
    EXPECT_EQ(opened.size(), 1u) << "a line of another source is a plain label";
    // Only what leads somewhere looks so: the shop's line has the arrow, a plain label has none.
    EXPECT_TRUE(Peek{*lines.Children().back()}.Part("Go").IsActive());
    EXPECT_FALSE(Peek{*lines.Children().front()}.Part("Go").IsActive());
    EXPECT_FALSE(Peek{*lines.Children().front()}.Part("Button").GetComponent<Button>()->IsInteractable());

    // A finger has 56 px on a line that leads somewhere, though the line is drawn lower than that, and no
    // more: its reach goes only halfway into the gaps.
    StepSeconds(0.5f);
    const auto& shown = lines.Children();
    // The last two lines, the shop and the summoning hall, are the ones that lead somewhere. Their
    // pressable height is exactly 56 while the drawn button is lower, so the difference comes from
    // the reach around it.
    for (SceneObject* line : {shown.back().Get(), shown[shown.size() - 2].Get()}) {
        SceneObject& button = Peek{*line}.Part("Button");
        EXPECT_EQ(PressableSize(button).y, 56) << line->Path();
        EXPECT_LT(UIRect::Find(button)->WorldBounds().Height(), 56);
    }
}

/// A place of a long name takes a second line before it takes a smaller size, and never runs out of its line,
/// in one that leads to the shop, beside the arrow, as in a plain label.
TEST_F(SharedWidgets, ALongPlaceNameStaysWithinItsLine) {
    const auto overlay =
        ui.CreateWindow(New<SharedPriceInfoOverlayUI>(MakePrice(
                            R"({"type": "simpleResource", "path": "simple-resources.gold", "amount": 1})")),
                        false, false);
    SceneObject& lines = Look(*overlay).Part("SearchContainer");
    // Each name is tried on a line that leads to the shop, where the arrow takes up width, and on
    // a plain label. `fullSize` marks the names that must fit on two lines without shrinking; for
    // the longer ones it is enough that the text does not overflow.
    const struct {
        std::string_view type, name;
        bool fullSize;
    } cases[] = {
        {"shop", "The harbour master's shop", true},
        {"wreck", "The harbour master's shop", true},
        {"shop", "The harbour master's shop on the far side of the western sea", false},
        {"wreck", "The harbour master's shop on the far side of the western sea", false},
    };
    for (const auto& [type, name, fullSize] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", type, name));
        const auto line = ui.CreateUiObject(
            New<SearchInfoButtonUI>(ItemSource{std::string(name), std::string(type), "nowhere"}, "gold"),
            lines, overlay.Get());
        TextBlock& text = Peek{line->GetSceneObject()}.Part("Text").GetComponent<Text>()->Block();
        ASSERT_EQ(text.Text(), name);
        EXPECT_FALSE(text.Overflows());
        if (fullSize) {
            EXPECT_EQ(text.LineCount(), 2);
            // The fitted size equals the size asked for, which means that wrapping was enough and
            // the text was not shrunk.
            EXPECT_EQ(text.FittedSize(), text.Format().Size);
        }
        // Removes the line before the next case, so the lines under test do not pile up in the
        // container.
        ui.CloseUiObject(line.Get());
    }
}

TEST_F(SharedWidgets, TheFingerCheckNamesEveryControlTooSmallUnlessItsReachMakesUpForIt) {
    // Round buttons of 32 px: one bare, one whose reach gives 56, and one whose reach its neighbour cuts.
    const Ref<SceneObject> board = Board(R"({"Rect": "fill", "Row": {"Spacing": 40, "Align": "center"},
        "+Bare": {"use": "UI/Kit#IconButton", "with": {"icon": "Glyph_Plus"}, "Rect": 32},
        "+Reached": {"use": "UI/Kit#IconButton", "with": {"icon": "Glyph_Plus"}, "Rect": 32,
            "+Reach": {"use": "UI/Kit#Reach", "with": {"inset": "-12"}}},
        "+Pair": {"Rect": "autox56", "Row": 8,
            "+Crowded": {"use": "UI/Kit#IconButton", "with": {"icon": "Glyph_Plus"}, "Rect": 32,
                "+Reach": {"use": "UI/Kit#Reach", "with": {"inset": "-12"}}},
            "+Neighbour": {"use": "UI/Kit#IconButton", "with": {"icon": "Glyph_Plus"}}}})");
    StepSeconds(0.1f);
    testing::TestPartResultArray failures;
    {
        // Collects the failures that the check reports, which are expected here, instead of
        // letting them fail this test. The block ends before the expectations below, since theirs
        // would otherwise be collected too.
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        Game::ExpectFingerSizedControls("Board", *board);
    }
    // The messages are joined so that the search for a name does not depend on the order in which
    // the controls are reported.
    std::string named;
    for (int i = 0; i < failures.size(); ++i) named += failures.GetTestPartResult(i).message();
    // Exactly two: the bare button and the crowded one. A third would mean that the check does not
    // count the reach of "Reached" or wrongly faults the neighbour.
    EXPECT_EQ(failures.size(), 2) << named;
    EXPECT_NE(named.find("/Bare is 32x32"), std::string::npos) << named;
    EXPECT_NE(named.find("/Crowded is 52x56"), std::string::npos) << named;
}

} // namespace
} // namespace Saltwake::World
