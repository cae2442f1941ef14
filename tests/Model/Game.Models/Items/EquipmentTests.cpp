/*
 * Checks how consumables, skills and worn items are used, upgraded and enchanted. The tests hand
 * out items with Give, act on them, then compare health, gold, events or the saved text. Random
 * outcomes are predicted by reading the same named stream ahead of the item, so the number and
 * order of draws matter. A reload voids model references, so items are looked up again after one.
 */
#include "tests/Model/Game.Models/Items/ItemTest.h"

#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Items/EnchantDescriptions.h"

namespace Saltwake::Models {
namespace {

using testing::ElementsAre;

using Equipment = ItemTest;
using enum EffectGroupType;

TEST_F(Equipment, ConsumablesWaitForTheirCooldownOnlyAwayFromSafety) {
    Begin();
    Hero& captain = GetHero("captain");
    captain.SetHealth(10);
    auto& salve = Give<UseItem>("salve", 3);

    EXPECT_TRUE(salve.Use(Auto, captain) && salve.Use(Auto, captain));
    LeaveSafety();
    AdvanceTime(250);
    EXPECT_FALSE(salve.Use(Auto, captain));
    // The cooldown is reported as the share that has passed since the last use: 250 of 1000 ms
    // gives 0.25.
    EXPECT_EQ(salve.GetCooldown(), 0.25f);
    EXPECT_REFUSED(salve.Use(Auto, GetHero("mage")), "hero.ReadyStatus != 2");

    AdvanceTime(750);
    EXPECT_TRUE(salve.Use(Auto, captain));
    EXPECT_EQ(captain.Health(), 40);
    EXPECT_EQ(salve.Owner(), nullptr);
    EXPECT_REFUSED(salve.Use(Auto, captain), "Amount == 0");
    SaveAndReload();
    // The cooldown outlives both the emptied stack and the reload, so a newly given salve is not
    // ready either.
    EXPECT_FALSE(Give<UseItem>("salve").IsReady());
}

TEST_F(Equipment, APartyItemReachesEveryHeroButReportsOnlyItsTarget) {
    Begin(R"({"items": {"salve": {"party": true, "stack": false}}})");
    GetHero("captain").SetHealth(10);
    GetHero("archer").SetHealth(20);
    Watch(Items(), Items().Categories().Used, "used");
    Watch(Hold(), Hold().Categories().ItemRemoved, "spent");

    const AppliedEffects applied = Give<UseItem>("salve").Use(Auto, GetHero("captain"));
    // Both heroes gain 10, but the returned list holds just the effect on the hero who was passed
    // in.
    ASSERT_EQ(applied.value().size(), 1u);
    EXPECT_EQ(applied->front()->Target(), &GetHero("captain"));
    EXPECT_EQ(GetHero("captain").Health(), 20);
    EXPECT_EQ(GetHero("archer").Health(), 30);
    EXPECT_THAT(Events, ElementsAre("used", "spent"));
    EXPECT_EQ(Items()["salve"].Count(), 0);
}

TEST_F(Equipment, AUseTakesManaAndAppliesTemporaryAffixesOnlyForAuto) {
    Begin(R"({"items": {"captainSkill": {"cost": 30, "effects": null, "grade": 0,
      "grades": {"0": {"choice": {"type": "simple", "path": "effects.mend"}}}}}})");
    Hero& captain = GetHero("captain");
    EquipItem& skill = *Slot("captain", "skill1").GetItem();
    captain.SetHealth(10);
    captain.SetMana(29);
    Watch(skill, skill.Categories().Used, "used");

    EXPECT_FALSE(skill.Use(Auto, captain));
    // At 29 of 30 mana the use for Auto is turned down, while this one for Target goes through
    // with an empty list and takes no mana. An empty result is not a refusal.
    EXPECT_EQ(skill.Use(Target, captain, nullptr, true).value().size(), 0u);
    EXPECT_FALSE(skill.IsReady());
    EXPECT_EQ(captain.Mana(), 29);

    captain.SetMana(30);
    GetHero("archer").SetHealth(0);
    EXPECT_FALSE(skill.Use(Auto, GetHero("archer")));
    EXPECT_EQ(skill.Use(Auto, captain).value().size(), 1u);
    EXPECT_EQ(captain.Health(), 20);
    EXPECT_EQ(captain.Mana(), 0);
    EXPECT_THAT(Events, ElementsAre());
}

