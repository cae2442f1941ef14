/*
 * Runs the hero's weapon attacks on the ground and in the air. Attack() begins a swing: it charges
 * stamina, sets the animation speed and an animator bool, and rewinds the weapon's timing table.
 * OnTick() compares the animation's progress with that table and passes due strikes to the
 * concrete state's OnAttack(), which overlaps a weapon collider for melee or fires a shot for
 * ranged weapons. The swing ends when the animator bool reads false. The used flags in the table
 * and the sets of targets already struck belong to one swing and must be reset before the next.
 */
#include "World/Game.World/Characters/Player/FsmStates/AttackStates.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Damage/DamagePipeline.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Effects/EffectExtraData.h"
#include "Model/Game.Models/Effects/Kinds/SpawnEmitterEffect.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/EquipItemGrade.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Components/Cameras/CameraShake.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/Player/FsmStates/JumpState.h"
#include "World/Game.World/Characters/Player/HeroCombatHooks.h"
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"
#include "World/Game.World/DataContainers/EffectViewExtraData.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"
#include "World/Game.World/VisualEffects/EventSpawnEffectParams.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {
namespace {

constexpr int MeleeFlag = Strings::StableHash("W_Melee");
constexpr int RangeFlag = Strings::StableHash("W_Range");
// A ground swing has to overlap shield colliders as well, because StrikeEnemies() works out blocks
// from them. An air swing leaves them out and meets bodies only.
constexpr uint32_t GroundEnemyMask = LayerUtil::GetLayerMask({GameLayers::Enemy, GameLayers::EnemyShield});
constexpr uint32_t AirEnemyMask = LayerUtil::GetLayerMask(GameLayers::Enemy);
constexpr uint32_t DestructibleMask = LayerUtil::GetLayerMask(GameLayers::DestructibleObject);
constexpr int ShieldLayer = LayerUtil::GetLayer(GameLayers::EnemyShield);

// Of a swing's animation: before this the hero is committed, and before the next the combo cannot be
// extended.
constexpr float CancelTime = 0.3f;
constexpr float ChainTime = 0.5f;
// Also a fraction of the animation: once it has passed, a melee swing releases the weapon's
// emitter affixes.
constexpr float AffixTime = 0.4f;

// Takes the place of a missing table, so that StartTimings() can walk _currentTimings without a
// null test.
const AttackTimings NoTimings;

const EquipItemViewDescription* ViewOf(const EquipItem* weapon) {
    return weapon ? ViewBag::Find<EquipItemViewDescription>(weapon->Description()) : nullptr;
}

// A weapon without a view, or with too short a list, plays at normal speed: with three speeds,
// index 3 gives 1.
float SpeedAt(const EquipItemViewDescription* view, size_t index) {
    return view && index < view->Speed.size() ? view->Speed[index] : 1;
}

} // namespace

// Fires, in table order, the unused events whose time has come, so a long frame that passes
// several still delivers each one. With events at 0.2 and 0.5, a call at 0.3 fires the first and a
// call at 0.6 only the second. A call with 1 flushes what is left up to the animation's end.
void AttackStateBaseCommon::CallByTimings(float nt, CharacterControllerBase& controller,
                                          const AttackTimings& currentTimings,
                                          const EquipItemViewDescription& currentWeaponViewDescription,
                                          const std::function<void(const std::string&)>& onAttack) {
    for (const AnimationEventDescription& event : currentTimings) {
        if (event.Used || event.Time > nt) continue;
        // Set before the handlers run, so that the event cannot fire again from within them. The
        // flag sits in the weapon's view description, not in the state, and therefore outlives the
        // swing until StartTimings() clears it.
        event.Used = true;
        // A named event becomes a message to the character and does not strike. Only nameless ones
        // reach onAttack.
        if (!event.Name.empty()) {
            controller.Character->SendMessage(event.Name);
            continue;
        }
        // The weapon's collider name, if it has one, qualifies the key: "Axe" and "Edge" give
        // "Axe/Edge". The melee states look up their collider by this result.
        const std::string& prefix = currentWeaponViewDescription.Collider;
        onAttack(prefix.empty() ? event.StrValue : prefix + "/" + event.StrValue);
    }
}

void AttackStateBaseCommon::SendSfxEvent(CharacterView& character, Ref<EventSpawnEffectParams> param,
                                         bool isDead, bool isCritical) {
    // A kill outranks a critical hit, so a critical blow that kills sends only HitKill.
    character.SendMessage(isDead ? HitKill : isCritical ? HitCritical : Hit, param.Get());
}

