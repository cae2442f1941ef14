/*
 * Checks how a market stocks its offers, sells them and clears them out again. Generate fills the
 * stock from the "shop" stream, and the purchases then address offers by key, so each test
 * generates before it buys. The timber market sells stacked goods and special offers and needs a
 * potion in the hold, while the ring market sells single item instances that are created ahead of
 * the sale.
 */
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Markets/Market.h"
#include "tests/Model/Game.Models/Economy/EconomyTest.h"

namespace Saltwake::Models {

namespace {

class Markets : public EconomyTest {
protected:
    void SetUp() override {
        StartRich(R"({"markets": {
            "timber": {
                "duration": 1000, "amount": {"type": "simple", "amount": 5}, "random": "random.shop",
                "requirement": ITEM(healthPotion, 1),
                "items": {
                    "wood": {"item": "items.wood", "amount": {"type": "simple", "amount": 3}, "max": 5,
                             "proportion": 1, "price": GOLD(400)},
                    "never": {"item": "items.coal", "proportion": 9, "requirement": {"type": "false"}}},
                "specialItems": {
                    "0": {"choice": {"type": "simple", "path": "items.pearl"}, "price": GOLD(600)},
                    "locked": {"item": "items.coal", "requirement": {"type": "false"}}}},
            "rings": {
                "duration": 1000, "amount": {"type": "simple", "amount": 5}, "random": "random.shop",
                "items": {"ring": {"item": "items.ring1", "amount": {"type": "simple", "amount": 2}, "max": 3,
                                   "proportion": 1, "price": GOLD(10)}}}}})");
    }

    Market& Timber() const { return ModelAt<Market>("markets.timber"); }
    Market& Rings() const { return ModelAt<Market>("markets.rings"); }
};

TEST_F(Markets, StackedStockGrowsToItsMaximumAndSellsWhileTheMoneyLasts) {
    // Each draw adds 3 wood to the same offer. The first gives 3 and the second would give 6, but
    // the maximum holds it at 5. `never` has the larger proportion and still stays out, because
    // its requirement fails.
    EXPECT_EQ(CountDraws("shop", [&] { Timber().Generate(0); }), 2);
    ASSERT_EQ(Timber().Offers().size(), 1u);
    EXPECT_EQ(Timber().Offers().At("0").Amount, 5);
    ExpectRefused([&] { Timber().BuyItem("0", 0); }, "amount <= 0");
    ExpectRefused([&] { Timber().BuyItem("0", 6); }, "offer amount < buy amount");

    std::string bought;
    Timber().Attach(Timber().Categories().Bought,
                    [&](const MarketHandlerArgs& args) { bought = args.OfferKey; });
    // Asks for 3 but gets 2: units are paid one at a time at 400 gold, and after 800 the remaining
    // 200 cannot cover a third. The purchase counts as done and still raises its event.
    Timber().BuyItem("0", 3);
    EXPECT_EQ(bought, "0");
    EXPECT_EQ(Held("wood"), 2);
    EXPECT_EQ(Gold(), 200);
    ExpectRefused([&] { Timber().BuyItem("0", 1); }, "not enough money");
    SaveAndReload();
    // The saved amount is what was left unsold, 5 - 2 = 3.
    EXPECT_EQ(Timber().Serialize().ToText(), R"({"offers":[["0","wood","items.wood","",3]]})");
}

TEST_F(Markets, UnsoldPremadeItemsGoWithTheirGeneration) {
    Rings().Generate(0);
    ASSERT_EQ(Rings().Offers().size(), 3u);
    // 999 is still within the duration of 1000, so the stock stays as it is.
    EXPECT_EQ(CountDraws("shop", [&] { Rings().Generate(999); }), 0);

    SaveAndReload();
    const Ref<InventoryItem> ring = Rings().Offers().At("1").Item;
    Rings().BuyItem("1", 1);
    EXPECT_TRUE(Hold().IsItemInInventory(*ring));

    Rings().Generate(0);
    const auto& rings = ModelAt<ItemInstanceCollection>("items.ring1");
    // Three new rings and the one that was bought. The two unsold rings of the first generation
    // are gone from the collection.
    EXPECT_EQ(rings.Count(), 4);
    EXPECT_TRUE(rings.HasKey(ring->Key()));
}

TEST_F(Markets, ASpecialOfferSellsItsOwnItem) {
    Timber().Generate(0);
    Timber().BuyItemSpecial("0");
    EXPECT_EQ(Held("pearl"), 1);
    // Regular and special offers have separate keys, so "0" here means the pearl and not the wood.
    EXPECT_EQ(Held("wood"), 0);
    ExpectRefused([&] { Timber().BuyItemSpecial("0"); }, "not enough money");
    ExpectRefused([&] { Timber().BuyItemSpecial("locked"); }, "Market offer requirement check");
    ExpectRefused([&] { Timber().BuyItemSpecial("missing"); }, "Market offer does not exist");
}

TEST_F(Markets, AnUnavailableMarketNeitherSellsNorRestocks) {
    Market& market = Timber();
    market.Generate(0);
    // The market's own requirement is one potion, so taking them all away closes both ways to buy.
    Hold().RemoveItems(ItemKind("healthPotion"), Held("healthPotion"));
    ExpectRefused([&] { market.BuyItem("0", 1); }, "Check available failed");
    ExpectRefused([&] { market.BuyItemSpecial("0"); }, "Check available failed");
    // 5000 is well past the duration, so only the failed requirement keeps the market from
    // drawing.
    EXPECT_EQ(CountDraws("shop", [&] { market.Generate(5000); }), 0);
}

} // namespace

} // namespace Saltwake::Models
