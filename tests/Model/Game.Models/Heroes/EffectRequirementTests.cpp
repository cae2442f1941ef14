/*
 * Puts effect requirements to the test in three ways: directly, with hand-made owner, target and
 * hit data; through a surface that applies effects; and by chance, against a foretold random
 * number. SetUp gives the tests one shared world, and Make turns a JSON node into a requirement
 * through the game's own factory. Swing and Shot build the two kinds of hit data. The chance test
 * relies on two random streams with equal seeds that must be advanced in step.
 */
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Effects/EffectRequirements.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"
#include "Model/Game.Models/Projectiles/ProjectileExtraData.h"
#include "Model/Game.Models/Projectiles/SurfaceDescription.h"
#include "Model/Game.Models/Projectiles/SurfaceUtils.h"
#include "tests/Model/Game.Models/Heroes/ArenaTest.h"

namespace Saltwake::Models {
namespace {

class EffectRequirements : public ArenaTest {
protected:
    void SetUp() override {
        // "tEager" inherits from "tKeen" but swaps the requirement's type, so the puddle carries
        // one effect that asks for distance and one that asks for a swing. The state gives
        // "effectReq" and "enchant" the same seed, which lets NextDraw read from the second what
        // the first is about to yield; changing one seed alone breaks the chance test.
        Start(R"({
          "enemies": {"ogre": {"::": "dummy", "subType": "boss"}},
          "effects": {
            "tCalm": {"type": "NoDamage", "calc": "NoDamage", "permanent": true, "noHitDuration": 1000},
            "tKeen": {"type": "AddDamage", "calc": "AddDamage", "damageType": "Melee", "duration": 5000,
                      "amount": 5, "castRequirement": {"type": "eRange", "distance": 3}},
            "tEager": {"::": "tKeen", "castRequirement": {"type": "eMultHit", "mult": 1}},
            "tPoisonLuck": {"type": "IncreaseApplyStatus", "calc": "IncreaseApplyStatus", "status": "Poison",
                            "permanent": true, "amount": 0.15}},
          "surfaces": {"tPuddle": {"variants": [{"effects": ["effects.tKeen", "effects.tEager"]}]}}})",
              R"({"random": {"effectReq": {"seed": 77}, "enchant": {"seed": 77}}})");
    }

    Ref<IRequirement> Make(std::string_view node) const {
        return RequirementFactory::Create(ParseNode(node), Context());
    }

    /// Hit data of a swing that struck `struck` characters, or of a shot that flew `distance`.
    static Ref<EffectExtraData> Swing(int struck) {
        // The data is stored under the hash of its own type, and that key tells a swing from a
        // shot. A requirement looking for the other type finds nothing, even though the object is
        // not empty.
        auto data = New<EffectExtraData>();
        data->SetExtraValue(TargetDamageEffectExtraData::Hash, New<TargetDamageEffectExtraData>(0.f, struck));
        return data;
    }
    Ref<EffectExtraData> Shot(float distance) const {
        auto data = New<EffectExtraData>();
        data->SetExtraValue(
            ProjectileExtraData::Hash,
            New<ProjectileExtraData>(distance, Description<ProjectileDescription>("projectiles.tDart")));
        return data;
    }

    template <class T>
    T& Description(std::string_view path) const {
        return *PathUtil::GetDescription<T>(Context(), path);
    }

    /// The next draw of "effectReq", foretold by a stream of the same seed.
    double NextDraw() const { return ModelAt<IRandom>("random.enchant").NextDouble(); }
};