TEST_F(Equipment, EachGradeDrawsOneAffixForGood) {
    Begin(R"({"items": {"fine": {"::": "band", "grade": 1}}})");
    const int seed = Stream("drop").GetSeed();
    const int bare = GetHero("captain").MaxHealth();
    std::vector<std::string> expected;
    // Both affixes have weight 1, so a draw is Range(0, 2), with 0 for hardy and 1 for hardier.
    // The seed is put back so that the item meets the same numbers.
    for (int draw = 0; draw < 3; ++draw)
        expected.push_back(Stream("drop").Range(0, 2) == 0 ? "effects.hardy" : "effects.hardier");
    Stream("drop").SetSeed(seed);

    EXPECT_THAT(Give<EquipItem>("band").GetGeneratedAffixes(), ElementsAre());
    Slot("captain", "ring").Equip(Give<EquipItem>("fine"));
    // An item that starts at grade 1 draws for grades 0 and 1 at once, while the band without a
    // grade draws nothing.
    EXPECT_EQ(Stream("drop").GetSeed(), seed + 2);

    Gold().Set(59);
    // With 59 gold against a price of 60, Upgrade returns without failing, so the saved text has
    // to show that nothing changed.
    const std::string poor = SavedText();
    Slot("captain", "ring").GetItem()->Upgrade();
    EXPECT_EQ(SavedText(), poor);

    Gold().Set(60);
    Slot("captain", "ring").GetItem()->Upgrade();
    ExpectSameAfterReload();
    EquipItem& fine = *Slot("captain", "ring").GetItem();
    std::vector<std::string> drawn;
    for (const EquipItemGrade* affix : fine.GetGeneratedAffixes()) drawn.push_back(affix->EffectPath());
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(Stream("drop").GetSeed(), seed + 3);
    EXPECT_EQ(Gold().GetAmount(), 0);
    // Stout gives 20 and each affix 5, as hardier inherits the amount of hardy, so the sum holds
    // whatever was drawn.
    EXPECT_EQ(GetHero("captain").MaxHealth(), bare + 20 + 3 * 5);
    EXPECT_REFUSED(fine.Upgrade(), "Grade not found");

    Slot("captain", "ring").UnEquip();
    EXPECT_EQ(Running("stout") + Running("hardy") + Running("hardier"), 0);
}

TEST_F(Equipment, AnEffectThatEndedEarlyIsNotSavedAsALink) {
    Begin();
    Slot("captain", "ring").Equip(Give<EquipItem>("band"));
    // Ends the effect while the band is still worn. Saving, loading and taking the band off must
    // all cope with its absence.
    ModelAt<IModel>("effects.stout").GetChild("1").Destroy();
    ExpectSameAfterReload();
    EXPECT_NO_THROW(Slot("captain", "ring").UnEquip());
}

TEST_F(Equipment, EnchantingIsPaidForWhetherItSucceedsOrNot) {
    Begin(R"({
      "funcs": {"EnchantItemPriceMult": {"startY": 0.5, "points": [[0, 0], [20, 0]]},
                "EnchantGoldPriceMult": {"startY": 1, "points": [[0, 0], [20, 20]]}},
      "enchant-prices": {"-1": {"Ring": {"itemsPrice": [["items.plank", 3], ["items.nail", 1]],
                                         "resourcesPrice": [["simple-resources.gold", 10]]}}},
      "enchant-probabilities": [{"probability": 1}, {"probability": 1}, {"probability": 0, "rollback": 5}]})");
    const auto band = [&]() -> EquipItem& { return CastTo<EquipItem>(Items()["band"]["1"]); };
    Give("band");
    const int seed = Stream("enchant").GetSeed();
    EXPECT_REFUSED(band().Enchant(), "Enchant: Items price exceeded");

    // The nail's line comes to nothing, and none is held.
    Give("plank", 4);
    // Gold costs 10 times one more than the current level: 10, 20, then 30. Three planks at a
    // factor of 0.5 come to 1 per attempt, so 3 of the 4 go. The last attempt has probability 0
    // and rolls level 2 back by 5, which stops at 0.
    for (const auto& [level, gold] : {std::pair(1, 90), {2, 70}, {0, 40}}) {
        band().Enchant();
        ExpectSameAfterReload();
        EXPECT_EQ(band().Enchantment(), level);
        EXPECT_EQ(Gold().GetAmount(), gold);
    }
    EXPECT_EQ(Held("plank"), 1);
    // An attempt takes one draw even at probability 1 or 0, and the refused attempt took none.
    EXPECT_EQ(Stream("enchant").GetSeed(), seed + 3);

    Gold().Set(9);
    EXPECT_REFUSED(band().Enchant(), "Enchant: Resources price exceeded");
}

TEST_F(Equipment, EnchantingFollowsItsStreamUpToTheHighestLevel) {
    Begin();
    auto& band = Give<EquipItem>("band");
    Watch(Items(), Items().Categories().EnchantmentChanged, "changed");

    for (size_t attempt = 1; band.Enchantment() < EquipItem::MaxEnchantment; ++attempt) {
        ASSERT_LT(attempt, 1000u) << "The shipped odds put the highest level out of reach";
        const EnchantLevelDescription& odds = band.GetEnchantLevelDescription();
        // Passing false peeks at the next number without using it up, so Enchant decides by the
        // same one.
        const bool lucky = Stream("enchant").NextDouble(false) < odds.Probability;
        const int expected = lucky ? band.Enchantment() + 1 : std::max(0, band.Enchantment() - odds.Rollback);
        band.Enchant(true);
        ASSERT_EQ(band.Enchantment(), expected);
        ASSERT_EQ(Events.size(), attempt);
    }
    EXPECT_EQ(Gold().GetAmount(), 100);
    EXPECT_REFUSED(band.Enchant(true), "Enchantment exceeded");
}

} // namespace
} // namespace Saltwake::Models
