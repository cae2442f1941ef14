/*
 * Builds pages of shared widgets for one player and, for each page, lets time pass, saves a
 * picture and checks that the canvas fits the screen. The parameter of the test, a showing, sets
 * the screen size and the language before any widget is made. A single test body walks through the
 * pages in a fixed order, and later pages reuse the items, prices and enemies that earlier ones
 * prepared. Because the pages share one canvas, each is hidden or closed before the next is built.
 */
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Factions/FactionRules.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Items/RecipeItem.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Shell/Game/Localization/Locale.h"
#include "World/Game.World/UI/Shared/EnemiesUI.h"
#include "World/Game.World/UI/Shared/HeroSlotUI.h"
#include "World/Game.World/UI/Shared/PriceItemsUI.h"
#include "World/Game.World/UI/Shared/RareMarkers.h"
#include "World/Game.World/UI/Shared/RewardOverlayUI.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/UI/Shared/SkillMarkers.h"
#include "tests/World/Support/ScreenGallery.h"
#include "tests/World/UI/SharedWidgetsFixture.h"

namespace Saltwake::World {
namespace {

/// Opens every shared widget with real content, in both languages and three shapes of screen, and leaves the
/// pictures in the build folder's "screenshots" for a person to look at.
class SharedWidgetsGallery : public SharedWidgetsTest, public testing::WithParamInterface<Showing> {
protected:
    // The base fixture defaults to DisplayMode::None, while the gallery has to render in order to
    // save pictures.
    SharedWidgetsGallery() : SharedWidgetsTest(DisplayMode::Offscreen) {}

    void SetUp() override {
        // The size is set before the base SetUp spawns the canvas, so the canvas is created on a
        // screen that already has the shape under test.
        ResizeScreen(GetParam());
        SharedWidgetsTest::SetUp();
        // Waiting here means the language has been loaded before the test body creates its first
        // widget with text.
        Await(Locale::LoadLocale(GetParam().Language));
    }

    // The UI manager is a single instance that outlives the fixture, so whatever is still open,
    // such as the last reward overlay, has to be dropped before the next showing starts.
    void TearDown() override { ui.DropAllUI(); }

    void Inspect(std::string_view page) {
        // Half a second of game time lets newly created widgets settle before they are pictured
        // and measured.
        StepSeconds(0.5f);
        // Saved ahead of the check, so a page that does not fit still leaves its picture behind.
        SaveGalleryPicture("Shared", page, GetParam());
        ExpectFitsTheScreen(page, GetParam(), *canvas);
    }

    // Returns pointers to the heroes held by the player's collection, in its sorted order. The
    // caller does not own them, and the list may be shorter than the caller would like.
    std::vector<Hero*> Heroes() const {
        std::vector<Hero*> heroes;
        for (Hero& hero : Context().GetChild<HeroCollection>(BlEntityId::Heroes).GetSortedCollection())
            heroes.push_back(&hero);
        return heroes;
    }

    // Picks the first equipment in the bag that has an owner and goes in the weapon slot, so the
    // item panel has a wearer to show. It throws when there is none, which ends the test at its
    // first line instead of handing back a null item.
    EquipItem& WornItem() const {
        for (const Ref<InventoryItem>& item : Bag().GetItemsByCategory(ItemCategory::Equipment)) {
            auto* equipItem = As<EquipItem>(item.Get());
            if (equipItem && equipItem->Owner() && equipItem->Description().SlotType == ItemSlotType::Weapon)
                return *equipItem;
        }
        throw InvalidOperationError("Nobody wears a weapon");
    }

