/*
 * Plays one encounter through a save and a load, checking exact health and stamina after the
 * blows. Chance is replaced by a fixed roll, so every number can be worked out from the data. The
 * steps build on one another: changing a blow or a wait shifts the values expected after it.
 */
#include "Base/UnsavedRandom.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "tests/Model/Game.Models/Heroes/ArenaTest.h"

namespace Saltwake::Models {
namespace {

class Fight : public ArenaTest {
protected:
    Fight() {
        // The roll is read at the moment of the draw, so setting `_roll` affects the blows that
        // follow.
        UnsavedRandom::Replace([this] { return _roll; });
    }
    // The replacement captures this fixture, so it must be gone before the fixture is.
    ~Fight() override { UnsavedRandom::Seed(1); }

    Enemy& Urchin() const { return ModelAt<EnemyInstanceCollection>("enemies.urchin")["1"]; }
    Enemy& Viper() const { return ModelAt<EnemyInstanceCollection>("enemies.viper")["1"]; }

    static void Strike(ICharacter& attacker, ICharacter& target) {
        EquipmentUtil::FindWeapon(attacker)->Use(EffectGroupType::Auto, target, nullptr, false);
    }

    /// Enemies that no place ticks need it done for them.
    void Wait(int milliseconds) {
        Pass(milliseconds);
        // Time has to move first, since the enemies tick to the current moment.
        Urchin().Tick(Context().UtcNow());
        Viper().Tick(Context().UtcNow());
    }

    // Too high for a critical hit: the knight's rating of 50 gives a chance of 0.5, which 0.25
    // meets and 0.99 does not.
    double _roll = 0.99;
};

TEST_F(Fight, GoesOnFromTheSameStateAfterALoad) {
    Start(R"({
      "heroes": {"knight": {"criticalChance": 50, "slots": {
        "weapon": {"default": "items.tFang"}, "grit": {"slotType": "Passive", "default": "items.tGrit"}}}},
      "enemies": {
        "urchin": {"::": "dummy", "meleeResist": 20, "slots": {"spikes": {"slotType": "Passive", "default": "items.tSpikes"}}},
        "viper": {"::": "dummy", "health": 45, "meleeAttack": 40, "slots": {"default": {"default": "items.tFang"}}}}})");
    Party().Current().GetSlot(0).EquipItem(Give("tFeather", 2));
    GoAshore();
    Spawn("urchin");
    Spawn("viper");

    // A resist of 20 halves a hit of 20, and half of what lands comes back.
    Party().ChangeStamina(-70, true);
    Strike(Knight(), Urchin());
    EXPECT_EQ(Urchin().Health(), 90);
    EXPECT_EQ(Knight().Health(), 95);

    _roll = 0.25;
    Strike(Knight(), Urchin());
    _roll = 0.99;
    Party().RestoreMana(4);
    EXPECT_EQ(Urchin().Health(), 70) << "a critical hit counts twice";
    EXPECT_EQ(Knight().Health(), 85);

    Strike(Viper(), Knight());
    EXPECT_EQ(Knight().Health(), 35);
    // 140 - 70 + 5: the viper's hit counts, the damage returned by the spikes does not.
    EXPECT_EQ(Party().Stamina(), 75) << "grit turns a hit into stamina";
    Strike(Viper(), Scout());
    Strike(Viper(), Scout());
    EXPECT_TRUE(Scout().IsDead());

    Wait(1500);
    // One poison tick of 3 at 1000, though two blows carried venom. The remaining 500 belong to
    // the next interval, which the save must keep.
    EXPECT_EQ(Urchin().Health(), 67);
    EXPECT_EQ(Knight().Health(), 32);
    EXPECT_EQ(Party().Stamina(), 130);

    const Json before = Json::Parse(SavedText());
    SaveAndReload();
    EXPECT_EQ(Party().Stamina(), 140) << "stamina is not saved";
    for (const std::string_view key : {"enemies", "items", "hero-parties", "random"}) {
        EXPECT_EQ(Json::Parse(SavedText())[key], before[key]) << key;
    }

    // The urchin's poison picks up in mid-interval, and runs out after its fourth tick. The knight's is gone:
    // resuming an encounter clears the heroes' temporary effects.
    Wait(500);
    EXPECT_EQ(Urchin().Health(), 64);
    Wait(9000);
    EXPECT_EQ(Urchin().Health(), 58);
    EXPECT_EQ(Knight().Health(), 32);

    EquipmentUtil::FindMagic(Knight())->Use(EffectGroupType::Auto, Knight(), nullptr, false);
    EXPECT_EQ(Knight().Health(), 57);
    EXPECT_EQ(Knight().Mana(), 0);
    Party().Current().GetSlotItem(0)->Use(EffectGroupType::Auto, Knight(), nullptr);
    // Used on the knight, the feather raises the fallen scout.
    EXPECT_EQ(Scout().Health(), 30);
    EXPECT_EQ(Party().Current().GetSlotItem(0)->GetAmount(), 1);

    for (int hit = 0; hit < 3; ++hit) Strike(Scout(), Viper());
    EXPECT_TRUE(Viper().IsDead());
    // Six hits of 10 cover the urchin's 58; the spikes return at most 30 of the knight's 57.
    for (int hit = 0; hit < 6; ++hit) Strike(Knight(), Urchin());
    EXPECT_TRUE(Urchin().IsDead());
    EXPECT_TRUE(Party().CheckIsAnybodyAlive());
}

} // namespace
} // namespace Saltwake::Models
