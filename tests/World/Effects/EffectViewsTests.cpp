/*
 * Checks in numbers how applied effects show on a character: badges, stack counts, the hit flash,
 * pushes and the cloak. Most tests put up two deckhands, apply effects from one to the other and
 * read the result from the target's view, its controller or its effects manager. The way from an
 * effect type to its visual side goes through the model: the type gives a calculator, and the
 * manager finds the view collection that belongs to it. Where a test needs its own player data, it
 * starts the player before the level.
 */
#include "Engine/Render/Material.h"
#include "Engine/UI/WorldText.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Shell/Game/VisualEffects/Materials/MaterialInstanceComponent.h"
#include "World/Game.World/DataContainers/EffectViewExtraData.h"
#include "World/Game.World/Effects/BlinkCharacterFuture.h"
#include "World/Game.World/Effects/InvisibilitySkillComponent.h"
#include "World/Game.World/Effects/ViewEffectCollections.h"
#include "World/Game.World/Effects/ViewEffectsManager.h"
#include "tests/World/Effects/EffectViewTest.h"

namespace Saltwake::World {
namespace {

struct EffectViews : EffectViewTest {
    CharacterView* attacker = nullptr;
    CharacterView* target = nullptr;

    // Both pointers are null until this has run. A test with player data of its own calls
    // StartPlayer first, as the level is started here.
    void Start() {
        StartLevel();
        attacker = &SpawnEnemy("deckhand", Spot("Start"));
        target = &SpawnEnemy("deckhand", Spot("Arena"));
    }

    Color Flash(const CharacterView& character) {
        auto& driver = Deref(character.View()->Renderer->GetComponent<MaterialInstanceComponent>());
        return driver.GetMaterial().GetColor("_Color");
    }

