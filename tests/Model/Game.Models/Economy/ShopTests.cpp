/*
 * Checks the kinds of shop offer: simple, limited, temporary and gacha. Every test opens a shop
 * with its own offers, buys through the typed offer and reads the result from the player's
 * resources. The gacha tests add a board whose bonus rewards are powers of ten, so that the glass
 * total shows which of them were handed out. Time limits are tested just before and at their
 * boundary, and often across a reload.
 */
#include "Model/Game.Models/Shops/IAShop.h"
#include "Model/Game.Models/Shops/IAShopGachaOffer.h"
#include "Model/Game.Models/Shops/IAShopLimitedOffer.h"
#include "Model/Game.Models/Shops/IAShopSimpleOffer.h"
#include "Model/Game.Models/Shops/IAShopTemporaryOffer.h"
#include "tests/Model/Game.Models/Economy/EconomyTest.h"

namespace Saltwake::Models {

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Shops : public EconomyTest {
protected:
    void Open(const std::string& offers) {
        StartRich(R"({"game-shops-current": {"current": "test"}, "game-shops": {"test": {"offers": )" +
                  offers + "}}}");
    }

    template <class TOffer>
    TOffer& Offer(std::string_view key) const {
        return CastTo<TOffer>(Child<IAShopCollection>(BlEntityId::IAShops).GetCurrent().Offers()[key]);
    }
};

TEST_F(Shops, AMultipliedPurchaseDrawsItsRewardOnce) {
    Open(R"({"glass": {"type": "simple", "price": GOLD(10), "reward": {
                 "type": "simpleResource", "path": "simple-resources.arkanite",
                 "amount": {"type": "range", "min": 4, "max": 4, "random": "random.shop"}}},
             "wood": {"type": "simple", "price": GOLD(600), "reward": ITEM(wood, 2)}})");
    auto& glass = Offer<IAShopSimpleOffer>("glass");
    auto& wood = Offer<IAShopSimpleOffer>("wood");
    int purchases = 0;
    // Attached to the collection and not to the offer, so the purchase of `wood` is counted too.
    Child<IAShopCollection>(BlEntityId::IAShops).Attach(glass.Categories().BuyOffer, [&] { ++purchases; });

    // The amount is drawn once and then multiplied, 4 * 3 = 12, and not drawn for each of the
    // three.
    EXPECT_EQ(CountDraws("shop", [&] { glass.Buy(3); }), 1);
    EXPECT_EQ(Glass(), 12);
    EXPECT_EQ(Gold(), 970);
    ExpectRefused([&] { glass.Buy(0); }, "multiplier <= 0");
    // 98 would cost 980 and 970 gold is left.
    ExpectRefused([&] { glass.Buy(98); }, "You cannot buy this offer");
    // An item reward cannot be multiplied, not even by 1. Buy without an argument is the way to
    // get it.
    ExpectRefused([&] { wood.Buy(1); }, "Wrong type of Reward");

    wood.Buy();
    EXPECT_EQ(Held("wood"), 2);
    ExpectRefused([&] { wood.Buy(); }, "You cannot buy this offer");
    EXPECT_EQ(purchases, 2);
}

TEST_F(Shops, ALimitedStockRefillsWhenSoldOutOrAtALoad) {
    Open(R"({"daily": {"type": "limited", "max": 2, "restore": 500, "price": GOLD(1), "reward": GLASS(1)},
             "once": {"::": "daily", "max": 1, "once": true}})");
    // Looks the offer up at each use, so that no reference is kept across a reload.
    const auto daily = [&]() -> auto& { return Offer<IAShopLimitedOffer>("daily"); };
    Offer<IAShopOffer>("once").Buy();
    daily().Buy();
    AdvanceTime(499);
    daily().Buy();
    // The second purchase does not push the restore time back.
    EXPECT_EQ(daily().RestoreTs(), StartTimeMs + 500);
    ExpectRefused([&] { daily().Buy(); }, "You cannot buy this offer");

    AdvanceTime(1);
    // Sold out and due at exactly 500 ms, the stock refills to 2 before this purchase takes one.
    // The next restore is then 500 later.
    daily().Buy();
    EXPECT_EQ(daily().RestoreTs(), StartTimeMs + 1000);
    AdvanceTime(500);
    SaveAndReload();
    // While stock is left, it refills at a load only, and only once the restore time has passed.
    // At exactly 1000 ms the load changes nothing, at 1001 the clock alone does nothing either,
    // and the next load fills it up.
    EXPECT_EQ(daily().GetAmount(), 1);
    AdvanceTime(1);
    EXPECT_EQ(daily().GetAmount(), 1);
    SaveAndReload();
    EXPECT_EQ(daily().GetAmount(), 2);
    EXPECT_FALSE(Offer<IAShopOffer>("once").CanBuy());
}

