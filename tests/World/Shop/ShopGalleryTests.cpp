/*
 * Walks the shop and inventory windows by taps and, at each stop, saves a picture, checks that the
 * page fits the screen and checks that plates on the cards do not overlap. The gallery tests take
 * a showing as parameter, which sets the screen and the language before any window opens. Within a
 * test the stops build on one another: an overlay is cancelled before the next card is tapped, and
 * a wrong tap upsets the pages after it. A second fixture keeps windows open while the language
 * changes and looks for English left on the canvas.
 */
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Shops/IAShop.h"
#include "Model/Game.Models/Shops/IAShopLimitedOffer.h"
#include "Model/Game.Models/Shops/IAShopOffer.h"
#include "Shell/Game/Localization/Locale.h"
#include "World/Game.World/UI/Inventory/InventoryDeleteConfirmWindowUI.h"
#include "World/Game.World/UI/Inventory/InventoryDeleteModeUI.h"
#include "World/Game.World/UI/Inventory/InventoryUseConsumableWindowUI.h"
#include "World/Game.World/UI/Inventory/InventoryWindowUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Shop/BuyOverlays.h"
#include "World/Game.World/UI/Shop/GachaWindowUI.h"
#include "World/Game.World/UI/Shop/ShopCards.h"
#include "World/Game.World/UI/Shop/ShopWindowUI.h"
#include "tests/World/Shop/ShopTest.h"
#include "tests/World/Support/ScreenGallery.h"

namespace Saltwake::World {
namespace {

/// Opens every window of the shop and the inventory with real content, in both languages and three shapes of
/// screen, and leaves the pictures in the build folder's "screenshots" for a person to look at.
class ShopGallery : public ShopTest, public testing::WithParamInterface<Showing> {
protected:
    void SetUp() override {
        // The screen gets its shape before the base class sets up on it. The language is loaded
        // last but awaited, so that windows opened by a test write their texts in it from the
        // start.
        ResizeScreen(GetParam());
        ShopTest::SetUp();
        Await(Locale::LoadLocale(GetParam().Language));
    }

    // Call it once the page is open; the steps give opening animations time to settle. The page
    // name labels both the picture and the failures, so each stop in a test has its own.
    void Inspect(std::string_view page) {
        StepSeconds(0.6f);
        SaveGalleryPicture("Shop", page, GetParam());
        ExpectFitsTheScreen(page, GetParam(), *canvas);
        ExpectPlatesApart(page);
    }

    /// The plates on a card's edge (the stock left, the restore timer) and its badges each stay readable:
    /// none lies over another, whatever the language makes of their widths.
    void ExpectPlatesApart(std::string_view page) const {
        // Gives no box for a plate that is missing or hidden, itself or through a parent, and the
        // loops below skip those. The box starts as a point at the first corner and grows to take
        // in the others, which works whatever order the corners come in.
        const auto bounds = [](const Weak<SceneObject>& plate) -> std::optional<Bounds> {
            if (!plate || !plate->IsActiveInHierarchy()) return std::nullopt;
            const auto corners = UIRect::Of(*plate).WorldCorners();
            Bounds box{corners[0], corners[0]};
            for (const Vector2& corner : corners) box = box.Including(corner);
            return box;
        };
        for (const Ref<IUIObject>& object : ui.UIObjects()) {
            auto* card = As<ShopCardBaseUI>(object.Get());
            // Cards that are not on show are passed over, since their plates cannot cover anything
            // a player sees.
            if (!card || !card->GetSceneObject().IsActiveInHierarchy()) continue;
            const auto* found = card->GetSceneObject().GetComponent<ShopCardUIView>();
            if (!found) continue;
            const ShopCardUIView& view = *found;
            // Each of the two edge plates is measured against each of the five badges, at most ten
            // pairs a card.
            for (const auto& plate : {view.AmountLeftPanel, view.RefreshTimerPanel}) {
                const std::optional<Bounds> shown = bounds(plate);
                if (!shown) continue;
                for (const auto& badge :
                     {view.BadgeLimited, view.BadgePopular, view.BadgeNew, view.BadgeTime, view.BadgeBonus}) {
                    const std::optional<Bounds> other = bounds(badge);
                    if (!other) continue;
                    const Bounds common = shown->Intersection(*other);
                    // An overlap needs both a width and a height. Plates that merely touch, say
                    // one from 0 to 10 and the next from 10 to 20, share a width of 0 and pass.
                    EXPECT_FALSE(common.Width() > 0 && common.Height() > 0)
                        << page << ": on the card of " << card->Offer().Key() << ", " << plate->Name()
                        << " lies under " << badge->Name();
                }
            }
        }
    }