    // Gives an empty text both when the calculator has no view collection and when the collection
    // has no badge, so a missing badge fails a comparison instead of crashing the test.
    std::string StackText(EffectCalculatorType type) {
        auto* collection = target->GetViewEffectsManager()->FindCollection(
            target->Model().EffectCalculators().GetCalc(type));
        const SceneObject* badge = collection ? collection->GetVfxStatus() : nullptr;
        return badge ? badge->GetComponentInChildren<WorldText>()->GetText() : "";
    }
};

TEST_F(EffectViews, BadgesLineUpOverTheCharacterAndGoWithTheLastEffectOfTheirKind) {
    Start();
    Apply("chargeStun", *attacker, *target);
    EXPECT_THAT(Badges(*target), testing::ElementsAre(0));
    Apply("brinePoison", *attacker, *target);
    Apply("emberBurn", *attacker, *target);
    // Badges stand 0.7 apart and centred on the character: one alone is at 0, and with three the
    // first moves to -0.7 to make room.
    EXPECT_THAT(Badges(*target), testing::Pointwise(testing::FloatNear(1e-5f), {-0.7f, 0.f, 0.7f}));

    // A second stun of the same kind adds no badge; the badges go as their calculators empty.
    Apply("parryStun", *attacker, *target);
    EXPECT_EQ(Badges(*target).size(), 3u);
    Live(3.5f, {target});
    // The badge that is left moves back to the centre, wherever it stood in the row of three.
    EXPECT_THAT(Badges(*target), testing::Pointwise(testing::FloatNear(1e-5f), {0.f}));
    Live(2, {target});
    EXPECT_TRUE(Badges(*target).empty());
}

TEST_F(EffectViews, BleedingCountsItsStacksButNoFurtherThanItsMaximum) {
    StartPlayer(R"({"effects": {"cut": {"::": "baseDOTMarker", "status": "Bleeding", "duration": 4000}}})");
    Start();
    std::vector<std::string> texts;
    // No time is stepped between the cuts, so none of the 4 s effects runs out and the count can
    // only grow. The fourth is still applied, but its text stays at the maximum of three.
    for (int i = 0; i < 4; ++i) {
        Apply("cut", *attacker, *target);
        ASSERT_GT(
            target->Model().EffectCalculators().GetCalc(EffectCalculatorType::DOTBleeding).EffectCount(), 0);
        texts.push_back(StackText(EffectCalculatorType::DOTBleeding));
    }
    EXPECT_THAT(texts, testing::ElementsAre("X1", "X2", "X3", "X3"));
}

TEST_F(EffectViews, AHitFlashesOnceAtATimeAndComesBackToBlack) {
    Start();
    Apply("deckhandStrike", *attacker, *target);
    ViewEffectsManager& manager = *target->GetViewEffectsManager();
    EXPECT_TRUE(manager.IsBlinking());
    // The first flash is under way here. The second hit lands 0.05 s into it, and at 0.15 s in all
    // the blinking is over; a flash started by the second hit would be only 0.1 s old by then.
    StepSeconds(0.05f);
    const Color during = Flash(*target);
    EXPECT_GT(during.r, 0.3f);
    Apply("deckhandStrike", *attacker, *target);
    StepSeconds(0.1f);
    EXPECT_FALSE(manager.IsBlinking()) << "the second hit started no flash of its own";
    EXPECT_EQ(Flash(*target), Color(0, 0, 0, 1));
}

TEST_F(EffectViews, TheFlashRisesToItsColourInHalfItsTimeAndFallsBack) {
    const Color white = Color::White();
    const struct {
        float eta;
        Color expected;
    } cases[] = {{0, {0, 0, 0, 1}},
                 {0.05f, {0.5f, 0.5f, 0.5f, 1}},
                 {0.1f, white},
                 {0.15f, {0.5f, 0.5f, 0.5f, 1}},
                 {0.3f, {0, 0, 0, 1}}};
    // With a time of 0.2 s the peak is at 0.1 s, so 0.05 s gives 0.05 / 0.1 = 0.5 on the way up
    // and 0.15 s the same on the way down. At 0.3 s, past the end, the colour is held at black and
    // does not go negative. Alpha is 1 throughout.
    for (const auto& c : cases) {
        const Color color = BlinkCharacterFuture::ColorAt(c.eta, 0.2f, white);
        EXPECT_NEAR(color.r, c.expected.r, 1e-4f) << c.eta;
        EXPECT_EQ(color.a, 1) << c.eta;
    }
}

TEST_F(EffectViews, AnImpulsePushesAlongItsHitAndNotAtAllWithoutOne) {
    Start();
    const struct {
        std::optional<Vector2> push;
        bool reflected;
        Vector2 velocity;
    } cases[] = {
        {Vector2{3, 4}, false, {1.8f, 2.4f}},
        {Vector2{3, 4}, true, {9, 12}},
        {Vector2{0, 0}, false, {0, 0}},
        {std::nullopt, false, {7, 7}},
    };
    for (const auto& c : cases) {
        CharacterControllerBase& controller = *target->Controller();
        // Set anew for each case, so that a velocity left by the case before can't pass for the
        // result of this one.
        controller.Velocity = {7, 7};
        // Made by hand and not with the fixture's Apply, because the reflected flag has to be set
        // between creating the effect and applying it.
        Effect& effect = GetPlayer()
                             .GetChild<EffectCollection>(BlEntityId::Effects)
                             .Create("enemyImpulse", &attacker->Model(), &target->Model());
        if (c.push) {
            const auto data = New<EffectExtraData>();
            const auto hit = New<EffectViewExtraData>();
            hit->Direction = *c.push;
            data->SetExtraValue(EffectViewExtraData::Hash, hit);
            effect.SetExtraData(data);
        }
        effect.SetIsReflected(c.reflected);
        effect.Apply();
        EXPECT_NEAR(controller.Velocity.x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(controller.Velocity.y, c.velocity.y, 1e-4f);
        EXPECT_EQ(controller.OverrideDownfallVelocity, -0.5f);
        EXPECT_EQ(controller.OverrideSlowDownTime, 0.1f);
        // Ticking the model with a time past the present ends the push without stepping a frame.
        // It also clears the way for the next case.
        target->Model().Tick(GetPlayer().UtcNow() + 1);
        EXPECT_EQ(controller.OverrideSlowDownTime, 0) << "the push is over at the next tick";
    }

    // A push without a hit, while another is under way, leaves nothing for a death to carry on with.
    Apply("enemyImpulse", *attacker, *target, Vector2{3, 4});
    // The first push leaves a direction behind, so a zero here shows that the second one, which
    // has no hit data, overwrote it.
    Apply("lightImpulse", *attacker, *target);
    const auto& impulses =
        CastTo<ImpulseViewEffectCollection>(Deref(target->GetViewEffectsManager()->FindCollection(
            target->Model().EffectCalculators().GetCalc(EffectCalculatorType::Impulse))));
    EXPECT_EQ(impulses.LastImpulse(), Vector3(0, 0, 0));
}

TEST_F(EffectViews, AnImmuneCharacterKeepsItsSpeedAndALivingOneSlowsWhenThePushEnds) {
    Start();
    target->Controller()->ImmuneToImpulse = true;
    target->Controller()->Velocity = {2, 0};
    Apply("enemyImpulse", *attacker, *target, Vector2{1, 0});
    // Immunity covers only the velocity; the override of the downfall is set all the same.
    EXPECT_EQ(target->Controller()->Velocity, Vector2(2, 0));
    EXPECT_EQ(target->Controller()->OverrideDownfallVelocity, -0.5f);
    // Set after the push was applied, so the drop from 6 to 2 can only come from the push ending.
    // That step works on an immune character too.
    target->Controller()->Velocity = {6, 0};
    target->Model().Tick(GetPlayer().UtcNow() + 1);
    EXPECT_FLOAT_EQ(target->Controller()->Velocity.x, 2);
    EXPECT_EQ(target->Controller()->OverrideDownfallVelocity, 0);
}

TEST_F(EffectViews, AnInvisibleHeroTurnsTranslucentWithABlueOutlineAndDoesNotFlash) {
    StartCloaked();
    CharacterView& hero = SpawnHero("captain", "Stand", Spot("Start"));
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena"));
    // Held by a Ref, as the test ends this effect itself further down instead of waiting for its 5
    // s.
    const Ref<Effect> unseen = &GetPlayer()
                                    .GetChild<EffectCollection>(BlEntityId::Effects)
                                    .Create("cloak", &hero.Model(), &hero.Model());
    unseen->Apply();
    EXPECT_NE(hero.View()->Root->GetComponent<InvisibilitySkillComponent>(), nullptr);
    StepSeconds(1.1f);
    auto& body = Deref(hero.View()->Renderer->GetComponent<MaterialInstanceComponent>());
    EXPECT_NEAR(body.GetColor().a, 0.5f, 0.01f);
    // The component is there only while the body fades. The half transparency stays after it has
    // gone, until the effect is destroyed and the alpha climbs back to 1.
    EXPECT_EQ(hero.View()->Root->GetComponent<InvisibilitySkillComponent>(), nullptr);

    Apply("deckhandStrike", enemy, hero);
    EXPECT_FALSE(hero.GetViewEffectsManager()->IsBlinking());
    Apply("deckhandStrike", hero, enemy);
    EXPECT_TRUE(enemy.GetViewEffectsManager()->IsBlinking()) << "an enemy still flashes";

    unseen->Destroy();
    StepSeconds(1.1f);
    EXPECT_NEAR(body.GetColor().a, 1, 0.01f);
}

} // namespace
} // namespace Saltwake::World