TEST_F(EffectRequirements, TestTheCircumstancesOfOneApplication) {
    Enemy& dummy = Spawn("dummy");
    Enemy& ogre = Spawn("ogre");
    // Sets up the boundaries used below: the knight at 30 of 100 meets 0.3 but not 0.29, and the
    // dummy, harmed by 1, is at 99 while the ogre keeps its 100.
    Knight().SetHealth(30);
    dummy.DoHarm({.amount = 1});
    // The scout alone carries the spikes, so swapping owner and target flips the outcome of
    // "eHasEffect". The calm starts its watch on the knight now, so "eNoDamage" still fails in the
    // table.
    Child<EffectCollection>(BlEntityId::Effects).Create("tSpikes", &Scout(), &Scout()).Apply();
    Child<EffectCollection>(BlEntityId::Effects).Create("tCalm", &Knight(), &Knight()).Apply();

    struct Case {
        const char* requirement;
        ICharacter* owner;
        ICharacter* target;
        Ref<EffectExtraData> extraData;
        bool passes;
    };
    // An empty set of hit data, not a null one, stands for an effect that came from no hit. The
    // cases share it.
    const Ref<EffectExtraData> none = New<EffectExtraData>();
    // Without "op" the range must be at least the distance: 5 passes and 4.9 does not. The "<"
    // cases show that a missing distance is not taken for 0, which would pass. Subtypes match
    // whatever their letter case, and "none" matches an enemy without one.
    const std::vector<Case> cases = {
        // A fraction of the owner's maximum, and a number of the target's points whatever its maximum.
        {R"({"type": "eOwnerHealth", "op": "<=", "health": 0.3})", &Knight(), &dummy, none, true},
        {R"({"type": "eOwnerHealth", "op": "<=", "health": 0.29})", &Knight(), &dummy, none, false},
        {R"({"type": "eHealth", "op": "<", "health": 100})", &Knight(), &dummy, none, true},
        {R"({"type": "eHealth", "op": "<", "health": 100})", &Knight(), &ogre, none, false},
        {R"({"type": "eHealth", "op": "=", "health": 99})", &Knight(), &dummy, none, true},
        // The hit data of the other kind of hit, or of none, is no hit that qualifies.
        {R"({"type": "eRange", "distance": 5})", &Scout(), &dummy, Shot(5), true},
        {R"({"type": "eRange", "distance": 5})", &Scout(), &dummy, Shot(4.9f), false},
        {R"({"type": "eRange", "op": "<", "distance": 5})", &Scout(), &dummy, Swing(3), false},
        {R"({"type": "eRange", "op": "<", "distance": 5})", &Scout(), &dummy, none, false},
        {R"({"type": "eMultHit", "mult": 2})", &Knight(), &dummy, Swing(2), true},
        {R"({"type": "eMultHit", "mult": 2})", &Knight(), &dummy, Swing(1), false},
        {R"({"type": "eMultHit"})", &Knight(), &dummy, Shot(1), false},
        {R"({"type": "eMultHit"})", &Knight(), &dummy, none, false},
        {R"({"type": "eType", "subType": "BOSS"})", &Knight(), &ogre, none, true},
        {R"({"type": "eType", "subType": "boss"})", &Knight(), &dummy, none, false},
        {R"({"type": "eType", "subType": "none"})", &Knight(), &dummy, none, true},
        // The owner's effects, unless "target" says otherwise.
        {R"({"type": "eHasEffect", "effect": "effects.tSpikes"})", &Scout(), &Knight(), none, true},
        {R"({"type": "eHasEffect", "effect": "effects.tSpikes"})", &Knight(), &Scout(), none, false},
        {R"({"type": "eHasEffect", "effect": "effects.tSpikes", "target": true})", &Knight(), &Scout(), none,
         true},
        {R"({"type": "eNoDamage"})", &Knight(), &dummy, none, false},
    };
    for (const Case& test : cases) {
        // Names the requirement in a failure, since the cases share one assertion.
        SCOPED_TRACE(test.requirement);
        const EffectHandlerArgs args = {test.owner, test.target, test.extraData};
        EXPECT_EQ(Make(test.requirement)->Check(args), test.passes);
    }

    // The knight has gone unharmed long enough once the watch has ticked past its time.
    Pass(1000);
    const EffectHandlerArgs calm = {&Knight(), &dummy, none};
    EXPECT_TRUE(Make(R"({"type": "eNoDamage"})")->Check(calm));

    EXPECT_FAILS_WITH(Make(R"({"type": "eMultHit"})")->Check(), "eMultHit needs the arguments of an effect");
    // A subtype that does not exist and a status chance without its status are refused while the
    // requirement is being created, before any Check.
    EXPECT_THROW(Make(R"({"type": "eType", "subType": "giant"})"), ArgumentError);
    EXPECT_THROW(Make(R"({"type": "eStatusProbability"})"), ArgumentError);
    EXPECT_FAILS_WITH(Make(R"({"type": "eHealth", "op": "=>"})")->Check(calm),
                      "Operator is wrong for Saltwake::Models::TargetHealthRequirement");
}

