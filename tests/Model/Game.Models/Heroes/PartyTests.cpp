/*
 * Covers the party as a whole: who is selected, the stamina its members share, how mana is handed
 * out, and effects that pass from one member to the others. The party starts with the knight in
 * slot 0, nobody in slot 1 and the scout in slot 2, and the page and the squire stay outside, so
 * many checks depend on slot numbers with a gap. Party() is the current party's controller, while
 * Party().Current() is the set of slots being edited. Changes go through both, and the tests check
 * that they stay in step, also after a reload.
 */
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Projectiles/SurfaceDescription.h"
#include "Model/Game.Models/Projectiles/SurfaceUtils.h"
#include "tests/Model/Game.Models/Heroes/ArenaTest.h"

namespace Saltwake::Models {
namespace {

using testing::ElementsAre;

class Parties : public ArenaTest {
protected:
    /// The page's banner gives every hero of the page's party 20 health more.
    void StartWithBanner() {
        Start(
            R"({"heroes": {"page": {"slots": {"banner": {"slotType": "Passive", "default": "items.tBanner"}}}}})");
    }

    // Lists knight, scout and page in this order, whether or not they are in the party, so the
    // page's own value can be read while she stands outside.
    std::vector<int> MaxHealths() {
        return {Knight().MaxHealth(), Scout().MaxHealth(), GetHero("page").MaxHealth()};
    }
};

TEST_F(Parties, SelectOnlyLivingHeroesByTheirVisibleNumber) {
    Start("{}", R"({"current-party": {"idx": 1}})");
    Record(Party(), Party().Categories().Selected, "selected");
    // The save selects slot 1, which is empty, so the selection falls back to the knight.
    EXPECT_EQ(Party().CurrentHero(), &Knight());
    // Visible numbers skip empty slots: the scout sits in slot 2 but is the second hero shown,
    // hence 1.
    EXPECT_EQ(Party().GetHeroVIdx(Scout()), 1);
    EXPECT_FAILS_WITH(Party().GetHeroVIdx(GetHero("page")), "HeroParty::GetPartyVIdx");

    Party().SelectVSlot(1, true);
    // Of the five selections just the first is announced: this one repeats it, visible number 2
    // does not exist, and the knight at 0 is dead by then. SelectServer throws for the dead hero
    // where SelectVSlot ignores him.
    Party().SelectVSlot(1, true);
    Party().SelectVSlot(2, true);
    Knight().SetHealth(0);
    Party().SelectVSlot(0, true);
    EXPECT_FAILS_WITH(Party().SelectServer(0), "SelectHeroServer");
    EXPECT_THAT(TakeEvents(), ElementsAre("selected"));

    SaveAndReload();
    EXPECT_EQ(Party().CurrentSlotIdx(), 2);
    EXPECT_TRUE(Party().CheckIsAnybodyAlive());
}

TEST_F(Parties, WithAnEmptySlotSelectedPayInFullAndGainNoMana) {
    Start();
    Knight().SetHealth(0);
    Party().Select(2, false);
    Party().Current().Set(1, Scout());
    // The scout now stands in slot 1 while the emptied slot 2 remains selected, and the knight is
    // dead, so there is no current hero whose rating could lower a cost or who could receive mana.
    Party().Current().Unset(2);
    ASSERT_FALSE(Party().CurrentHero());
    Party().ChangeStamina(-10, true);
    Party().RestoreMana(3);
    EXPECT_EQ(Party().Stamina(), 130);
    EXPECT_EQ(Scout().Mana(), 0);
}

TEST_F(Parties, SpendStaminaByTheirRatingAndRegainItAfterAPause) {
    Start(R"({"surfaces": {"tSpring": {"variants": [{"effects": ["effects.tThrift"]}]}}})");
    const auto spring = PathUtil::GetDescription<SurfaceDescription>(Context(), "surfaces.tSpring");
    SurfaceUtils::ApplyEffects(Context(), spring->Variants[0], Scout(), Knight());

    Party().ChangeStamina(-40, true);
    // The effect lowers the cost by a quarter: 40 becomes 30, and 140 - 30 = 110.
    EXPECT_EQ(Scout().Stamina(), 110);
    Pass(500);
    EXPECT_EQ(Party().Stamina(), 110);
    Pass(500);
    // After a full second without spending, 15 points come back. The first half second alone
    // brings none.
    EXPECT_EQ(Party().Stamina(), 125) << "the time before the last tick is never paid";
    Party().ChangeStamina(-1000, false);
    EXPECT_EQ(Party().Stamina(), 0);
    Party().SetMaxStamina();
    EXPECT_EQ(Party().Stamina(), 140);
    // Filling up the party's stamina does not reach the value the scout holds, which is still 0
    // from the spending before.
    EXPECT_EQ(Scout().Stamina(), 0);
}

TEST_F(Parties, GiveTheOthersAThirdOfTheManaForHits) {
    Start();
    // The current hero, the knight, gets 9, and the scout gets a third of that, 3.
    Party().RestoreMana(2, 1.5f);
    EXPECT_EQ(Knight().Mana(), 9);
    EXPECT_EQ(Scout().Mana(), 3);
}

TEST_F(Parties, RateManaByHitWithTheMultiplierScalingOnlyWhatEffectsAdd) {
    Start(R"({"effects": {
                "tSpark": {"type": "AddManaByHit", "calc": "AddManaByHit", "permanent": true, "amount": 4},
                "tFocus": {"type": "ManaByHitMult", "calc": "ManaByHitMult", "permanent": true, "amount": 0.5}},
              "items": {"tSpark": {"::": "tBanner", "effects": {"Auto": ["effects.tSpark", "effects.tFocus"]}},
                        "tFocus": {"::": "tBanner", "effects": {"Auto": ["effects.tFocus"]}}},
              "heroes": {"knight": {"manaByHit": 2, "slots": {"charm": {"slotType": "Passive", "default": "items.tSpark"}}},
                         "page": {"manaByHit": 2, "slots": {"charm": {"slotType": "Passive", "default": "items.tFocus"}}}}})");
    // The multiplier applies to the added 4 alone: 2 + 4 + 0.5 * 4 = 8. Scaling the whole sum
    // would give 9, and the page would get 3 instead of 2.
    EXPECT_EQ(Party().GetManaByHitRating(Knight()), 8) << "4 points, 2 of the hero's own, and half of the 4";
    EXPECT_EQ(Party().GetManaByHitRating(GetHero("page")), 2) << "the hero's own rating is never raised";
}

