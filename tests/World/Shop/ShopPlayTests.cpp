/*
 * Plays the shop as a player would: tests open it, tap categories, cards and buttons by their
 * names in the scene, and then compare balances, open windows and the commands sent. Most
 * purchases follow one path, from a card to an overlay or box, then its confirm button, then an
 * overlay with the reward; summoning runs on a board of its own instead. Time is moved by steps
 * and by the application's virtual clock, so stocks and timed offers can run out without waiting.
 * Fixtures further down change the shop's data through a patch set in their constructors, to bring
 * about offers the standard data does not give.
 */
#include "Engine/Application.h"
#include "Engine/Platform/Preferences.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Resources/RenewableResource.h"
#include "Model/Game.Models/Shops/IAShop.h"
#include "Model/Game.Models/Shops/IAShopGachaOffer.h"
#include "Model/Game.Models/Shops/IAShopLimitedOffer.h"
#include "Shell/Game/Services/Analytics/AnalyticsService.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "World/Game.World/UI/Inventory/InventoryWindowUI.h"
#include "World/Game.World/UI/Modals/ModalWindows.h"
#include "World/Game.World/UI/Shared/RewardOverlayUI.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/UI/Shop/BuyOverlays.h"
#include "World/Game.World/UI/Shop/CardBlocks.h"
#include "World/Game.World/UI/Shop/GachaWindowUI.h"
#include "World/Game.World/UI/Shop/ShopCards.h"
#include "World/Game.World/UI/Shop/ShopTutorials.h"
#include "World/Game.World/UI/Shop/ShopWindowUI.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"
#include "tests/World/Shop/ShopTest.h"

namespace Saltwake::World {
namespace {

// Its lookups search the open UI objects anew on each call, because cards and overlays come and go
// as categories change and offers sell out.
struct ShopPlay : ShopTest {
    Ref<ShopWindowUI> OpenShop() {
        const Ref<ShopWindowUI> shop = OpenShopWindow();
        StepSeconds(0.5f);
        return shop;
    }

    // T narrows the search to one kind of card; the default takes any. It throws when there is no
    // such card, and tests use that exception as proof that a card has left the shop.
    template <class T = ShopCardBaseUI>
    T& Card(std::string_view offerKey) const {
        for (const Ref<IUIObject>& object : ui.UIObjects()) {
            auto* card = As<T>(object.Get());
            if (card && card->Offer().Key() == offerKey) return *card;
        }
        throw InvalidOperationError(fmt::format("No card of {}", offerKey));
    }

    // Returns the first match or null. Unlike Card it treats absence as a normal answer, so it
    // serves for checking both that something opened and that it closed.
    template <class T>
    T* Find() const {
        for (const Ref<IUIObject>& object : ui.UIObjects()) {
            if (auto* found = As<T>(object.Get())) return found;
        }
        return nullptr;
    }

    void TapCard(std::string_view offerKey) { Tap(Within(Card(offerKey), "Button")); }

    /// The line beside a greyed button that says why, shown or not.
    static SceneObject& ShortNote(const IUIObject& owner) {
        // The search takes in inactive parts too, so a test can find the note and then check that
        // it is hidden.
        for (UIRect* rect : owner.GetSceneObject().GetComponentsInChildren<UIRect>(true)) {
            if (rect->GetSceneObject().Name() == "ShortNote") return rect->GetSceneObject();
        }
        throw InvalidOperationError(fmt::format("No ShortNote in {}", owner.GetSceneObject().Path()));
    }
    static std::string ShortNoteText(const IUIObject& owner) {
        return Deref(ShortNote(owner).Find("Label")).GetComponent<Engine::Text>()->GetText();
    }