    // Builds a new list on every call. The order matters to the caller: index 3, the reputation of
    // 40, is what the ReputationInfo page opens, so new kinds belong at the end.
    std::vector<Ref<IRewardResult>> Results() const {
        auto& resources = Context().GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources);
        auto& items = Context().GetChild<ItemCollection>(BlEntityId::Items);
        auto& faction = PathUtil::GetModel<Faction>(GetPlayer(), "factions.Quamir");
        return {New<SimpleResourceRewardResult>("simpleResource", resources["gold"], 1250),
                New<InventoryAddItemRewardResult>("item", items["pearl"], 3),
                New<InventoryAddItemRewardResult>("item", items["axe3"], 1),
                New<FactionReputationRewardResult>("reputation", faction, 40),
                New<RecipeItemRewardResult>("recipeItem", items["blueprintArmor"])};
    }
};

TEST_P(SharedWidgetsGallery, EveryWidgetFitsTheScreenAndItsTextsFitTheirPlaces) {
    EquipItem& weapon = WornItem();
    // These four kinds go into the bag first because the item cells below look them up there by
    // description.
    Bag().PutItems(Description<InventoryItemDescription>("items.wood"), 4);
    Bag().PutItems(Description<InventoryItemDescription>("items.healthPotion"), 2);
    Bag().PutItems(Description<InventoryItemDescription>("items.phoenixFeather"), 1);
    Bag().PutItems(Description<InventoryItemDescription>("items.soulStoneCaptain"), 7);

    // The cells, the markers, the hero slots and the enemies.
    const Ref<SceneObject> board =
        Board(R"({"Rect": "fill inset 24", "Column": {"Spacing": 12, "Align": "top"},
        "+Items": {"Rect": "*x88", "Row": 8}, "+States": {"Rect": "*x88", "Row": 8},
        "+Markers": {"Rect": "*x36", "Row": 8}, "+Skills": {"Rect": "*x36", "Row": 8}, "+Costs": {"Rect": "*x88", "Row": 8},
        "+Upgrade": {"Rect": "*x88", "Row": 16, "ResourcesForUpgradeUIView": {},
            "+GoldRoot": {"Rect": "autox40", "Row": 8, "+Coin": {"Rect": 32, "Image": {"Style": "Icon", "Sprite": "Icon_Gold"}},
                "+PriceAmount": {"Text": {"Style": "Number"}}, "+CoinPlayer": {"Text": {"Style": "Small"}}},
            "+ItemsContent": {"Rect": "autox88", "Row": 8}}})");
    // Starts with an empty list, and UpdateItems fills it below, so the page also exercises the
    // update of a holder that already exists.
    const auto holder = ui.CreateUiObjectOn(New<InventoryItemsUI>(Bag(), std::vector<InventoryItem*>{}, true),
                                            board->Find("Items"));
    std::vector<InventoryItem*> shown = {&weapon};
    for (const char* key : {"wood", "healthPotion", "phoenixFeather", "soulStoneCaptain"})
        shown.push_back(
            Bag().FindItemByDescription(Description<InventoryItemDescription>(std::string("items.") + key)));
    holder->UpdateItems(shown, true);
    // The weapon takes index 0 and the keys follow it, so shown[1] is the wood and shown[3] the
    // phoenix feather. Reordering the keys moves the active and locked states to other cells.
    holder->ActivateItem(*shown[1]);
    holder->Lock(*shown[3], true);
    ui.CreateUiObject(New<RecipeItemUI>(Description<RecipeItemDescription>("items.blueprintWeapons"),
                                        SharedIcons::Find("Icon_BlueprintWeapons"), 2),
                      board->Find("Items"));

    SceneObject& states = *board->Find("States");
    // Makes a cell from a description alone, with null in place of a bag item, and returns it so
    // that each call below can put it in a different state.
    const auto cell = [&](const char* key) {
        return ui.CreateUiObject(
            SharedItemUIFactory::Create(Bag(), Description<InventoryItemDescription>(key), nullptr), states);
    };
    cell("items.ring2")->Select(true, true);
    cell("items.coat3")->GrayOut(true);
    cell("items.pearl")->OverrideAmountTextWithReqAmount(5);
    cell("items.necklace3")->Block(true);
    cell("items.silverMask")->ShowRewardReceived(true);
    cell("items.bigHealthPotion")->SetBasketMode();

    for (int rarity = 0; rarity <= 5; ++rarity)
        ui.CreateUiObject(RareMarkerUIFactory::Create(rarity), board->Find("Markers"));
    // The three conditions spread the states over the row: types 1, 3, 5, 7 and 9 have a border,
    // type 2 is selected without one, and type 9 is both bordered and grayed out.
    for (int type = 1; type <= 9; ++type) {
        const auto marker = ui.CreateUiObject(
            SkillMarkerUIFactory::Create(static_cast<SkillMarkerType>(type)), board->Find("Skills"));
        marker->ShowBorder(type % 2 == 1);
        marker->Select(type == 2);
        marker->GrayOut(type == 9);
    }