TEST_F(Shops, ATemporaryOfferKeepsItsDeadlineAndCannotBeBought) {
    Open(R"({"sale": {"type": "temporary", "time": 500}})");
    AdvanceTime(499);
    SaveAndReload();
    auto& sale = Offer<IAShopTemporaryOffer>("sale");
    EXPECT_TRUE(sale.CanBuy());
    // Both throw although CanBuy is still true, as the deadline is all this kind of offer decides.
    EXPECT_THROW(sale.CheckPrice(), NotImplementedError);
    EXPECT_THROW(sale.Buy(), NotImplementedError);
    AdvanceTime(1);
    EXPECT_FALSE(sale.CanBuy());
}

TEST_F(Shops, AnUnknownKindOfOfferIsRefused) {
    EXPECT_FAILS_WITH(Open(R"({"x": {"type": "raffle"}})"), "Unknown GameShopOfferDescription type: raffle");
}

class Gacha : public Shops {
protected:
    void OpenGacha(const std::string& resource, int price, int maxKeys, int bonusCells = 5) {
        std::string bonusPools;
        // Cell 0 gives 1 glass, cell 1 gives 10, and so on. A total of 111 thus means that the
        // first three bonuses were given once each.
        for (int cell = 0, glass = 1; cell < bonusCells; ++cell, glass *= 10) {
            bonusPools +=
                fmt::format(R"({}"{}": {{"rewards": {{"p": {{"weight": 1, "reward": GLASS({})}}}}}})",
                            cell == 0 ? "" : ", ", cell, glass);
        }
        // The doubled braces belong to the parts that go through fmt::format, where they stand for
        // single ones. The other literals are plain JSON text.
        Open(
            R"({"gacha": {
            "type": "gacha", "map": [["common", "common", "common"], ["rare", "rare", "rare"]],
            "probability": [[1, 1.9, 2], [1, 0.5, -1]],
            "pools": {
                "common": {"rewards": {"a": {"weight": 1}, "b": {"weight": 2}, "c": {"weight": 3},
                                       "d": {"weight": 4}, "e": {"weight": 5}, "f": {"weight": 6}}},
                "rare": {"rewards": {"x": {"weight": 1}, "y": {"weight": 1}, "z": {"weight": 1}}}},
            "bonusPools": {)" +
            bonusPools + "}," +
            fmt::format(
                R"("price": {{"type": "simpleResource", "path": "simple-resources.{}", "amount": {}}}, "maxKeys": {})",
                resource, price, maxKeys) +
            "}}");
        Resource("keys").Set(100);
    }

    IAShopGachaOffer& Board() const { return Offer<IAShopGachaOffer>("gacha"); }
};