    /// The summoning board, opened by taps from a shop that was not open.
    GachaWindowUI* OpenSummoning() {
        OpenShop();
        Tap("SummoningButton");
        TapCard("gacha");
        return Find<GachaWindowUI>();
    }
};

TEST_F(ShopPlay, ANewPlayerBuysGoldForArkaniteByTapsAndTheServerHearsOfIt) {
    OpenShop();
    Tap("ResourcesButton");
    TapCard("goldPouch");
    ASSERT_TRUE(Find<ItemBuyOverlayUI>());
    // The balance is read while the overlay is still asking, to show that payment waits for the
    // confirm button.
    EXPECT_EQ(Resource("arkanite").GetAmount(), 40) << "asking takes nothing";

    Tap("ConfirmButton");
    // The pouch costs 10 arkanite and holds 250 gold: 40 - 10 = 30, and the 100 gold of a new
    // player become 350.
    EXPECT_EQ(Resource("arkanite").GetAmount(), 30);
    EXPECT_EQ(Resource("gold").GetAmount(), 350);
    EXPECT_TRUE(Find<RewardOverlayUI>()) << "what was bought is shown";
    // The balances on screen are read as well as the model, so a window that fails to follow a
    // purchase is caught.
    EXPECT_EQ(Node("ArkaniteAmount").GetComponent<Engine::Text>()->GetText(), "30");
    EXPECT_EQ(Node("GoldAmount").GetComponent<Engine::Text>()->GetText(), "350")
        << "gold, which most goods cost";
    EXPECT_EQ(SentCommands(), std::vector<std::string>{"shopOfferBuy"});
}

TEST_F(ShopPlay, APackIsBoughtFromItsBoxAndTheOnceOnlyCardLeavesTheRun) {
    OpenShop();
    Tap("PacksButton");
    TapCard("starterPack");
    auto* box = Find<BoxShopWindowUI>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->ItemsContainer().GetSceneObject().Name() == "ItemsContainer4") << "four rewards";

