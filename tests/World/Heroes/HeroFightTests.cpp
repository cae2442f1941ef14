/*
 * Plays the heroes' fighting states through simulated key presses in a real level, and checks the
 * outcome in the models: health, mana, stamina and effects. The fixture replaces the global hook
 * that fires hero shots with a recorder, so ranged attacks and skills are judged by what they
 * asked to fire. Press and Watch advance the game frame by frame and collect the states passed
 * through, which lets a test ask about a state that has already ended. Most tests start the
 * player, the level and the party in that order, then spawn enemies at set distances from the
 * "Arena" spot. One plain test checks the spacing of trail points without a level.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Input/InputSimulator.h"
#include "Engine/Scene/Scene.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Damage/DamagePipeline.h"
#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Runtime/FSM.Runtime/Fsm.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "World/Game.World/Characters/Player/FsmStates/AttackStates.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroStateNames.h"
#include "World/Game.World/Characters/Player/FsmStates/SkillState.h"
#include "World/Game.World/Characters/Player/HeroCombatHooks.h"
#include "World/Game.World/Characters/Player/HeroController.h"
#include "World/Game.World/FsmActions/FsmWorldLinks.h"
#include "World/Game.World/Level/Surfaces/SurfaceComponent.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/Skills/AssassinSkillBehaviourComponent.h"
#include "tests/World/Support/WorldTest.h"

#include <map>
#include <set>

namespace Saltwake::World {
namespace {

namespace S = HeroStateNames;

/// The whole party, and enemies that take a beating without striking back.
constexpr std::string_view Party = R"({"heroes": {"archer": {"status": 1}, "mage": {"status": 1}},
    "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", "heroes.mage"]}}})";
// The 400 health lets an enemy outlast several swings, so that losses can be compared, and the
// zero attack keeps the hero unharmed.
constexpr std::string_view Punchbags = R"({"enemies": {"deckhand": {"health": 400, "meleeAttack": 0}}})";

struct HeroFight : WorldTest {
    // Each shot is copied into a record of the test's own, with the emitter key as a string, so it
    // can be examined after the call. The hook answers with the view's target position.
    HeroFight() {
        HeroCombatHooks::Instance().Fire = [this](const HeroShot& shot) -> std::optional<Vector3> {
            shots.push_back(
                {std::string(shot.EmitterKey), shot.Index, shot.Facing, shot.UseWeaponAffixes, shot.IsSkill});
            return shot.Hero.View()->GetTargetPosition();
        };
    }
    // The hooks are global and Fire holds this fixture's address, so they are emptied before the
    // next test can fire through it.
    ~HeroFight() override { HeroCombatHooks::Instance() = {}; }

    void Start(std::string_view party = "{}") {
        StartPlayer(Punchbags, party);
        StartLevel();
        StartParty(Spot("Arena"));
    }

    // Takes two frames, one with the key down and one with it up, so the game sees both edges.
    // States entered in either frame are noted in visited.
    void Press(std::string_view key) {
        InputSimulator::KeyDown(key);
        Watch(FrameTime);
        InputSimulator::KeyUp(key);
        Watch(FrameTime);
    }

    /// Steps, and notes every state that the hero is in meanwhile.
    void Watch(float seconds) {
        // Watch(FrameTime) makes exactly one step. The set is not cleared here, so it gathers
        // states over the whole test unless the test clears it.
        for (float time = 0; time < seconds; time += FrameTime) {
            Step();
            if (const SimpleFsmStateBase* state = HeroControl().GetFsm().Current())
                visited.insert(state->StateNameHash());
        }
    }

    template <class State>
    State& StateOf() const {
        // The cast is unchecked: it relies on the machine holding a State under State::Name. Deref
        // guards the lookup itself.
        return static_cast<State&>(Deref(HeroControl().GetFsm().Find(State::Name)));
    }

    // Asks the controller at each call, so after a switch of heroes the same expression can mean
    // another hero. Keep a reference when a test must stay with one.
    Hero& HeroModel() const { return HeroControl().GetHero(); }
    CurrentHeroParty& PartyModel() const { return Level().HeroParty->CurrentParty(); }
    float NormalizedTime() const { return HeroControl().View().GetAnimator().CurrentState().NormalizedTime; }

    struct Shot {
        std::string key;
        int index;
        HorizontalDirection facing;
        bool useWeaponAffixes;
        bool isSkill;
    };
    std::vector<Shot> shots;
    std::set<int> visited;
};

TEST_F(HeroFight, AComboOfThreeSwingsHurtsMoreWithEachSwingAndWrapsAround) {
    Start();
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena") + Vector3(1.3f, 0, 0));
    auto& melee = StateOf<MeleeAttackState>();
    std::vector<int> losses;
    std::vector<int> swings;
    int health = enemy.Model().Health();

    Press("Backspace");
    ASSERT_TRUE(IsIn(S::MeleeAttack));
    EXPECT_EQ(PartyModel().Stamina(), CurrentHeroParty::MaxStamina - 10) << "the cutlass costs 10";
    for (int frame = 0; frame < 400 && swings.size() < 4; ++frame) {
        if (!IsIn(S::MeleeAttack)) break;
        // Compares with the last number noted, not with all of them, because 0 comes round again
        // after 2 and must count as a fourth swing.
        if (swings.empty() || swings.back() != melee.GetAttackNum()) {
            // A swing's loss is known once the next begins, so four noted swings give three
            // losses. The health is then read anew as the next swing's starting point.
            if (!swings.empty()) losses.push_back(health - enemy.Model().Health());
            health = enemy.Model().Health();
            swings.push_back(melee.GetAttackNum());
        }
        // A press before half of the swing is ignored, and one after it queues the next.
        if (NormalizedTime() >= 0.55f && swings.size() < 4) Press("Backspace");
        else Step();
    }
    // The exact order proves that each queued press led to one further swing and that the combo
    // starts over after the third.
    ASSERT_EQ(swings, (std::vector{0, 1, 2, 0}));
    ASSERT_EQ(losses.size(), 3u);
    EXPECT_GT(losses[0], 0);
    EXPECT_LT(losses[0], losses[2]) << "the third swing is a quarter stronger, the first a quarter weaker";

    StepUntil([&] { return IsIn(S::Idle); }, 3);
    EXPECT_FALSE(HeroControl().IsAttacking);
}

TEST_F(HeroFight, ASwingThatLandsFillsTheStrikersManaByHerItemsAndAThirdOfThatOfTheOthers) {
    Start(Party);
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena") + Vector3(1.3f, 0, 0));
    // Copies the mana of the whole party by hero key, so two copies can be subtracted.
    const auto mana = [&] {
        std::map<std::string, int> held;
        for (const Hero* hero : PartyModel().Current().GetAll()) held[hero->Key()] = hero->Mana();
        return held;
    };
    const auto swing = [&] {
        const std::map<std::string, int> before = mana();
        const int health = enemy.Model().Health();
        Press("Backspace");
        // The mana is read as soon as the blow has cost health. Waiting for Idle comes afterwards,
        // so that the next call starts a new combo with its first swing.
        StepUntil([&] { return enemy.Model().Health() < health; }, 1);
        std::map<std::string, int> gained = mana();
        for (auto& [key, amount] : gained) amount -= before.at(key);
        StepUntil([&] { return IsIn(S::Idle); }, 3);
        return gained;
    };
    // The captain has no rating of her own: the curve's start, 6, for one hit.
    EXPECT_EQ(swing(), (std::map<std::string, int>{{"archer", 2}, {"captain", 6}, {"mage", 2}}));

    // A sea-glass necklace adds 3 points, and the mage's passive a tenth of them: 6 + 3.3 × 0.4.
    auto& kinds = GetPlayer().GetChild<ItemCollection>(BlEntityId::Items).GetDataSource();
    HeroModel().ItemSlots()["necklace"].Equip(
        CastTo<EquipItem>(Inventory::Of(GetPlayer())
                              .PutItems(CastTo<InventoryItemDescription>(kinds.GetChild("necklace1")), 1)));
    EXPECT_FLOAT_EQ(PartyModel().GetManaByHitRating(HeroModel()), 3.3f);
    // The sum is 7.32, held as 7. A third of it is 2.44, still 2 in whole points, so the necklace
    // shows on the striker alone.
    EXPECT_EQ(swing(), (std::map<std::string, int>{{"archer", 2}, {"captain", 7}, {"mage", 2}}));
}

TEST_F(HeroFight, EachSwingStrikesAnEnemyOnceThoughTheThirdComesDownTwice) {
    Start();
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena") + Vector3(1.3f, 0, 0));
    auto& melee = StateOf<MeleeAttackState>();
    std::map<int, int> strikes;
    // Each hit message is counted under the swing in progress when it arrives. All three kinds
    // count, so neither a critical nor a killing blow goes unnoticed.
    HeroView().Message.Add([&](CharacterView&, std::string_view message, int, Object*) {
        if (message == AttackStateBaseCommon::Hit || message == AttackStateBaseCommon::HitCritical ||
            message == AttackStateBaseCommon::HitKill)
            ++strikes[melee.GetAttackNum()];
    });

    Press("Backspace");
    for (int frame = 0; frame < 400 && IsIn(S::MeleeAttack); ++frame) {
        // Presses stop once the third swing, number 2, has begun. A further one would wrap round
        // to swing 0 and count a second strike there.
        if (NormalizedTime() >= 0.55f && melee.GetAttackNum() < 2) Press("Backspace");
        else Step();
    }
    EXPECT_EQ(strikes, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_FALSE(enemy.Model().IsDead());
}

/// With a shield that does not soften the blow, so that the blow shows whether it reached the body.
TEST_F(HeroFight, AShieldTurnedToTheHeroBlocksUnlessTheBladeComesFromBehindOrPiercesIt) {
    // Written before the player starts, whose enemy data names this prefab. The collider has a
    // layer of its own and is 1.6 wide, enough to reach out from the body towards the hero.
    Write("Shielded.template.json", R"({
        "use": "Characters/Enemies/Kit#Simple", "with": {"figure": "Characters/Deckhand"},
        "+View/ShieldCollider": {"layer": "EnemyShield",
                                 "BoxCollider": {"Size": [1.6, 1.9], "Offset": [0, 0.95]}}})");
    // BlockSelf is left with its stamina effect alone, so a blocked blow still costs health. That
    // is why the test counts uses of the shield instead of looking for a blow without loss.
    StartPlayer(R"({
        "enemies": {"deckhand": {"health": 400, "meleeAttack": 0, "slots": {
            "default": {"slotType": "Weapon", "default": "items.deckhandWeapon"},
            "guard": {"slotType": "Shield", "default": "items.shield1"}}}},
        "^enemies": {"deckhand": {"prefab": "Shielded"}},
        "items": {"shield1": {"effects": {"BlockSelf": ["effects.blockStamina"]}}},
        "effects": {"pierce": {"type": "Marker", "calc": "Marker", "tag": "ArmorPiercing", "duration": 9000}},
        "^effects": {"pierce": {}}})");
    StartLevel();
    StartParty(Spot("Arena"));
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena") + Vector3(1.3f, 0, 0));
    EquipItem& shield = Deref(EquipmentUtil::FindShield(enemy.Model()));
    int blocks = 0;
    const auto binder =
        shield.Attach(shield.Categories().Used, [&](const CoreParams&, const UseItemHandlerArgs& args) {
            // Other uses of the shield add 0.
            blocks += args.Group == EffectGroupType::BlockSelf;
        });
    const auto swing = [&] {
        const int health = enemy.Model().Health();
        Press("Backspace");
        StepUntil([&] { return !IsIn(S::MeleeAttack); }, 3);
        // The extra second lets the effects of the blow settle before the health is compared and
        // the next swing begins.
        Watch(1);
        return health - enemy.Model().Health();
    };

    // The enemy stands 1.3 to the right of the hero, so facing left turns the shield to the blade.
    enemy.View()->SetDirection(HorizontalDirection::Left);
    EXPECT_GT(swing(), 0) << "the blade reaches the body behind the shield";
    EXPECT_EQ(blocks, 1) << "and the shield takes the blow with it";

    enemy.View()->SetDirection(HorizontalDirection::Right);
    EXPECT_GT(swing(), 0);
    // The count runs on over all swings, so 1 again means that this swing added none.
    EXPECT_EQ(blocks, 1) << "a shield turned away blocks nothing";

    enemy.View()->SetDirection(HorizontalDirection::Left);
    // The enemy faces the hero again as in the first swing, and the piercing marker on the hero is
    // the one difference between the two.
    GetPlayer()
        .GetChild<EffectCollection>(BlEntityId::Effects)
        .Create("pierce", &HeroModel(), &HeroModel())
        .Apply();
    EXPECT_GT(swing(), 0);
    EXPECT_EQ(blocks, 1) << "a piercing blade passes every shield";
}

TEST_F(HeroFight, AnAttackRightAfterACancelledSwingSwingsNoMore) {
    Start();
    Press("Backspace");
    // The turn comes at about a third of the swing, while it is still under way, so that there is
    // something to cancel.
    StepUntil([&] { return NormalizedTime() >= 0.35f; }, 1);
    Press("A");
    EXPECT_FALSE(IsIn(S::MeleeAttack)) << "turning round cancels the swing";
    const float stamina = PartyModel().Stamina();
    // One frame with the key down, not a Press of two frames: the state is entered and left within
    // a single step, and Previous() has to be read right after it.
    InputSimulator::KeyDown("Backspace");
    Step();
    EXPECT_EQ(Deref(HeroControl().GetFsm().Previous()).StateNameHash(), S::MeleeAttack)
        << "entered, and left again in its first tick";
    EXPECT_FALSE(IsIn(S::MeleeAttack));
    EXPECT_EQ(PartyModel().Stamina(), stamina) << "a swingless entry costs nothing";
}

TEST_F(HeroFight, ATapParriesAndAHoldBlocksWhileTheStaminaLasts) {
    Start();
    int parries = 0;
    HeroView().Message.Add([&](CharacterView&, std::string_view message, int, Object*) {
        parries += message == "CreateParrySuccessfulEffect";
    });

    Press("LeftShift");
    // The key was down for one frame only, so the selector must choose the parry. The hold below
    // lasts half a second and must end in the block instead.
    Watch(0.4f);
    EXPECT_TRUE(visited.contains(S::BlockSelector));
    EXPECT_TRUE(visited.contains(S::ShieldParry));
    EXPECT_FALSE(visited.contains(S::ShieldBlock));
    EXPECT_EQ(PartyModel().Stamina(), CurrentHeroParty::MaxStamina - 10);

    visited.clear();
    InputSimulator::KeyDown("LeftShift");
    Watch(0.5f);
    ASSERT_TRUE(IsIn(S::ShieldBlock));
    EXPECT_TRUE(HeroControl().IsBlocking);
    EquipItem& shield = Deref(EquipmentUtil::FindShield(HeroModel()));
    const float held = PartyModel().Stamina();
    // The shield is used directly, with no enemy in the scene, so the cost can be tied to the
    // block alone.
    shield.Use(EffectGroupType::BlockSelf, HeroModel());
    EXPECT_LT(PartyModel().Stamina(), held - 5) << "a blocked blow costs its stamina";
    Watch(1);
    // Measured from the same start as the line above: more than 5 went with the blow, and the
    // second of holding must bring the total above 12.
    EXPECT_LT(PartyModel().Stamina(), held - 12) << "holding costs some every second";
    InputSimulator::KeyUp("LeftShift");
    Watch(0.4f);
    EXPECT_TRUE(IsIn(S::Idle));
    EXPECT_FALSE(HeroControl().IsBlocking);
    // Neither the empty parry of the tap nor the blocked blow may announce a successful parry.
    EXPECT_EQ(parries, 0);

    Watch(2);
    Press("LeftShift");
    Step();
    ASSERT_TRUE(IsIn(S::ShieldParry));
    EXPECT_TRUE(HeroControl().IsParring);
    const float beforeParry = PartyModel().Stamina();
    shield.Use(EffectGroupType::ParrySelf, HeroModel());
    EXPECT_EQ(parries, 1);
    // The gain of 20 stops at the maximum: with 5 missing, only 5 come back. The tolerance leaves
    // room for what the passing frames change.
    EXPECT_NEAR(PartyModel().Stamina(), std::min<float>(beforeParry + 20, CurrentHeroParty::MaxStamina), 0.5f)
        << "a parry gives stamina back";
    Watch(0.5f);
    EXPECT_FALSE(HeroControl().IsParring) << "the parry window has closed";
}

TEST_F(HeroFight, AParryJustBeforeABlowStunsTheAttackerForAsLongAsTheShieldSays) {
    // The captain's large health keeps her alive while the enemy strikes at full strength. The
    // enemy uses its ordinary prefab, as its own state machine has to strike and be stunned.
    StartPlayer(R"({"heroes": {"captain": {"health": 100000}},
                    "^enemies": {"deckhand": {"prefab": "Characters/Enemies/Deckhand"}}})");
    StartLevel();
    StartParty(Spot("Arena"));
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena") + Vector3(1.6f, 0, 0));
    enemy.View()->SetDirection(HorizontalDirection::Left);
    Fsm& machine = *enemy.View()->Root->GetComponent<FsmComponent>()->GetFsm();
    // The enemy's machine is set going by hand, after it has been placed and turned to the hero.
    machine.StartWithEvent("Start");
    // Current() can be null, so it is tested before its id is compared.
    const auto in = [&](std::string_view state) {
        return machine.Current() && machine.Current()->Id() == state;
    };
    // The enemy's effects run out on its own ticks, which a location would give it.
    const auto watch = [&](float seconds, FunctionRef<bool()> until) {
        // The condition is tested before each frame, so the wait ends as soon as it holds. With
        // one that is always false it runs the full time.
        for (float time = 0; time < seconds && !until(); time += FrameTime) {
            Watch(FrameTime);
            enemy.Model().Tick(GetPlayer().UtcNow());
        }
    };
    watch(10, [&] { return in("Strike"); });
    ASSERT_TRUE(in("Strike")) << "the enemy never struck";
    // Its blade comes down some 0.4 s into the swing: the shield goes up 0.2 s before.
    watch(0.2f, [] { return false; });
    Press("LeftShift");
    watch(1, [&] { return in("Stunned"); });
    ASSERT_TRUE(in("Stunned")) << "the parry did not stun";
    EXPECT_EQ(HeroModel().Health(), HeroModel().MaxHealth()) << "the parried blow does not land";
    // Asks the effects and not the state machine, so the stun effect and the Stunned state are
    // checked apart from each other.
    const auto stunned = [&] {
        return enemy.Model().EffectCalculators().Calculate(StunCalculatorResult()).Stun;
    };
    EXPECT_TRUE(stunned());
    // Brackets the stun of 1.5 s: it must still hold after 1.3 s and be over within 0.4 s more, at
    // 1.7 s the latest.
    watch(1.3f, [] { return false; });
    EXPECT_TRUE(in("Stunned"));
    watch(0.4f, [&] { return !in("Stunned"); });
    EXPECT_FALSE(in("Stunned")) << "the shield stuns for a second and a half";
    EXPECT_FALSE(stunned());
}

TEST_F(HeroFight, TheCaptainChargesIntoAnEnemyAndStrikesThoseAround) {
    Start();
    CharacterView& first = SpawnEnemy("deckhand", Spot("Arena") + Vector3(3, 0, 0));
    // The second enemy stands 1.5 behind the first, so it is hurt only if the strike reaches past
    // the one that was run into.
    CharacterView& second = SpawnEnemy("deckhand", Spot("Arena") + Vector3(4.5f, 0, 0));
    const int health = first.Model().Health();
    Press("Q");
    EXPECT_FALSE(IsIn(S::Skill)) << "without the mana the skill is not ready";

    HeroModel().ChangeMana(1000);
    Press("Q");
    ASSERT_TRUE(IsIn(S::Skill));
    Watch(2);
    EXPECT_TRUE(visited.contains(S::Idle));
    EXPECT_LT(first.Model().Health(), health);
    EXPECT_LT(second.Model().Health(), health) << "within the charge's range";
    // Although 1000 was added, nothing is left: the charge takes all the mana that she holds.
    EXPECT_EQ(HeroModel().Mana(), 0);
    EXPECT_FALSE(HeroControl().IsAttacking);
}

TEST_F(HeroFight, TheArcherShootsAndTheMageCastsBySwitchingHeroes) {
    Start(Party);
    Press("2");
    // The view must follow the switch as well as the model, since the later presses act through
    // the view.
    ASSERT_EQ(&HeroView().Model(), PartyModel().CurrentHero());
    EXPECT_EQ(PartyModel().CurrentHero()->Key(), "archer");

    Press("Backspace");
    EXPECT_TRUE(IsIn(S::RangeAttack));
    Watch(0.8f);
    EXPECT_FALSE(IsIn(S::RangeAttack)) << "the bow is lowered again";
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].key, "BowEmitter");
    EXPECT_TRUE(shots[0].useWeaponAffixes);
    EXPECT_FALSE(shots[0].isSkill);

    // Within the second after a switch, the next is refused.
    Press("3");
    // A repeated press within the same second does not get through either.
    Press("3");
    EXPECT_EQ(PartyModel().CurrentHero()->Key(), "archer");
    Watch(1);
    Press("3");
    EXPECT_EQ(PartyModel().CurrentHero()->Key(), "mage");

    // Running right first gives the jump a direction, which the recorded shot must share.
    Hold("D", 0.3f);
    Press("Space");
    // A moment in the air before the attack, so that it starts as the jump attack and not as the
    // one from the ground.
    Watch(0.1f);
    Press("Backspace");
    EXPECT_TRUE(IsIn(S::RangeJumpAttack));
    Watch(1.5f);
    EXPECT_TRUE(IsIn(S::Idle)) << "landed after the shot";
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1].key, "StaffEmitter");
    EXPECT_EQ(shots[1].index, 0);
    EXPECT_EQ(shots[1].facing, HorizontalDirection::Right);

    HeroModel().ChangeMana(1000);
    Watch(1);
    Press("Q");
    ASSERT_TRUE(IsIn(S::Skill));
    Watch(1);
    // The list runs on over the test: the bow's shot, the staff's, and now the skill's.
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[2].key, "SkillEmitter");
    EXPECT_TRUE(shots[2].isSkill);
    EXPECT_LT(HeroModel().Mana(), 1000) << "the skill took its mana";
    Watch(1);
    EXPECT_TRUE(IsIn(S::Idle));
}

TEST_F(HeroFight, TheArchersAndTheTinkersSkillsMarkThemselvesAtTheCostOfTheirMana) {
    struct Case {
        const char* hero;
        MarkerEffectTag marker;
        int cost;
    };
    Start(R"({"heroes": {"archer": {"status": 1}, "tinker": {"status": 1}},
        "hero-parties": {"0": {"set": ["heroes.captain", "heroes.archer", "heroes.tinker"]}}})");
    for (const auto& [hero, marker, cost] : {Case{"archer", MarkerEffectTag::PathfinderSkill, 60},
                                             Case{"tinker", MarkerEffectTag::GoblinSkill, 66}}) {
        // Each round switches heroes, and a switch too soon after the last would be refused.
        Watch(HeroPartyView::SelectCooldownTime);
        // The number keys follow the places in the party's set: the captain is 1, the archer 2,
        // the tinker 3.
        Press(hero == std::string_view("archer") ? "2" : "3");
        ASSERT_EQ(PartyModel().CurrentHero()->Key(), hero);
        const auto isMarked = [&] {
            return HeroModel().EffectCalculators().Calculate(MarkerCalculatorResult(marker)).Result;
        };
        EXPECT_FALSE(isMarked()) << hero;
        HeroModel().ChangeMana(1000);
        // Read back after the gift instead of assuming 1000, so that the cost is measured from
        // what the hero really holds.
        const int mana = HeroModel().Mana();
        Press("Q");
        ASSERT_TRUE(IsIn(S::Skill)) << hero;
        Watch(1);
        EXPECT_TRUE(isMarked()) << hero;
        EXPECT_EQ(HeroModel().Mana(), mana - cost) << hero;
        EXPECT_TRUE(IsIn(S::Idle)) << hero;
    }
}

TEST_F(HeroFight, TheArchersGullMarksTheEnemyNearItSoThatEveryBlowOnItIsCriticalUntilItIsOutOfReach) {
    StartPlayer(
        R"({"enemies": {"deckhand": {"health": 100000, "meleeAttack": 0}}})",
        R"({"heroes": {"archer": {"status": 1}}, "hero-parties": {"0": {"set": ["heroes.archer", "", ""]}}})");
    StartLevel();
    StartParty(Spot("Arena"));
    CharacterView& enemy = SpawnEnemy("deckhand", Spot("Arena") + Vector3(2, 0, 0));
    const auto marked = [&](MarkerEffectTag tag) {
        return enemy.Model().EffectCalculators().Calculate(MarkerCalculatorResult(tag)).Result;
    };
    // WasCritical() speaks of the latest blow, so it is read after each one. Ten criticals out of
    // ten leave little to chance, and the enemy's 100000 health outlasts all the blows.
    const auto criticals = [&](DamageType type) {
        int count = 0;
        for (int blow = 0; blow < 10; ++blow) {
            DamagePipeline::Do(HeroModel(), enemy.Model(), type, 1);
            count += DamagePipeline::WasCritical();
        }
        return count;
    };
    using enum MarkerEffectTag;
    EXPECT_FALSE(marked(CriticalWeaknessRange100) || marked(CriticalWeaknessMelee100));

    HeroModel().ChangeMana(1000);
    Press("Q");
    Watch(1);
    // Both marks are needed, one for ranged and one for melee blows; each kind is then tried by
    // itself.
    EXPECT_TRUE(marked(CriticalWeaknessRange100) && marked(CriticalWeaknessMelee100));
    EXPECT_EQ(criticals(DamageType::Range), 10);
    EXPECT_EQ(criticals(DamageType::Melee), 10);

    // Out of the gull's reach the marks come off with its beam.
    enemy.View()->SetPosition(Spot("Arena") + Vector3(20, 0, 0));
    Watch(1);
    EXPECT_FALSE(marked(CriticalWeaknessRange100) || marked(CriticalWeaknessMelee100));
}

TEST_F(HeroFight, TheSamuraiLaysAFireTrailAlongTheGroundToBothSides) {
    Start(
        R"({"heroes": {"samurai": {"status": 1}}, "hero-parties": {"0": {"set": ["heroes.samurai", "", ""]}}})");
    std::vector<float> laid;
    std::set<int> frames;
    std::set<const SurfaceComponent*> seen;
    // Notes each surface once, in the frame where it first appears. The frames form a set, so ten
    // surfaces laid at once would count as one frame.
    const auto watchTrail = [&](int frame) {
        for (const SurfaceComponent* surface : Scenes::FindComponents<SurfaceComponent>()) {
            if (!seen.insert(surface).second) continue;
            EXPECT_EQ(surface->Owner(), &HeroModel());
            laid.push_back(surface->GetSceneObject().Position().x);
            frames.insert(frame);
        }
    };
    const float x = HeroView().View()->Position().x;
    HeroModel().ChangeMana(1000);
    const int mana = HeroModel().Mana();
    Press("Q");
    ASSERT_TRUE(IsIn(S::Skill));
    // Looks after every step, since a single look at the end could not tell a trail laid bit by
    // bit from one laid at once.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        watchTrail(frame);
    }
    EXPECT_TRUE(IsIn(S::Idle));
    EXPECT_GT(frames.size(), 3u) << "laid bit by bit";
    ASSERT_GE(laid.size(), 10u);

    // The bound is 7 - 0.7 = 6.3 to either side of where the samurai stood, with a thousandth for
    // rounding. The two checks after it demand more than 5 each way, so the trail has to come near
    // that bound.
    for (const float at : laid)
        EXPECT_LE(std::abs(at - x), 7 - 0.7f + 1e-3f) << "never beyond the skill's reach";
    EXPECT_GT(std::ranges::max(laid), x + 5) << "to the right";
    EXPECT_LT(std::ranges::min(laid), x - 5) << "and to the left";
    EXPECT_EQ(Scenes::FindObject("spawner"), nullptr) << "the spawner has gone";
    // Measured from the mana read back after the gift, so the difference is exactly the skill's
    // price.
    EXPECT_EQ(HeroModel().Mana(), mana - 72) << "the cost of the samurai's skill";
    EXPECT_TRUE(
        HeroModel().EffectCalculators().Calculate(MarkerCalculatorResult(MarkerEffectTag::GolemSkill)).Result)
        << "the fire aura is on";
}

TEST(AssassinTrail, SpacesItsPointsHalfAUnitToOneAndAHalfApartAndEndsAtTheReach) {
    // A reach of 0.3 is shorter than the least gap, so the first point may lie at 0.3 itself; for
    // 1 and 6.5 it must be at least 0.5 away.
    for (const float reach : {0.3f, 1.f, 6.5f}) {
        std::vector<float> points;
        AssassinSkillBehaviourComponent::Fill(points, reach);
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points.back(), reach);
        EXPECT_GE(points.front(), std::min(0.5f, reach));
        // The loop stops before the last point. That one is set to the reach exactly, so its gap
        // is whatever remains and is not held to the limits.
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            EXPECT_GE(points[i] - points[i - 1], 0.5f);
            EXPECT_LE(points[i] - points[i - 1], 1.5f);
        }
    }
}

TEST_F(HeroFight, WithoutAHeroEmitterOfItsOwnTheBowFiresAsTheEnemiesDo) {
    Start(Party);
    // Clearing the recorder after Start makes the shot take the other way, through the link that
    // is set next.
    HeroCombatHooks::Instance().Fire = nullptr;
    std::vector<std::string> emitted;
    FsmWorldLinks::Instance().Emit = [&](CharacterView& owner, std::string_view emitter, std::optional<float>,
                                         CharacterView*) {
        EXPECT_EQ(&owner, &HeroView());
        emitted.emplace_back(emitter);
        return true;
    };
    Press("2");
    Press("Backspace");
    Watch(0.8f);
    // The fixture's destructor clears the hero hooks but not this link, whose function refers to
    // the local list, so it is cleared here.
    FsmWorldLinks::Instance().Emit = nullptr;
    EXPECT_EQ(emitted, std::vector<std::string>{"BowEmitter"});
}

TEST_F(HeroFight, ADeadHeroHandsControlToTheNextOneAlive) {
    Start(Party);
    const Vector3 position = HeroView().View()->Position();
    HeroModel().ChangeHealth(-10000);
    // Three seconds take in the death and the switch to the next hero. Watch notes the Death state
    // on the way, though it is over by the time it is asked for.
    Watch(3);
    EXPECT_TRUE(visited.contains(S::Death));
    EXPECT_EQ(PartyModel().CurrentHero()->Key(), "archer");
    // The archer has to appear where the captain fell. Holding D then proves that the keys move
    // the new hero and not the dead one.
    EXPECT_NEAR(HeroView().View()->Position().x, position.x, 0.5f);
    Hold("D", 0.5f);
    EXPECT_GT(HeroView().View()->Position().x, position.x + 1)
        << "the archer runs under the player's control";
}

} // namespace
} // namespace Saltwake::World