    // One composite price with three parts serves the cost row, the upgrade view and the GoldInfo
    // page. That last page takes element 0 of the decomposed price, so gold heads the list. The 2
    // wood asked for are fewer than the 4 put in the bag above.
    const std::vector<Ref<IPrice>> prices = {MakePrice(R"({"type": "composite", "prices": [
            {"type": "simpleResource", "path": "simple-resources.gold", "amount": 100000},
            {"type": "item", "path": "items.ironIngot", "amount": 3},
            {"type": "item", "path": "items.wood", "amount": 2}]})")};
    ui.CreateUiObjectOn(New<PriceItemsUI>(prices, board->Find("Costs"), false, true), board->Find("Costs"));
    ui.CreateUiObjectOn(New<ResourcesForUpgradeUI>(prices[0]), board->Find("Upgrade"));
    Inspect("Cells");
    // Hidden and not destroyed: the next board fills the same canvas and would otherwise be drawn
    // together with this one.
    board->SetActive(false);

    const Ref<SceneObject> people =
        Board(R"({"Rect": "fill inset 24", "Column": {"Spacing": 16, "Align": "top"},
        "+Heroes": {"Rect": "*x152", "Row": 8}, "+Enemies": {"Rect": "*x96", "Row": 8}})");
    const std::vector<Hero*> heroes = Heroes();
    // Shows at most five heroes and copes with fewer. Slots 0 and 1 each get one constructor flag,
    // slot 1 also gets a healing line at 40, slot 2 is locked, and slots 3 and 4 stay plain.
    for (size_t index = 0; index < heroes.size() && index < 5; ++index) {
        const auto slot = ui.CreateUiObject(New<HeroSlotUI>(*heroes[index], index == 0, index == 1),
                                            people->Find("Heroes"));
        if (index == 2) slot->LockSlot(true);
        if (index == 1) slot->EnableHealingLine(40);
    }
    // Index 1, the bulwarkElite, is activated in the row and opened again on the EnemyInfo page,
    // so the order of the keys matters.
    std::vector<const EnemyDescription*> enemies;
    for (const char* key : {"deckhand", "bulwarkElite", "harpooner", "archerBoss", "wisp"})
        enemies.push_back(&Description<EnemyDescription>(std::string("enemies.") + key));
    const auto row = ui.CreateUiObjectOn(New<EnemiesUI>(enemies, true), people->Find("Enemies"));
    row->ActivateSlot(*enemies[1]);
    Inspect("People");
    people->SetActive(false);

    // The item's panel, with its stats, affixes, wearer and sources.
    ui.CreateWindow(New<ItemInfoOverlayUI>(weapon.Description(), &weapon), false, false);
    Inspect("ItemInfo");
    // Windows are closed by type, and the next page opens another of this same type, so this one
    // has to go first.
    ui.CloseWindowImmediately<ItemInfoOverlayUI>();

    auto& axe = CastTo<EquipItem>(Bag().PutItems(Description<InventoryItemDescription>("items.axe3"), 1));
    // Stops at enchantment 2 or after 12 tries, whichever comes first, so tries that do not raise
    // the level cannot keep the test running forever.
    for (int attempt = 0; attempt < 12 && axe.Enchantment() < 2; ++attempt) axe.Enchant(/*forTest=*/true);
    ui.CreateWindow(New<ItemInfoOverlayUI>(axe.Description(), &axe), false, false);
    Inspect("AffixInfo");
    ui.CloseWindowImmediately<ItemInfoOverlayUI>();

    // With null for the item, the panel has only the description to work from, unlike the two
    // pages before it.
    ui.CreateWindow(
        New<ItemInfoOverlayUI>(Description<InventoryItemDescription>("items.healthPotion"), nullptr), false,
        false);
    Inspect("ConsumableInfo");
    ui.CloseWindowImmediately<ItemInfoOverlayUI>();

    ui.CreateWindow(
        New<ItemInfoOverlayUI>(Description<RecipeItemDescription>("items.blueprintWeapons"), nullptr), false,
        false);
    Inspect("RecipeInfo");
    ui.CloseWindowImmediately<ItemInfoOverlayUI>();

    ui.CreateWindow(New<SharedPriceInfoOverlayUI>(PriceUtil::Decompose(*prices[0])[0]), false, false);
    Inspect("GoldInfo");
    ui.CloseWindowImmediately<SharedPriceInfoOverlayUI>();

    ui.CreateWindow(New<SharedRewardInfoOverlayUI>(Results()[3]), false, false);
    Inspect("ReputationInfo");
    ui.CloseWindowImmediately<SharedRewardInfoOverlayUI>();

    ui.CreateWindow(New<EnemyInfoOverlayUI>(*enemies[1]), false, false);
    Inspect("EnemyInfo");
    ui.CloseWindowImmediately<EnemyInfoOverlayUI>();

    // What was received.
    const Ref<SceneObject> stage = Board(R"({"Rect": "fill"})");
    OrderedMap<InventoryItem*, int> amounts;
    amounts[shown[1]] = 4;
    const auto few = ui.CreateUiObject(New<RewardOverlayUI>(Results(), true, true, false, true), stage);
    Inspect("RewardOverlay");
    ui.CloseUiObject(few.Get(), true);
    // Gives the closed overlay half a second before a larger one is put on the same stage.
    StepSeconds(0.5f);

    // A haul of more kinds than one line holds.
    std::vector<Ref<IRewardResult>> haul = Results();
    auto& items = Context().GetChild<ItemCollection>(BlEntityId::Items);
    // Eleven kinds of 12 each and then three single pieces join the five basic results, which
    // makes 19 entries in the overlay.
    for (const char* key : {"wood", "rope", "sailcloth", "ironOre", "coal", "kelp", "herb", "fish", "coral",
                            "healthPotion", "smallBook"})
        haul.push_back(New<InventoryAddItemRewardResult>("item", items[key], 12));
    for (const char* key : {"ring2", "bow3", "coat1"})
        haul.push_back(New<InventoryAddItemRewardResult>("item", items[key], 1));
    ui.CreateUiObject(New<RewardOverlayUI>(haul, true, true, false, true), stage);
    Inspect("RewardOverlayMany");
}

// Each showing runs the whole test again with a newly started player, so items added to the bag in
// one showing do not reach the next.
INSTANTIATE_TEST_SUITE_P(Screens, SharedWidgetsGallery, testing::ValuesIn(StandardShowings()), ShowingName);

} // namespace
} // namespace Saltwake::World