    Tap("ConfirmButton");
    // The pack takes 30 of the 40 arkanite.
    EXPECT_EQ(Resource("arkanite").GetAmount(), 10);
    EXPECT_EQ(Resource("keys").GetAmount(), 6);
    EXPECT_FALSE(Find<BoxShopWindowUI>());
    // The card does not go at the instant of the purchase, so a few frames pass before it is
    // looked for.
    StepSeconds(0.3f);
    EXPECT_THROW(Card("starterPack"), InvalidOperationError) << "sold out for good";
    EXPECT_EQ(SentCommands(), std::vector<std::string>{"shopOfferBuy"});
}

TEST_F(ShopPlay, LeavingThePlaceWhileWhatWasBoughtIsShownTakesTheOverlayWithTheShop) {
    // The two tabs cover the two ways to buy, through the overlay and through the box. Both rounds
    // share one player, and the 40 arkanite just suffice: 10 for the pouch, then 30 for the pack.
    // Anything dearer in the first round would leave the second unable to pay.
    for (const std::string_view tab : {"ResourcesButton", "PacksButton"}) {
        SCOPED_TRACE(tab);
        const Ref<ShopWindowUI> shop = OpenShop();
        Tap(tab);
        TapCard(tab == "PacksButton" ? "starterPack" : "goldPouch");
        Tap("ConfirmButton");
        ASSERT_TRUE(Find<RewardOverlayUI>());
        // As a section closes the UI of its canvas when it is left, and the next one the rest: nothing is
        // left behind, nor reported.
        ui.CloseAllUIObjects(shop->GetSceneObject().Parent());
        Step();
        ui.CloseAllUIObjects();
        EXPECT_FALSE(Find<RewardOverlayUI>());
    }
}

TEST_F(ShopPlay, WithTooLittleToPayNothingIsTaken) {
    // Half of the 10 arkanite that the pouch costs. The overlay still opens; it is the confirm
    // button that is greyed.
    Resource("arkanite").Set(5);
    OpenShop();
    Tap("ResourcesButton");
    TapCard("goldPouch");
    SceneObject& confirm = Node("ConfirmButton");
    EXPECT_FALSE(confirm.GetComponent<Button>()->IsInteractable());
    // Raw touches at the middle of the button, down and up in separate frames, so that it is the
    // button itself that has to refuse the press.
    InputSimulator::TouchDown(0, UIRect::Of(confirm).WorldBounds().Center());
    Step();
    InputSimulator::TouchUp(0, UIRect::Of(confirm).WorldBounds().Center());
    Step(2);
    EXPECT_EQ(Resource("arkanite").GetAmount(), 5);
    EXPECT_EQ(Resource("gold").GetAmount(), 100);
    EXPECT_TRUE(SentCommands().empty());
}

TEST_F(ShopPlay, ASummoningRunPaysAKeyWalksTheBoardAndShowsTheWin) {
    auto* gacha = OpenSummoning();
    ASSERT_TRUE(gacha);
    const auto& offer = CastTo<IAShopGachaOffer>(Card("gacha").Offer());
    // Read before the run, since the offer is live and its count drops as the run pays out.
    const int left = offer.GetCommonRewardsLeft();

    Tap("Open1Button");
    EXPECT_TRUE(gacha->IsRunning());
    // Waits for both signs, the end of the run and the reward overlay, because either alone could
    // come before the other.
    StepUntil([&] { return !gacha->IsRunning() && Find<RewardOverlayUI>(); }, 10);
    EXPECT_EQ(Resource("keys").GetAmount(), 2);
    EXPECT_EQ(offer.GetCommonRewardsLeft(), left - 1);
    int grayed = 0;
    // Each grayed cell adds one, so the sum also catches a second cell marked by mistake.
    for (const auto& cell : gacha->CommonRewards().GetRewardsUI()) grayed += cell->IsGrayedOut();
    EXPECT_EQ(grayed, 1) << "the won cell is marked";
    EXPECT_EQ(SentCommands(), std::vector<std::string>{"shopOfferBuy"});
}

TEST_F(ShopPlay, MissingKeysAreBoughtForArkaniteAndWithoutItTheArkaniteTabOpens) {
    Resource("keys").Set(0);
    OpenShop();
    Tap("SummoningButton");
    TapCard("gacha");
    Tap("Open1Button");
    auto* keys = Find<KeyBuyOverlayUI>();
    ASSERT_TRUE(keys);
    // What is asked for is the shortfall: one run needs one key and none is held.
    EXPECT_EQ(keys->KeysRequired(), 1);
    Tap(Within(*keys, "ConfirmButton"));
    EXPECT_EQ(Resource("keys").GetAmount(), 1);
    // A key costs 10 arkanite, so 40 becomes 30. Buying keys sends a command of its own, distinct
    // from the one for a single offer.
    EXPECT_EQ(Resource("arkanite").GetAmount(), 30);
    EXPECT_EQ(SentCommands(), std::vector<std::string>{"shopOfferBuyMultiple"});

    ASSERT_TRUE(Find<RewardOverlayUI>()) << "the keys received";
    // The overlay with the keys is dismissed first, so that the board can be tapped again.
    Tap(Within(*Find<RewardOverlayUI>(), "ConfirmButton"));
    StepSeconds(0.6f);

    Resource("keys").Set(0);
    // With neither keys nor arkanite, the same confirm button now leads to the place where
    // arkanite is sold.
    Resource("arkanite").Set(0);
    Tap("Open1Button");
    ASSERT_TRUE(Find<KeyBuyOverlayUI>());
    Tap(Within(*Find<KeyBuyOverlayUI>(), "ConfirmButton"));
    StepSeconds(0.5f);
    ASSERT_FALSE(ui.Windows().empty());
    // The window opened last is at the back of the list. It is a new shop window, set to the
    // arkanite category from the start, not the one the board was opened from.
    const auto* reopened = As<ShopWindowUI>(ui.Windows().back()->Window.Get());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->CurrentCategory(), CardCategory::Arkanite);
    EXPECT_FALSE(Find<GachaWindowUI>()) << "it closed with the old shop";
    EXPECT_EQ(SentCommands().size(), 1u) << "nothing more was bought";
}