// Walks the weapon's generated affixes and spawns an emitter for each one that targets its bearer
// and acts on attack. The hero is both source and target of the requirement check. An affix that
// fails a test is passed over without stopping the rest.
void AttackStateBaseCommon::TrySpawnEmitterAffix(EquipItem& equipItem, CharacterView& character,
                                                 std::optional<Vector3> parentEmitter) {
    const auto& spawn = HeroCombatHooks::Instance().SpawnEmitter;
    ICharacter& hero = character.Model();
    for (const EquipItemGrade* affix : equipItem.GetGeneratedAffixes()) {
        const auto* description = As<const SpawnEmitterEffectDescription>(affix->GetEffectDescription());
        if (!description || !description->TargetSelf || description->Action != SpawnEmitterAction::Attack)
            continue;
        const EffectHandlerArgs args{&hero, &hero, nullptr};
        if (!description->CastRequirement->Check(args)) continue;
        const Ref<EmitterDescription> emitter =
            PathUtil::GetDescription<EmitterDescription>(hero.GetContext(), description->EmitterPath);
        // A melee swing passes no parent position, so its emitter starts at the hero's own target
        // position. A ranged shot passes the point it was fired from.
        if (spawn && emitter)
            spawn(character, *emitter, character.View()->GetDirection(),
                  parentEmitter ? *parentEmitter : character.View()->GetTargetPosition());
    }
}

void FireWeaponShot(CharacterView& hero, EquipItem& weapon, const std::string& emitterKey, int index,
                    HorizontalDirection facing) {
    HeroCombatHooks& hooks = HeroCombatHooks::Instance();
    const std::optional<Vector3> from = hooks.Shoot({hero, emitterKey, index, facing, true, false});
    // No position means that no shot was made, and then the affixes and the magic weapon's swing
    // are left out too.
    if (!from) return;
    AttackStateBaseCommon::TrySpawnEmitterAffix(weapon, hero, from);
    if (hooks.SwingMagicWeapon) hooks.SwingMagicWeapon(hero);
}

// What the ground and the air share.

void AttackStateCommonBase::TryToEnableState() {
    const EquipItem* weapon = Weapon();
    SetEnabled(EnabledByDefault && weapon && weapon->IsReady() &&
               HasStaminaForUse(weapon->Description().StaminaCost));
}

// Looked up anew on each call and null when the hero has no weapon, so callers test the result
// even in the middle of a swing.
EquipItem* AttackStateCommonBase::Weapon() const {
    return EquipmentUtil::FindWeapon(Controller().GetHero());
}

float AttackStateCommonBase::NormalizedTime() const {
    return GetAnimator().CurrentState().NormalizedTime;
}

// Picks the table for one blow: "0", "1" and so on for the ground combo, "j" for the air. An
// unknown key leaves an empty table, and the blow then strikes nothing.
void AttackStateCommonBase::StartTimings(std::string_view key) {
    _currentTimings = &NoTimings;
    if (_currentWeaponViewDescription)
        if (const AttackTimings* timings =
                _currentWeaponViewDescription->AttackTimings.Find(std::string(key)))
            _currentTimings = timings;
    // Both resets belong to the start of a blow. With old flags left its events would stay silent,
    // and with old targets left the second blow of a combo would pass through enemies struck by
    // the first.
    for (const AnimationEventDescription& event : *_currentTimings) event.Used = false;
    ClearMitigation();
}

void AttackStateCommonBase::CallTimings(float nt) {
    if (!_currentTimings || !_currentWeaponViewDescription) return;
    AttackStateBaseCommon::CallByTimings(nt, Controller(), *_currentTimings, *_currentWeaponViewDescription,
                                         [this](const std::string& key) { OnAttack(key); });
}

void AttackStateCommonBase::TrySpawnAffixOnce(float nt) {
    // Goes off on the first tick past 0.4 of the animation. A swing that is left earlier releases
    // nothing, and Attack() arms the flag again for the next blow.
    if (nt <= AffixTime || !_oncePerAttack) return;
    _oncePerAttack = false;
    SpawnEmitterAffix();
}

void AttackStateCommonBase::ClearMitigation() {
    mitigation.clear();
    destructibleMitigation.clear();
}