TEST_F(Parties, ShareEffectsWhileTheirBearerIsAmongThemAndAlive) {
    StartWithBanner();
    EXPECT_THAT(MaxHealths(), ElementsAre(100, 100, 120));
    Party().Current().Set(1, GetHero("page"));
    EXPECT_THAT(MaxHealths(), ElementsAre(120, 120, 120));
    SaveAndReload();
    EXPECT_THAT(MaxHealths(), ElementsAre(120, 120, 120)) << "a load must not copy them again";

    // A dead member loses what others share with it, but the rest keep it. When the bearer dies,
    // the bonus ends for everyone, herself included, and one point of health brings it back.
    Scout().SetHealth(0);
    EXPECT_THAT(MaxHealths(), ElementsAre(120, 100, 120));
    Scout().SetHealth(1);
    EXPECT_THAT(MaxHealths(), ElementsAre(120, 120, 120));
    GetHero("page").SetHealth(0);
    EXPECT_THAT(MaxHealths(), ElementsAre(100, 100, 100));
    GetHero("page").SetHealth(1);
    EXPECT_THAT(MaxHealths(), ElementsAre(120, 120, 120));

    Party().Current().Unset(2);
    EXPECT_THAT(MaxHealths(), ElementsAre(120, 100, 120));
    // The scout takes the page's place, so her effect leaves with her and she alone keeps the 20.
    Party().Current().Set(1, Scout());
    EXPECT_THAT(MaxHealths(), ElementsAre(100, 100, 120));
}

TEST_F(Parties, TakeTheirSharedEffectsAlongWhenSwitched) {
    StartWithBanner();
    HeroParty& other = ModelAt<HeroParty>("hero-parties.1");
    EXPECT_FAILS_WITH(Party().SetCurrent(other), "Hero party is empty");
    Party().Current().Set(1, GetHero("page"));
    other.Set(1, GetHero("page"));
    other.Set(2, Scout());

    Record(Party(), Party().Categories().PartyWasUnset, "unset");
    Record(Party(), Party().Categories().PartyWasSet, "set");
    Record(Party(), Party().Categories().Updated, "updated");
    Party().SetCurrent(other);
    EXPECT_THAT(TakeEvents(), ElementsAre("unset", "set", "updated"));
    // The knight is not in the new party and loses the bonus, and the scout gains it there.
    // Effects must be taken back from the old party before the new one gets them.
    EXPECT_THAT(MaxHealths(), ElementsAre(100, 120, 120));
    EXPECT_EQ(Party().CurrentHero(), &GetHero("page"));
}

TEST_F(Parties, AreChangedOnlyInSafetyAndNeverEmptied) {
    // The fourth entry has no slot: with the knight gone, the scout counts as the last member
    // although the save also names the page.
    Start("{}", R"({"hero-parties": {"0": {"set": ["heroes.knight", "", "heroes.scout", "heroes.page"]}}})");
    HeroParty& party = Party().Current();
    EXPECT_FAILS_WITH(party.Set(1, GetHero("squire")), "Hero unavailable");
    party.Unset(0);
    EXPECT_EQ(Party().CurrentHero(), &Scout());
    EXPECT_FAILS_WITH(party.Unset(2), "Last party member");
    // Replacing the last member is allowed, since the party is not empty at any point.
    party.Set(2, Knight());
    EXPECT_THAT(party.GetAll(), ElementsAre(&Knight()));

    GoAshore();
    EXPECT_FAILS_WITH(party.Set(0, Scout()), "HeroParty::SetPartyMember/Not on ship");
    EXPECT_FAILS_WITH(party.Unset(1), "HeroParty::UnsetPartyMember/Not on ship");
}

TEST_F(Parties, KeepNamingAConsumableThatIsUsedUp) {
    Start();
    UseItem& feather = Give("tFeather", 1);
    Party().Current().GetSlot(0).EquipItem(feather);
    Party().Current().GetSlot(2).EquipItem(feather);
    EXPECT_FALSE(Party().Current().IsSlotEmpty(0));
    EXPECT_FALSE(Party().Current().GetSlotItem(2)) << "that slot is locked";

    Scout().SetHealth(0);
    feather.Use(EffectGroupType::Auto, Knight(), nullptr);
    const Json saved = Json::Parse(SavedText())["hero-parties"]["0"];
    // The slot still names the feather after the last one is used. IsSlotEmpty therefore answers
    // true after the reload while GetSlotItem still finds the item, so the two are not opposites.
    EXPECT_EQ(saved["slots"].ToText(), R"({"0":{"p":"items.tFeather","k":"1"}})");
    EXPECT_EQ(saved["set"].ToText(), R"(["heroes.knight","","heroes.scout"])");
    SaveAndReload();
    EXPECT_TRUE(Party().Current().IsSlotEmpty(0));
    EXPECT_EQ(Deref(Party().Current().GetSlotItem(0)).Description().Key(), "tFeather");
}

} // namespace
} // namespace Saltwake::Models