TEST_F(ShopPlay, AnOfferIsPaidInWhatItsPriceNamesAndNothingIsTakenWithoutIt) {
    // Potions cost gold: plenty of it and next to no arkanite buys them.
    Resource("gold").Set(500);
    Resource("arkanite").Set(5);
    OpenShop();
    Tap("ResourcesButton");
    TapCard("potions");
    ASSERT_TRUE(Find<ItemBuyOverlayUI>());
    // The sprite itself is compared, because a price in the wrong currency could still show the
    // right number.
    EXPECT_EQ(Within(*Find<ItemBuyOverlayUI>(), "Icon").GetComponent<Engine::Image>()->GetSprite(),
              SharedIcons::Find("Icon_Gold"))
        << "the price is shown in gold";
    EXPECT_TRUE(Node("ConfirmButton").GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(ShortNote(*Find<ItemBuyOverlayUI>()).IsActive())
        << "a price that can be paid needs no excuse";
    Tap("ConfirmButton");
    // Potions cost 120 gold, so 500 becomes 380, and the 5 arkanite stay as they were.
    EXPECT_EQ(Resource("gold").GetAmount(), 380);
    EXPECT_EQ(Resource("arkanite").GetAmount(), 5);
    EXPECT_EQ(Within(Card("potions"), "AmountLeftText").GetComponent<Engine::Text>()->GetText(), "2");
    EXPECT_EQ(SentCommands(), std::vector<std::string>{"shopOfferBuy"});
    Tap(Within(*Find<RewardOverlayUI>(), "ConfirmButton"));

    // The lantern key costs advert views, which a new player has none of.
    Tap("SummoningButton");
    TapCard("lanternKey");
    ASSERT_TRUE(Find<ItemBuyOverlayUI>());
    EXPECT_FALSE(Node("ConfirmButton").GetComponent<Button>()->IsInteractable());
    EXPECT_TRUE(ShortNote(*Find<ItemBuyOverlayUI>()).IsActive()) << "the greyed button says why";
    EXPECT_EQ(ShortNoteText(*Find<ItemBuyOverlayUI>()), "Not enough lantern tokens");
    Tap(Within(*Find<ItemBuyOverlayUI>(), "CancelButton"));
    // The token offer costs 3, so this is just enough and leaves 0.
    Resource("ad").Set(3);
    TapCard("lanternKey");
    Tap("ConfirmButton");
    EXPECT_EQ(Resource("ad").GetAmount(), 0);
    EXPECT_EQ(SentCommands().size(), 2u);
    Tap(Within(*Find<RewardOverlayUI>(), "ConfirmButton"));

    // A pack dearer than the arkanite held says so beside its greyed Buy.
    Tap("PacksButton");
    TapCard("starterPack");
    // The 5 arkanite set at the start of the test were never spent, and the pack needs 30.
    auto* box = Find<BoxShopWindowUI>();
    ASSERT_TRUE(box);
    EXPECT_FALSE(Within(*box, "ConfirmButton").GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(ShortNoteText(*box), "Not enough arkanite");
    EXPECT_EQ(SentCommands().size(), 2u);
}

TEST_F(ShopPlay, ASeriesOpensEveryCellLeftAndShowsAllThatWasWonInOneOverlay) {
    Resource("keys").Set(10);
    auto* gacha = OpenSummoning();
    ASSERT_TRUE(gacha);
    const auto& offer = CastTo<IAShopGachaOffer>(Card("gacha").Offer());
    const int left = offer.GetCommonRewardsLeft();
    // With a single cell left the series would be no different from one run.
    ASSERT_GT(left, 1);

    Tap("Open10Button");
    int overlaysMeanwhile = 0;
    StepUntil(
        [&] {
            // Looks in every frame while the series runs, so an overlay that opens and closes
            // again between runs is counted too.
            if (gacha->IsRunning()) overlaysMeanwhile += Find<RewardOverlayUI>() != nullptr;
            return !gacha->IsRunning() && Find<RewardOverlayUI>();
        },
        30);
    EXPECT_EQ(overlaysMeanwhile, 0) << "the results wait for the last run";
    // The button offers ten runs, but the series ends with the board: it spends one key for each
    // cell that was left and sends one command for each.
    EXPECT_EQ(Resource("keys").GetAmount(), 10 - left);
    EXPECT_EQ(SentCommands(), std::vector<std::string>(static_cast<size_t>(left), "shopOfferBuy"));
    // Each key spent fills the bonus bar by a tenth, and every second key lights a fifth of it.
    ASSERT_LT(left, offer.Description().MaxKeys);
    EXPECT_EQ(Within(*gacha, "CurrentKeys").GetComponent<Engine::Text>()->GetText(), std::to_string(left));
    // With 7 cells, for example, the bar stands at 0.7 and 7 / 2 = 3 sectors are lit, since an odd
    // key lights nothing by itself.
    EXPECT_FLOAT_EQ(Within(*gacha, "ProgressLine").GetComponent<Engine::Image>()->FillAmount(), left / 10.f);
    int lit = 0;
    for (const auto& sector : Within(*gacha, "ProgressSectors").Children()) lit += sector->IsActive();
    EXPECT_EQ(lit, left / 2);
    // Time for the emptied board to be replaced; the cells are read from the new one.
    StepSeconds(0.5f);
    int grayed = 0;
    for (const auto& cell : gacha->CommonRewards().GetRewardsUI()) grayed += cell->IsGrayedOut();
    EXPECT_EQ(grayed, 0) << "the emptied board made way for a new one";
    EXPECT_EQ(static_cast<size_t>(offer.GetCommonRewardsLeft()),
              gacha->CommonRewards().GetRewardsUI().size());
}

TEST_F(ShopPlay, TheCloseButtonGoesBackToTheWindowBeneathUnlessSomethingWasBought) {
    for (const bool buy : {false, true}) {
        SCOPED_TRACE(buy ? "after a purchase" : "without one");
        // Held for the whole round, so the window can still be asked whether it shows, even after
        // it has been closed.
        const Ref<InventoryWindowUI> beneath = OpenInventoryWindow();
        StepSeconds(0.5f);
        const Ref<ShopWindowUI> shop = OpenShop();
        EXPECT_FALSE(beneath->IsShowed()) << "the shop hides it";
        if (buy) {
            Tap("ResourcesButton");
            TapCard("goldPouch");
            Tap("ConfirmButton");
            // The reward is dismissed first, so that the close button tapped next acts with the
            // shop on top.
            Tap(Within(*Find<RewardOverlayUI>(), "ConfirmButton"));
        }
        Tap(Within(*shop, "CloseButton"));
        StepSeconds(0.5f);
        EXPECT_FALSE(ui.CheckWindowExists<ShopWindowUI>());
        // Without a purchase the inventory is shown again. After one it is gone altogether, not
        // merely hidden, so both checks turn on the same flag.
        EXPECT_EQ(ui.CheckWindowExists<InventoryWindowUI>(), !buy);
        EXPECT_EQ(beneath->IsShowed(), !buy);
        // The first round leaves the inventory open, and the second has to start without it.
        ui.CloseAllWindows(true);
        StepSeconds(0.3f);
    }
}

TEST_F(ShopPlay, SmallOffersArePairedInTheirOrderAndALastOneStandsAlone) {
    const Ref<ShopWindowUI> shop = OpenShop();
    Tap("ResourcesButton");
    std::vector<std::vector<std::string>> blocks;
    // Gathers the keys block by block, so one comparison covers the order of the offers as well as
    // how they are grouped: five small ones give blocks of two, two and one.
    for (const auto& block : shop->CardBlocks()) {
        blocks.emplace_back();
        for (const auto& [offer, view] : block->Offers()) blocks.back().push_back(offer->Key());
    }
    EXPECT_EQ(blocks, (std::vector<std::vector<std::string>>{
                          {"goldPouch", "goldChest"}, {"timber", "ore"}, {"potions"}}));
}

TEST_F(ShopPlay, HoweverTheShopClosesTheAnalyticsNoLongerCountItOpen) {
    const auto analytics = New<AnalyticsService>();
    // Registered before the shop opens, so that the window finds the service when it reports
    // itself open.
    Locator::Get(WorldSetup::Container)->Register(analytics);
    OpenShop();
    EXPECT_TRUE(analytics->ShopWindowOpen());
    // As another window that closes them all does.
    ui.CloseAllWindows(false);
    StepSeconds(0.5f);
    EXPECT_FALSE(ui.CheckWindowExists<ShopWindowUI>());
    EXPECT_FALSE(analytics->ShopWindowOpen());
}

TEST_F(ShopPlay, SoldOutPotionsLockTheirCardUntilTheStockIsRestored) {
    Resource("gold").Set(1000);
    OpenShop();
    Tap("ResourcesButton");
    for (int bought = 0; bought < 3; ++bought) {
        TapCard("potions");
        Tap("ConfirmButton");
        Tap(Within(*Find<RewardOverlayUI>(), "ConfirmButton"));
    }
    // Three purchases at 120 gold each: 1000 - 360 = 640. They also use up the stock of three.
    EXPECT_EQ(Resource("gold").GetAmount(), 640);
    ShopCardBaseUI& card = Card("potions"); // a stock that comes back keeps its card
    const auto& offer = CastTo<IAShopLimitedOffer>(card.Offer());
    EXPECT_TRUE(Deref(card.GetSceneObject().Find("Locked")).IsActive());
    EXPECT_FALSE(Deref(card.GetSceneObject().Find("AmountLeftPanel")).IsActive());
    EXPECT_FALSE(Within(card, "Button").GetComponent<Button>()->IsInteractable());
    // The expected text is worked out from the offer's restore time and the player's clock, both
    // in milliseconds, so it does not hang on how long the purchases above took.
    EXPECT_EQ(Within(card, "RefreshTimerText").GetComponent<Engine::Text>()->GetText(),
              ShopCardBaseUI::GetTimeLeft(offer.RestoreTs() - GetPlayer().UtcNow()));

    // The clock is moved in seconds while the description counts milliseconds, hence the division.
    // A full restore period is enough, since the stock ran down at some moment before this.
    Application::Current().GetVirtualClock()->Advance(offer.Description().RestoreMs / 1000.0);
    Step(3);
    EXPECT_FALSE(Deref(card.GetSceneObject().Find("Locked")).IsActive());
    EXPECT_TRUE(Within(card, "Button").GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(Within(card, "AmountLeftText").GetComponent<Engine::Text>()->GetText(), "3");
    // Three purchases, three commands: the restored stock sends none.
    EXPECT_EQ(SentCommands().size(), 3u);
}

TEST_F(ShopPlay, ACardsTimerDropsItsSecondsAtAnHourAndItsMinutesAtADay) {
    constexpr int64_t Minute = 60'000, Hour = 60 * Minute, Day = 24 * Hour;
    // Times are in milliseconds. At most two units are shown and a zero one is left out: 3,661,000
    // gives "1h 1m" and drops the odd second, a full hour gives "1h", and a day and one minute
    // gives "1d" because minutes no longer count.
    const std::pair<int64_t, std::string> cases[] = {{Hour - 1000, "59m 59s"}, {Hour, "1h"},
                                                     {Hour + 61'000, "1h 1m"}, {Day - Minute, "23h 59m"},
                                                     {Day + Minute, "1d"},     {2 * Day + 3 * Hour, "2d 3h"}};
    for (const auto& [left, shown] : cases) EXPECT_EQ(ShopCardBaseUI::GetTimeLeft(left), shown) << left;
}

TEST_F(ShopPlay, TheSummoningLessonOpensByItselfOnceAndAgainFromTheLegend) {
    Preferences::DeleteKey(GachaWindowUI::GachaTutorial);
    // Supplies the overlay that the board opens as its lesson. The instance is shared, so the
    // factory is taken out again at the end, or later tests would get the lesson too.
    ShopTutorials::Instance().GachaTutorial = [] { return Ref<IUIObject>(New<GachaTutorialOverlay>()); };
    OpenShop();
    Tap("SummoningButton");
    TapCard("gacha");
    ASSERT_TRUE(Find<GachaTutorialOverlay>()) << "the first summoning";
    // Opening the lesson writes the mark, before the player has closed it.
    EXPECT_TRUE(Preferences::HasKey(GachaWindowUI::GachaTutorial));
    ui.CloseUiObject(Find<GachaTutorialOverlay>(), true);
    Tap(Within(*Find<GachaWindowUI>(), "BackButton"));
    ASSERT_FALSE(Find<GachaWindowUI>());

    TapCard("gacha");
    ASSERT_TRUE(Find<GachaWindowUI>());
    EXPECT_FALSE(Find<GachaTutorialOverlay>()) << "once is enough";
    // The legend button opens the lesson whether or not it has been seen, so the mark bars just
    // the opening by itself.
    Tap(Within(*Find<GachaWindowUI>(), "LegendButton"));
    EXPECT_TRUE(Find<GachaTutorialOverlay>());
    ShopTutorials::Instance().GachaTutorial = nullptr;
    Preferences::DeleteKey(GachaWindowUI::GachaTutorial);
}

struct ShopWithSmallFirst : ShopPlay {
    ShopWithSmallFirst() {
        // Moves the potions to the front of the first page, where the starter pack, which is not a
        // small card, comes next.
        dataPatch = R"({"^game-shops": {"main": {"offers": {"potions": {"orders": [1, 5]}}}}})";
    }
};

TEST_F(ShopWithSmallFirst, ASmallCardSharesItsBlockOnlyWithAnotherSmallOne) {
    const Ref<ShopWindowUI> shop = OpenShop();
    ASSERT_FALSE(shop->CardBlocks().empty());
    const auto& first = *shop->CardBlocks().front();
    // The block for two small cards also holds a lone one. It is closed as soon as a card of
    // another kind follows, rather than kept open for a later small one.
    EXPECT_TRUE(Is<TwoSmallBlockUI>(&first));
    ASSERT_EQ(first.Offers().size(), 1u) << "the starter pack that follows has a block of its own";
    EXPECT_TRUE(Is<VerticalBlockUI>(shop->CardBlocks()[1].Get()));
}

struct ShopWithASale : ShopPlay {
    // Keys for a little gold, for ten minutes only.
    ShopWithASale() {
        // The first section makes the offer itself: one key for 10 gold, for 600,000 milliseconds.
        // The second, marked with "^", tells how it is shown: its name, card type, category and
        // place. An offer needs both to appear as a card.
        dataPatch = R"({
            "game-shops": {"main": {"offers": {"sale": {
                "type": "temporary", "time": 600000,
                "price": {"type": "simpleResource", "path": "simple-resources.gold", "amount": 10},
                "reward": {"type": "simpleResource", "path": "simple-resources.keys", "amount": {"type": "simple", "amount": 1}}}}}},
            "^game-shops": {"main": {"offers": {"sale": {
                "nameId": "Offer_lanternKey_Name", "type": "Small", "rarity": 1, "categories": ["Resources"], "orders": [9]}}}}
        })";
    }
};

TEST_F(ShopWithASale, ATimedOfferCountsDownIsNeverSoldAndLeavesWhenItEnds) {
    OpenShop();
    Tap("ResourcesButton");
    ShopCardBaseUI& card = Card("sale");
    EXPECT_TRUE(Within(card, "BadgeTime").IsActiveInHierarchy());
    TapCard("sale");
    ASSERT_TRUE(Find<ItemBuyOverlayUI>());
    // The player holds 100 gold and the price is 10, so the greyed button is not a matter of
    // money.
    EXPECT_FALSE(Node("ConfirmButton").GetComponent<Button>()->IsInteractable())
        << "though the gold would do";
    Tap(Within(*Find<ItemBuyOverlayUI>(), "CancelButton"));
    // The clock takes seconds: 600 of them are the 600,000 milliseconds of the patch. The next
    // steps let the shop notice that the offer has ended.
    Application::Current().GetVirtualClock()->Advance(600);
    Step(3);
    EXPECT_THROW(Card("sale"), InvalidOperationError) << "its time is up";
    EXPECT_EQ(Resource("gold").GetAmount(), 100);
    EXPECT_TRUE(SentCommands().empty());
}

struct ShopWithAColouredCard : ShopPlay {
    ShopWithAColouredCard() {
        dataPatch = R"({"^game-shops": {"main": {"offers": {"goldPouch": {"backColor": "#336699",
            "shineColor": "#FFCC00", "cloudColor": "#112233", "backCloudColor": "#445566"}}}}})";
    }
};