void AttackStateCommonBase::DamageDestructibles(const Collider& weaponCollider, EquipItem& weapon) {
    const auto& find = HeroCombatHooks::Instance().FindDestructible;
    if (!find) return;
    for (Collider* collider : Physics::Overlap(weaponCollider, DestructibleMask)) {
        DestructibleObject* object = find(*collider);
        // The insertion fails for an object already struck in this swing, so one with several
        // colliders, or one met by two timings, is damaged once.
        if (!object || !destructibleMitigation.insert(object).second) continue;
        object->Damage(weapon.Description().DestructibleDamage);
    }
}

// Strikes everything the weapon overlaps, in two passes. The first notes which targets hold a
// shield against the blow, the second deals the damage. They cannot be merged, since a body may
// come before its own shield in the list of colliders.
void AttackStateCommonBase::StrikeEnemies(const Collider& weaponCollider, EquipItem& weapon,
                                          uint32_t enemyMask, float mod, float directionY, bool withShields,
                                          bool shakes) {
    Hero& hero = Controller().GetHero();
    CharacterView& self = *Controller().Character;
    const std::vector<Collider*> colliders = Physics::Overlap(weaponCollider, enemyMask);
    // Counts colliders, not enemies: a body and its shield make 2. The number goes into the damage
    // data and into the mana restored at the end.
    const int n = static_cast<int>(colliders.size());
    const HorizontalDirection facing = Facing();

    _shielded.clear();
    const bool piercesArmor =
        hero.EffectCalculators().Calculate(MarkerCalculatorResult(MarkerEffectTag::ArmorPiercing)).Result;
    // For a hero who pierces armour _shielded stays empty, so the second pass raises no blocks.
    if (withShields && !piercesArmor) {
        for (Collider* collider : colliders) {
            const auto* pointer = collider->GetSceneObject().GetComponent<CharacterViewPtr>();
            if (!pointer || !pointer->Pointer || !pointer->Pointer->View()) continue;
            CharacterView* target = pointer->Pointer.Get();
            if (MeleeAttackState::IsShieldUsed(facing, target->View()->GetDirection(), *collider) &&
                std::ranges::find(_shielded, target) == _shielded.end())
                _shielded.push_back(target);
        }
    }
    if (n < 1) return;

    bool hasHit = false;
    for (Collider* collider : colliders) {
        // Shield colliders have done their part in the first pass. Damage goes through the body
        // alone.
        if (collider->GetSceneObject().Layer() == ShieldLayer) continue;
        const auto* pointer = collider->GetSceneObject().GetComponent<CharacterViewPtr>();
        if (!pointer || !pointer->Pointer) continue;
        // The target is needed again after the weapon's effects have run, so it is held by a Ref
        // across the blow.
        const Ref<CharacterView> target = pointer->Pointer.Get();
        ICharacter& model = target->Model();
        // Each living enemy is struck once per swing, however many colliders it has or timings
        // fire. The dead are turned away first and do not enter the set.
        if (model.IsDead() || !mitigation.insert(&model).second) continue;
        hasHit = true;

        const auto data = New<EffectExtraData>();
        data->SetExtraValue(TargetDamageEffectExtraData::Hash, New<TargetDamageEffectExtraData>(mod, n));
        const auto view = New<EffectViewExtraData>();
        view->Collider = collider;
        view->Direction = {FacingX(), directionY};
        data->SetExtraValue(EffectViewExtraData::Hash, view);

        if (shakes) CameraShake::Start(4, 1, 0.2f, "6D Shake");
        // The shield's effects must be in place before the weapon is used and are destroyed after
        // it, so that a block covers this one blow and does not linger for the next.
        AppliedEffects blocks;
        if (std::ranges::find(_shielded, target.Get()) != _shielded.end())
            if (EquipItem* shield = EquipmentUtil::FindShield(model))
                blocks = shield->Use(EffectGroupType::BlockSelf, model);
        weapon.Use(EffectGroupType::Auto, model, data.Get());

        const auto params = New<EventSpawnEffectParams>();
        if (target->View()) params->Point = target->View()->GetTargetPosition();
        // Has to follow weapon.Use(): whether the target is dead and whether the hit was critical
        // are known only then, and the next target's blow may change the latter.
        AttackStateBaseCommon::SendSfxEvent(self, params, model.IsDead(), DamagePipeline::WasCritical());
        if (blocks)
            for (const Ref<Effect>& block : *blocks) block->Destroy();
        // A listener may have ended the level.
        if (!Controller().Alive()) return;
    }
    // Runs once per strike, not once per enemy, and only if a living enemy was newly struck.
    // Swinging at a corpse or at a bare shield restores nothing.
    if (hasHit) LevelData().HeroParty->CurrentParty().RestoreMana(n, 1);
}