TEST_F(EffectRequirements, OfDistanceOrSwingDoNotHoldForASurface) {
    const auto& puddle = Description<SurfaceDescription>("surfaces.tPuddle");
    // No hit data is passed, so both requirements fail and neither effect stays in its collection.
    SurfaceUtils::ApplyEffects(Context(), puddle.Variants[0], Scout(), Knight());
    EXPECT_EQ(ModelAt<EffectInstanceCollection>("effects.tKeen").Count(), 0);
    EXPECT_EQ(ModelAt<EffectInstanceCollection>("effects.tEager").Count(), 0);

    // The same effects take hold by a long enough shot and by a swing.
    SurfaceUtils::ApplyEffects(Context(), puddle.Variants[0], Scout(), Knight(), Shot(3));
    // A shot of exactly 3 meets the distance of "tKeen". It carries no swing, so "tEager" is still
    // absent and the single instance counted at the end is the one applied by hand.
    EXPECT_EQ(ModelAt<EffectInstanceCollection>("effects.tKeen").Count(), 1);
    Effect& eager = Child<EffectCollection>(BlEntityId::Effects).Create("tEager", &Knight(), &Knight());
    // Has to precede Apply, which tests the requirement against this data.
    eager.SetExtraData(Swing(1));
    eager.Apply();
    EXPECT_EQ(ModelAt<EffectInstanceCollection>("effects.tEager").Count(), 1);
}

TEST_F(EffectRequirements, OfChanceDrawFromTheSavedStream) {
    // The probability goes through text, and "{}" prints a double so that it reads back unchanged,
    // which keeps the margins of 0.001 exact enough. Doubled braces stand for the JSON's own.
    const auto chance = [&](double probability) {
        return Make(fmt::format(R"({{"type": "eProbability", "probability": {}}})", probability));
    };
    const auto statusChance = [&](double probability) {
        return Make(fmt::format(R"({{"type": "eStatusProbability", "status": "poison", "probability": {}}})",
                                probability));
    };

    // A Check uses up one number of "effectReq", so each needs one NextDraw to keep the twin
    // level. The clamp to 0 avoids a negative probability when the draw is tiny, and 0 still
    // fails.
    double draw = NextDraw();
    EXPECT_FALSE(chance(std::max(0.0, draw - 0.001))->Check());
    draw = NextDraw();
    EXPECT_TRUE(chance(draw + 0.001)->Check());
    EXPECT_FALSE(chance(0)->Check());
    EXPECT_TRUE(chance(1)->Check());
    // Catches up with the two checks above: even the certain outcomes, 0 and 1, take a number from
    // the stream.
    NextDraw();
    NextDraw();

    // The bonus is the controlled hero's, whoever applies the effect.
    Child<EffectCollection>(BlEntityId::Effects).Create("tPoisonLuck", &Knight(), &Knight()).Apply();
    draw = NextDraw();
    // Stops the test before a negative probability could be built. With the bonus of 0.15, a draw
    // of 0.5 is tested against 0.351 + 0.15 = 0.501, which passes, and in the next pair against
    // 0.349 + 0.15 = 0.499, which fails.
    ASSERT_GT(draw, 0.149);
    EXPECT_TRUE(statusChance(draw - 0.149)->Check());
    draw = NextDraw();
    ASSERT_GT(draw, 0.151);
    EXPECT_FALSE(statusChance(draw - 0.151)->Check());

    // Gives control to the scout. The knight's 0.15 would have lifted the chance above the draw,
    // so a failure shows that his bonus no longer counts.
    Party().SelectVSlot(1, false);
    draw = NextDraw();
    EXPECT_FALSE(statusChance(std::max(0.0, draw - 0.001))->Check()) << "the scout has no bonus";

    // The stream's seed travels with the save.
    SaveAndReload();
    // Both streams have given seven numbers by now, so the twin must still foretell the eighth
    // after the load.
    draw = NextDraw();
    EXPECT_TRUE(chance(draw + 0.001)->Check());
}

} // namespace
} // namespace Saltwake::Models