TEST_F(ShopWithAColouredCard, ItsOwnColoursTintTheBackWhileTheFrameAndButtonKeepItsRarity) {
    OpenShop();
    Tap("ResourcesButton");
    ShopCardBaseUI& card = Card("goldPouch");
    // Reads the colour set on the image with that name inside the card, so a tint laid on another
    // part would not pass.
    const auto tint = [&](std::string_view name) {
        return Deref(Within(card, name).GetComponent<Engine::Image>()).GetColor();
    };
    const RarityViewDescription& rarity = RarityColors::Item(0);
    // Four parts take the colours of the patch. The frame and the button take those of rarity 0,
    // which shows that a card's own colours do not spill over to them.
    const std::pair<std::string_view, Color> cases[] = {
        {"Background", Color::Parse("#336699")}, {"Shine", Color::Parse("#FFCC00")},
        {"Cloud", Color::Parse("#112233")},      {"BackCloud", Color::Parse("#445566")},
        {"Border", rarity.ShopBorder},           {"ButtonBack", rarity.ShopButton}};
    for (const auto& [name, color] : cases) EXPECT_EQ(tint(name), color) << name;
}

struct ShopWithAnAdvertChest : ShopPlay {
    // The sea chest once more, opened for lantern tokens that come back with time instead of keys.
    ShopWithAnAdvertChest() {
        // Builds on the existing "gacha" entry in both sections and changes what differs. No keys
        // count towards a bonus, and a run costs one token of a resource that renews itself.
        dataPatch = R"({
            "game-shops": {"main": {"offers": {"adChest": {"::": "gacha", "maxKeys": 0, "maxAd": 3,
                "price": {"type": "renewableResource", "path": "renewable-resources.ad", "amount": 1}}}}},
            "^game-shops": {"main": {"offers": {"adChest": {"::": "gacha", "categories": ["Summoning"], "orders": [3]}}}}
        })";
    }

    // The tokens come from the collection of renewable resources, which keeps the time until the
    // next one as well as the amount.
    RenewableResource& Tokens() const {
        return Context().GetChild<RenewableResourceCollection>(BlEntityId::RenewableResources)["ad"];
    }
    /// Whether the descendant of that name is on show; it must be there, shown or not.
    static bool Shown(const IUIObject& owner, std::string_view name) {
        // Looks through inactive parts too, and counts a part as hidden when any parent is. A
        // missing part throws instead of passing for a hidden one.
        for (UIRect* rect : owner.GetSceneObject().GetComponentsInChildren<UIRect>(true)) {
            if (rect->GetSceneObject().Name() == name) return rect->GetSceneObject().IsActiveInHierarchy();
        }
        throw InvalidOperationError(fmt::format("No {} in {}", name, owner.GetSceneObject().Path()));
    }
};