// The ground.

AttackStateBase::AttackStateBase(int name, HeroController& controller, bool enabled, const RawNode& settings)
    : AttackStateCommonBase(name, controller, enabled, settings) {
    CanEnterToFalling = true;
}

void AttackStateBase::EnterState(Object* argument) {
    _currentWeaponViewDescription = ViewOf(Weapon());
    _attackShiftVelocity = {};
    // The lunges are taken only from a list of exactly ComboLength entries. Any other length
    // leaves them at zero, and the hero stands still while he strikes.
    if (_currentWeaponViewDescription && _currentWeaponViewDescription->Shift.size() == ComboLength)
        std::ranges::copy(_currentWeaponViewDescription->Shift, _attackShiftVelocity.begin());

    HeroController& controller = Controller();
    controller.IsAttacking = true;
    SetVal(AnimHash(), true);
    // While this is set the state turns the hero itself, with UpdateDirectionForce(), at the start
    // of a blow or when one is cut short.
    controller.StopUpdateDirectionFlag = true;
    if (Time::Now() - _lastAttackTime > ComboRestartTime) {
        _nextAttackNum = 0;
        Attack();
    }
    AttackStateCommonBase::EnterState(argument);
}

void AttackStateBase::ExitState() {
    // Attack() set the weapon's own speed. Left in place, it would carry over into the animations
    // of the next state.
    GetAnimator().SetSpeed(1);
    HeroController& controller = Controller();
    controller.IsAttacking = false;
    ClearMitigation();
    controller.StopUpdateDirectionFlag = false;
    // Clears the whole queue, so it does not matter at which blow of the combo the state is left.
    for (const int flag : attacksQueue) SetVal(flag, false);
    SetVal(AnimHash(), false);
    _nextAttack = false;
    _currentAttackHash = 0;
    AttackStateCommonBase::ExitState();
}

void AttackStateBase::Attack() {
    EquipItem* weapon = Weapon();
    if (weapon) ConsumeStamina(weapon->Description().StaminaCost);
    // One number picks everything about the blow: number 2 uses Speed[2], the table "2" and the
    // third lunge.
    const int k = GetAttackNum();
    GetAnimator().SetSpeed(SpeedAt(_currentWeaponViewDescription, k));
    StartTimings(std::to_string(k));

    HeroController& controller = Controller();
    // Must come before the velocity, which reads the facing: this is how the hero can turn between
    // two blows of a combo and lunge the new way.
    controller.UpdateDirectionForce();
    controller.Velocity = {FacingX() * _attackShiftVelocity[k], 0};
    _currentAttackHash = GetAttackBoolHash();
    SetVal(_currentAttackHash, true);
    _oncePerAttack = true;
    // A step of no time lets the animator take in the bool just set, before OnTick() reads its
    // state again.
    GetAnimator().Advance(0);
    _lastAttackTime = Time::Now();
}

void AttackStateBase::OnTick() {
    const float nt = NormalizedTime();
    CallTimings(nt);
    // A strike may have led to another state, and the rest of the tick must not act for one that
    // has been left.
    if (!IsCurrent()) return;
    TrySpawnAffixOnce(nt);
    // The bool set by Attack() marks a swing in progress. Everything below is for its end.
    if (_currentAttackHash != 0 && GetVal(_currentAttackHash)) return;

    // Flushes events that no tick reached: if the last one saw 0.93, a strike at 0.95 fires here.
    CallTimings(1);
    if (!IsCurrent()) return;
    if (_nextAttack) {
        _nextAttack = false;
        ++_nextAttackNum;
        // Without a chained blow, a held slide button asks for a block. If it is not held, or the
        // block state refuses, the hero goes on to run or idle.
        Attack();
    } else if (!Controller().IsSlidePressing || !SetState(HeroStateNames::BlockSelector)) {
        SwitchToIdleOrRun();
    }
}

void AttackStateBase::SwitchToIdleOrRun() {
    SetState(DirectionUtil::IsHorizontal(Controller().MoveVector) ? HeroStateNames::Run
                                                                  : HeroStateNames::Idle);
}

// Only records the wish, and only in the second half of the swing. The blow starts when the
// present one ends, and Attack() takes the stamina then, not here.
void AttackStateBase::PerformAttack() {
    if (NormalizedTime() < ChainTime) return;
    const EquipItem* weapon = Weapon();
    if (weapon && weapon->IsReady() && HasStaminaForUse(weapon->Description().StaminaCost))
        _nextAttack = true;
}