TEST_F(Gacha, ARunDrawsTheCommonCellAndThenEachChanceCell) {
    OpenGacha("gold", 1, 5);
    size_t given = 0;
    Board().Attach(Board().Categories().BuyOffer,
                   [&](const IAShopOfferHandlerArgs& args) { given = args.RewardResults.size(); });
    // Copies the row before the run, then plays the run's draws ahead and restores the seed. A
    // result above 2 counts as the third cell.
    const auto row = Board().Rewards()[0];
    IRandom& stream = Stream("shop");
    const int seed = stream.GetSeed();
    const auto cell = static_cast<size_t>(std::min(stream.Range(0, 4), 2));
    stream.NextDouble();
    const bool winsSecondChance = stream.NextDouble() <= 0.5;
    stream.SetSeed(seed);

    EXPECT_EQ(CountDraws("shop", [&] { Board().Buy(); }), 4);
    EXPECT_THAT(Board().ReceivedRewards().At("common"), ElementsAre(row[cell]));
    EXPECT_TRUE(Board().ReceivedRewards().At("rare").empty());
    // The common cell always gives a reward. Of the chance cells, 1 always wins, 0.5 depends on
    // the draw and -1 never wins, so a run gives two or three.
    EXPECT_EQ(given, winsSecondChance ? 3u : 2u);
    EXPECT_EQ(Board().GetCommonRewardsLeft(), 2);
    EXPECT_EQ(Board().KeysAmount(), 0);
    ExpectSurvivesRestart();

    Resource("gold").Set(0);
    ExpectRefused([&] { Board().Buy(); }, "You cannot buy this offer");
}

TEST_F(Gacha, APoolHandsOutEverythingBeforeItRepeats) {
    OpenGacha("gold", 1, 5);
    auto seen = Board().Rewards()[0];
    Board().Buy();
    Board().Buy();
    // The third run uses up the common row. Its 4 draws are followed by 6 more, for two new rows
    // of three cells.
    EXPECT_EQ(CountDraws("shop", [&] { Board().Buy(); }), 4 + 6);
    for (const std::string& key : Board().Rewards()[0]) seen.push_back(key);
    EXPECT_THAT(seen, UnorderedElementsAre("a", "b", "c", "d", "e", "f"));
    EXPECT_THAT(Board().Rewards()[1], UnorderedElementsAre("x", "y", "z"));

    for (int run = 0; run < 3; ++run) Board().Buy();
    // Six runs have handed out all six common rewards, so the record is cleared and the pool
    // starts over.
    EXPECT_TRUE(Board().ReceivedRewards().At("common").empty());
    EXPECT_EQ(Board().GetCommonRewardsLeft(), 3);
}

TEST_F(Gacha, KeysUnlockEachBonusOnceAndThenANewRow) {
    OpenGacha("keys", 5, 50);
    // Each run adds 5 keys and a bonus is due at every 10, a fifth of `maxKeys`, so the total
    // changes on every second run. The reload must neither lose a bonus nor give it again.
    for (const int glass : {0, 1, 1, 11, 11, 111, 111, 1111, 1111}) {
        Board().Buy();
        EXPECT_EQ(Glass(), glass);
        SaveAndReload();
    }
    // The tenth run reaches 50 keys. It gives the last bonus, resets the keys and draws a new row
    // from the five bonus pools.
    EXPECT_EQ(CountDraws("shop", [&] { Board().Buy(); }), 4 + 5);
    EXPECT_EQ(Glass(), 11111);
    EXPECT_EQ(Board().KeysAmount(), 0);
    EXPECT_FALSE(Board().IsBonusRewardReceived("0", "p"));
}

TEST_F(Gacha, ABonusRowOfFewerCellsUnlocksWhatItHas) {
    OpenGacha("keys", 10, 50, 3);
    for (const int glass : {1, 11, 111, 111, 111}) {
        Board().Buy();
        EXPECT_EQ(Glass(), glass);
    }
    EXPECT_EQ(Board().KeysAmount(), 0);
    // The row still has five places, and those without a pool stay empty.
    EXPECT_THAT(Board().BonusRewards(), ElementsAre("p", "p", "p", "", ""));
}

TEST_F(Gacha, KeysBeyondTheFifthSectorCarryOver) {
    OpenGacha("keys", 9, 7);
    // One run brings 9 keys where 7 fill all the sectors. All five bonuses are paid at once, and 9
    // - 7 = 2 keys count towards the next row.
    Board().Buy();
    EXPECT_EQ(Glass(), 11111);
    EXPECT_EQ(Board().KeysAmount(), 2);
}

} // namespace

} // namespace Saltwake::Models