    // Finds a card by the key of its offer among the open UI objects, so the category that holds
    // it has to be shown first. Throws rather than return null, which lets callers tap the result
    // directly.
    ShopCardBaseUI& Card(std::string_view offerKey) const {
        for (const Ref<IUIObject>& object : ui.UIObjects()) {
            auto* card = As<ShopCardBaseUI>(object.Get());
            if (card && card->Offer().Key() == offerKey) return *card;
        }
        throw InvalidOperationError(fmt::format("No card of {}", offerKey));
    }
};

TEST_P(ShopGallery, EveryWindowFitsTheScreenAndItsTextsFitTheirPlaces) {
    // Something of every kind in the bag, and a wounded captain.
    for (const char* key :
         {"wood", "pearl", "smallBook", "soulStoneCaptain", "axe3", "ring2", "bigHealthPotion"})
        Bag().PutItems(Description<InventoryItemDescription>(fmt::format("items.{}", key)), 3);
    Hero& captain = Deref(Context().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CurrentHero());
    // Takes away half of the maximum: a captain with at most 100 loses 50.
    captain.ChangeHealth(-captain.MaxHealth() / 2);

    const Ref<ShopWindowUI> shop = OpenShopWindow();
    Inspect("Recommended");
    shop->ShowCategory(CardCategory::Resources);
    Inspect("Resources");
    Tap(Within(Card("goldChest"), "Button"));
    Inspect("ItemBuy");
    Tap(Within(*Find<ItemBuyOverlayUI>(), "CancelButton"));
    // The same overlay class serves a single item, a bundle of goods and, further on, a trade, so
    // each is opened and pictured in turn.
    Tap(Within(Card("potions"), "Button"));
    Inspect("GoodsBuy");
    Tap(Within(*Find<ItemBuyOverlayUI>(), "CancelButton"));
    shop->ShowCategory(CardCategory::Arkanite);
    Inspect("Arkanite");
    Tap(Within(Card("seaGlassForPearls"), "Button"));
    Inspect("Trade");
    Tap(Within(*Find<ItemBuyOverlayUI>(), "CancelButton"));
    shop->ShowCategory(CardCategory::Packs);
    Inspect("Packs");
    Tap(Within(Card("scholarPack"), "Button"));
    Inspect("Box");
    Tap(Within(*Find<BoxShopWindowUI>(), "CancelButton"));
    shop->ShowCategory(CardCategory::Summoning);
    Inspect("Summoning");
    Tap(Within(Card("gacha"), "Button"));
    Inspect("Gacha");
    // Without keys the button for ten runs leads to the offer to buy keys instead of starting a
    // series.
    Resource("keys").Set(0);
    Tap(Within(*Find<GachaWindowUI>(), "Open10Button"));
    Inspect("KeyBuy");
    // Clears the summoning board and the shop together, so the inventory is pictured with nothing
    // of them left.
    ui.CloseAllWindows(true);
    StepSeconds(0.3f);

    const Ref<InventoryWindowUI> inventory = OpenInventoryWindow();
    Inspect("Inventory");
    Tap("ConsumableButton");
    Tap("UseButton");
    Inspect("Consumable");
    ui.CloseWindow<InventoryUseConsumableWindowUI>(true, true);
    Tap("MatsButton");
    Tap("DeleteButton");
    // The inventory has a "DeleteButton" that enters this mode, and the mode has one of its own
    // that asks for confirmation. Searching within DeleteMode() keeps the two apart.
    Tap(Within(*inventory->DeleteMode(), "PlusButton"));
    Inspect("Disintegration");
    Tap(Within(*inventory->DeleteMode(), "BasketInButton"));
    Inspect("Basket");
    Tap(Within(*inventory->DeleteMode(), "BasketOutButton"));
    Tap(Within(*inventory->DeleteMode(), "DeleteButton"));
    Inspect("Confirm");
    // The question is cancelled, so nothing is broken down and the last picture shows the
    // inventory with its items after the mode is left.
    Tap(Within(*Find<InventoryDeleteConfirmWindowUI>(), "CancelButton"));
    Tap(Within(*inventory->DeleteMode(), "BackButton"));
    Inspect("AfterDisintegration");
}

TEST_P(ShopGallery, SoldOutStocksAndABagFullOrEmptyAreShownAsSuch) {
    // Every limited stock bought up.
    Resource("gold").Set(100000);
    Resource("arkanite").Set(100000);
    Resource("ad").Set(100000);
    IAShop& shop = Context().GetChild<IAShopCollection>(BlEntityId::IAShops).GetCurrent();
    for (IAShopOffer& offer : shop.Offers().GetSortedCollection()) {
        // Offers without a limit give null here and are skipped. For the others the loop buys
        // straight through the model until the stock is gone or the price can no longer be paid,
        // whichever comes first; both are asked again before each purchase.
        auto* limited = As<IAShopLimitedOffer>(&offer);
        while (limited && limited->CanBuy() && limited->CheckPrice()) limited->Buy();
    }
    // Opened after the buying, so the cards are built from stocks already used up.
    const Ref<ShopWindowUI> window = OpenShopWindow();
    Inspect("SoldOutRecommended");
    for (const auto [category, page] : {std::pair{CardCategory::Resources, "SoldOutResources"},
                                        std::pair{CardCategory::Arkanite, "SoldOutArkanite"},
                                        std::pair{CardCategory::Packs, "SoldOutPacks"}}) {
        window->ShowCategory(category);
        Inspect(page);
    }
    ui.CloseAllWindows(true);
    StepSeconds(0.3f);

    // A hold far past its capacity: every material by the hundred, and two of every piece of equipment.
    for (const char* key : {"wood", "rope", "sailcloth", "ironOre", "coal", "kelp", "herb", "fish",
                            "ironIngot", "coral", "pearl"})
        Bag().PutItems(Description<InventoryItemDescription>(fmt::format("items.{}", key)), 999);
    // Fourteen kinds in three grades make 42 different items, and two of each make 84 pieces. The
    // keys join kind and grade, as in "items.axe1" to "items.axe3".
    for (const char* kind : {"cutlass", "greatsword", "axe", "bow", "staff", "coat", "jerkin", "robe",
                             "boots", "shoes", "slippers", "necklace", "ring", "earring"})
        for (int grade = 1; grade <= 3; ++grade)
            Bag().PutItems(Description<InventoryItemDescription>(fmt::format("items.{}{}", kind, grade)), 2);
    const Ref<InventoryWindowUI> inventory = OpenInventoryWindow();
    Inspect("InventoryFull");
    Tap("MatsButton");
    Inspect("InventoryFullMats");
    // Every material up for breaking down: more than the question's row holds.
    Tap("DeleteButton");
    // Loops over a copy of the list, so a tap that changes the inventory's own list cannot disturb
    // the loop. Cells already selected are left alone, as a second tap could take them out again.
    for (const auto& cell : std::vector(inventory->Items().At(ItemCategory::Mats))) {
        if (!cell->IsSelected()) Tap(cell->GetSceneObject());
    }
    Tap(Within(*inventory->DeleteMode(), "DeleteButton"));
    Inspect("ConfirmMany");
    Tap(Within(*Find<InventoryDeleteConfirmWindowUI>(), "CancelButton"));
    Tap(Within(*inventory->DeleteMode(), "BackButton"));
    // A tab of which the player holds nothing.
    Tap("CursedButton");
    Inspect("InventoryEmptyTab");
}

/// What a window wrote when it opened follows a switch of the language while it stays open.
class ShopLanguageSwitch : public ShopTest {
protected:
    // Ends with English loaded again, so the next window a test opens writes its texts in English
    // and has something to change.
    void SwitchToRussian(std::string_view page) {
        Await(Locale::LoadLocale("ru"));
        StepSeconds(0.6f);
        ExpectNoEnglishLeft(page, *canvas);
        Await(Locale::LoadLocale("en"));
    }
};

TEST_F(ShopLanguageSwitch, TheShopTheBuyPanelAndTheHoldSpeakRussianOnceSwitched) {
    // Loaded explicitly, so that the windows are written in English before the switch, whatever
    // was loaded earlier.
    Await(Locale::LoadLocale("en"));
    for (const char* key : {"axe3", "pearl"})
        Bag().PutItems(Description<InventoryItemDescription>(fmt::format("items.{}", key)), 3);
    const Ref<ShopWindowUI> shop = OpenShopWindow();
    shop->ShowCategory(CardCategory::Resources);
    StepSeconds(0.6f);
    for (const Ref<IUIObject>& object : ui.UIObjects()) {
        auto* card = As<ShopCardBaseUI>(object.Get());
        if (card && card->Offer().Key() == "potions") Tap(Within(*card, "Button"));
    }
    StepSeconds(0.6f);
    // Without the overlay the check below would pass over the buy panel and look at the shop
    // alone.
    ASSERT_TRUE(Find<ItemBuyOverlayUI>());
    SwitchToRussian("Shop");
    ui.CloseAllWindows(true);
    StepSeconds(0.3f);

    OpenInventoryWindow();
    StepSeconds(0.6f);
    SwitchToRussian("Inventory");
}

// Runs both gallery tests once for each standard showing, with ShowingName giving the instances
// their names.
INSTANTIATE_TEST_SUITE_P(Screens, ShopGallery, testing::ValuesIn(StandardShowings()), ShowingName);

} // namespace
} // namespace Saltwake::World