void AttackStateBase::PerformPowerAttack() {
    if (NormalizedTime() >= CancelTime) SetState(HeroStateNames::Skill);
}

void AttackStateBase::PerformSlide() {
    if (NormalizedTime() < CancelTime) return;
    Controller().UpdateDirectionForce();
    EnterSlideOrBlock();
}

void AttackStateBase::ProcessJumpButton() {
    if (NormalizedTime() >= CancelTime && Controller().IsNearGround) SetState(HeroStateNames::Jump);
}

// Only a turn cuts the swing short. Input towards the present facing, vertical input or none at
// all lets it play on, as does any input in its first 0.3.
void AttackStateBase::PerformMovement() {
    HeroController& controller = Controller();
    if (NormalizedTime() < CancelTime || DirectionUtil::IsVertical(controller.MoveVector)) return;
    const HorizontalDirection input = DirectionUtil::ToHorizontalDirection(controller.MoveVector);
    if (input == HorizontalDirection::None || input == Facing()) return;
    controller.UpdateDirectionForce();
    SwitchToIdleOrRun();
}

// The air.

AttackStateJumpBase::AttackStateJumpBase(int name, HeroController& controller, bool enabled,
                                         const RawNode& settings)
    : AttackStateCommonBase(name, controller, enabled, settings) {}

// There is no combo in the air, so each entry is one complete blow with its own stamina cost.
void AttackStateJumpBase::EnterState(Object* argument) {
    _currentWeaponViewDescription = ViewOf(Weapon());
    HeroController& controller = Controller();
    controller.IsAttacking = true;
    SetVal(AnimationHash::AttackInAir, true);
    SetVal(AnimHash(), true);
    controller.StopUpdateDirectionFlag = true;
    Attack();
    AttackStateCommonBase::EnterState(argument);
}

void AttackStateJumpBase::ExitState() {
    GetAnimator().SetSpeed(1);
    HeroController& controller = Controller();
    controller.IsAttacking = false;
    ClearMitigation();
    controller.StopUpdateDirectionFlag = false;
    SetVal(AnimHash(), false);
    SetVal(AnimationHash::Attack1, false);
    SetVal(AnimationHash::AttackInAir, false);
    _nextAttack = false;
    AttackStateCommonBase::ExitState();
}

void AttackStateJumpBase::Attack() {
    if (EquipItem* weapon = Weapon()) ConsumeStamina(weapon->Description().StaminaCost);
    GetAnimator().SetSpeed(SpeedAt(_currentWeaponViewDescription, AirSpeedIdx));
    StartTimings("j");
    SetVal(AnimationHash::Attack1, true);
    _oncePerAttack = true;
    GetAnimator().Advance(0);
}

void AttackStateJumpBase::OnTick() {
    const float nt = NormalizedTime();
    CallTimings(nt);
    if (!IsCurrent()) return;
    TrySpawnAffixOnce(nt);

    // The hero can still be steered during the swing. On the ground the lunge sets his velocity
    // instead.
    HeroController& controller = Controller();
    if (controller.MoveVector.x > 0)
        CharacterCommonLogic::MoveX(controller, HorizontalDirection::Right, controller.MaxHorizontalSpeed, 1);
    else if (controller.MoveVector.x < 0)
        CharacterCommonLogic::MoveX(controller, HorizontalDirection::Left, controller.MaxHorizontalSpeed, 1);

    if (!GetVal(AnimationHash::Attack1)) {
        // As on the ground, late events are flushed before the swing gives way, here to a fall.
        CallTimings(1);
        EnterJump(JumpState::PerformFall);
    }
    // Landing ends the swing even if it is unfinished. In the air a ladder is tried first, and the
    // climbing wall only if no ladder was entered.
    if (controller.IsOnGround)
        SetState(DirectionUtil::IsHorizontal(controller.MoveVector) ? HeroStateNames::Run
                                                                    : HeroStateNames::Idle);
    else if (!EnterLadderAbove() && controller.PointsUp() && controller.IsOnClimbingWall)
        SetState(HeroStateNames::ClimbingWall);
}

void AttackStateJumpBase::PerformPowerAttack() {
    if (NormalizedTime() >= CancelTime) SetState(HeroStateNames::Skill);
}