TEST_F(ShopWithAnAdvertChest, AnAdvertSummoningWaitsForItsTokensAndRunsOnOne) {
    // Takes away exactly what is held, so the test starts from zero whatever a new player is
    // given.
    Tokens().Change(-Tokens().GetAmount());
    OpenShop();
    Tap("SummoningButton");
    ShopCardBaseUI& card = Card("adChest");
    EXPECT_TRUE(Shown(card, "AdPriceContainer"));
    EXPECT_FALSE(Shown(card, "PriceContainer"));
    EXPECT_TRUE(Shown(card, "Locked")) << "no token is left and one is coming";
    // The time to the next token is in seconds and the card counts milliseconds. It is widened to
    // 64 bits before the multiplication, so a long wait cannot overflow an int.
    EXPECT_EQ(Within(card, "RefreshTimerText").GetComponent<Engine::Text>()->GetText(),
              ShopCardBaseUI::GetTimeLeft(int64_t{Tokens().GetLastTime()} * 1000 + 1));
    TapCard("adChest"); // the board can still be looked at
    auto* gacha = Find<GachaWindowUI>();
    ASSERT_TRUE(gacha);
    // Tokens spent unlock no bonus, so its panel stays away.
    for (const auto [name, shown] :
         {std::pair{"AdButton", false}, std::pair{"ADTimerPanel", true}, std::pair{"Open1Button", false},
          std::pair{"Open10Button", false}, std::pair{"RightRewardPanel", false}})
        EXPECT_EQ(Shown(*gacha, name), shown) << name;
    // The board counts in whole seconds, so here the added one is a second, where the card above
    // adds a millisecond.
    EXPECT_EQ(Within(*gacha, "TimerClockText").GetComponent<Engine::Text>()->GetText(),
              TimeFormatsUtil::DHMS(Tokens().GetLastTime() + 1));

    // Tokens arriving while the board is open must change it in place: the timer panel gives way
    // to the advert button with the number held.
    Tokens().Change(2);
    Step();
    EXPECT_TRUE(Shown(*gacha, "AdButton"));
    EXPECT_FALSE(Shown(*gacha, "ADTimerPanel"));
    EXPECT_EQ(Within(*gacha, "AdButtonText").GetComponent<Engine::Text>()->GetText(), "2");
    Tap(Within(*gacha, "AdButton"));
    StepUntil([&] { return !gacha->IsRunning() && Find<RewardOverlayUI>(); }, 10);
    // One token of the two is spent. The run is reported by the same command as one paid for with
    // a key.
    EXPECT_EQ(Tokens().GetAmount(), 1);
    EXPECT_EQ(SentCommands(), std::vector<std::string>{"shopOfferBuy"});
}

} // namespace
} // namespace Saltwake::World