// In the air the slide button means a chase jump, which needs one to be left.
void AttackStateJumpBase::PerformSlide() {
    const HeroController& controller = Controller();
    if (NormalizedTime() >= CancelTime && !controller.IsOnGround && controller.ChaseJumpLeft > 0)
        SetState(HeroStateNames::ChaseJump);
}

void AttackStateJumpBase::ProcessJumpButton() {
    HeroController& controller = Controller();
    // Past the committed part of the swing, a remaining double jump may cut it short. Gravity is
    // reset before the second jump begins.
    if (NormalizedTime() < CancelTime || controller.DoubleJumpLeft < 1) return;
    controller.ResetGravity();
    EnterJump(JumpState::PerformSecondJump);
}

// The four states.

MeleeAttackState::MeleeAttackState(HeroController& controller, bool enabled, const RawNode& settings)
    : AttackStateBase(Name, controller, enabled, settings) {}

int MeleeAttackState::AnimHash() const {
    return MeleeFlag;
}

// A shield helps only when the two face each other: a hero facing right is blocked by an enemy
// facing left, but not by one facing right, whom he strikes from behind.
bool MeleeAttackState::IsShieldUsed(HorizontalDirection selfDirection, HorizontalDirection targetDirection,
                                    const Collider& collider) {
    return selfDirection != targetDirection && collider.GetSceneObject().Layer() == ShieldLayer;
}

void MeleeAttackState::OnAttack(const std::string& strValue) {
    const Ref<Collider>* collider = View().WeaponColliders.Find(strValue);
    EquipItem* weapon = Weapon();
    // A key without a collider, or a hero without a weapon, makes the timing pass without effect.
    if (!collider || !weapon) return;
    DamageDestructibles(**collider, *weapon);
    const int k = GetAttackNum();
    // The modifier grows by a quarter with each blow: -0.25 for number 0, 0 for number 1, 0.25 for
    // number 2. Only the last blow of the combo shakes the camera.
    StrikeEnemies(**collider, *weapon, GroundEnemyMask, static_cast<float>(k) * 0.25f - 0.25f, 0.5f, true,
                  k == ComboLength - 1);
}

void MeleeAttackState::SpawnEmitterAffix() {
    if (EquipItem* weapon = Weapon())
        AttackStateBaseCommon::TrySpawnEmitterAffix(*weapon, *Controller().Character, {});
}

MeleeJumpAttackState::MeleeJumpAttackState(HeroController& controller, bool enabled, const RawNode& settings)
    : AttackStateJumpBase(Name, controller, enabled, settings) {}

int MeleeJumpAttackState::AnimHash() const {
    return MeleeFlag;
}

void MeleeJumpAttackState::OnAttack(const std::string& strValue) {
    const Ref<Collider>* collider = View().WeaponColliders.Find(strValue);
    EquipItem* weapon = Weapon();
    if (!collider || !weapon) return;
    DamageDestructibles(**collider, *weapon);
    // An air strike has no combo modifier and a level direction. It ignores shields and does not
    // shake the camera.
    StrikeEnemies(**collider, *weapon, AirEnemyMask, 0, 0, false, false);
}

void MeleeJumpAttackState::SpawnEmitterAffix() {
    if (EquipItem* weapon = Weapon())
        AttackStateBaseCommon::TrySpawnEmitterAffix(*weapon, *Controller().Character, {});
}

RangeAttackState::RangeAttackState(HeroController& controller, bool enabled, const RawNode& settings)
    : AttackStateBase(Name, controller, enabled, settings) {}

int RangeAttackState::AnimHash() const {
    return RangeFlag;
}

// The key names an emitter here, not a collider, and the combo number goes with it. The affixes
// are spawned by the shot itself, from the point it left.
void RangeAttackState::OnAttack(const std::string& strValue) {
    if (EquipItem* weapon = Weapon())
        FireWeaponShot(*Controller().Character, *weapon, strValue, GetAttackNum(), Facing());
}

RangeJumpAttackState::RangeJumpAttackState(HeroController& controller, bool enabled, const RawNode& settings)
    : AttackStateJumpBase(Name, controller, enabled, settings) {}

int RangeJumpAttackState::AnimHash() const {
    return RangeFlag;
}

void RangeJumpAttackState::OnAttack(const std::string& strValue) {
    // The index is 0 because an air attack has no combo number to pass.
    if (EquipItem* weapon = Weapon()) FireWeaponShot(*Controller().Character, *weapon, strValue, 0, Facing());
}

} // namespace Saltwake::World
