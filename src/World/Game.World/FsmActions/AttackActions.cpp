/*
 * Runs strikes and casts as states of a character's machine. An attack raises an animator bool,
 * then turns each message that carries animation parameters into an emitter shot and a weapon
 * overlap; whoever the overlap finds is hit, blocks or parries. The bool is also the clock of
 * attacks and casts: set at the start, polled on each tick, and lowered on finish. A strike can
 * move the machine on or cost the attacker its controller halfway, so the steps after it ask again
 * before they go on. Casts and laser tags share the helpers that find where an aiming line starts.
 */
#include "World/Game.World/FsmActions/AttackActions.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Damage/DamagePipeline.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectExtraData.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Components/Animation/AnimationEventsReceiver.h"
#include "Shell/Game/Utils/SerializeUtils.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"
#include "World/Game.World/DataContainers/EffectViewExtraData.h"

namespace Saltwake::World {

namespace {

// Holds body and shield in one mask, so that a single overlap query tells both who is touched and
// whether a shield is in the way.
constexpr uint32_t PlayerMask = LayerUtil::GetLayerMask({GameLayers::Player, GameLayers::PlayerShield});
constexpr int PlayerShieldLayer = LayerUtil::GetLayer(GameLayers::PlayerShield);

// The collider stays null for a push, which has a direction but no point of contact.
Ref<EffectExtraData> HitData(Vector2 direction, Collider* collider = nullptr) {
    const auto view = New<EffectViewExtraData>();
    view->Collider = collider;
    view->Direction = direction;
    const auto data = New<EffectExtraData>();
    data->SetExtraValue(EffectViewExtraData::Hash, view);
    return data;
}

/// The start of a line: the emitter's object, or the character's target point.
SceneObject* StartOfLine(CharacterView& character, std::string_view emitter) {
    if (!emitter.empty()) {
        // A named emitter that isn't found falls through to the same start as an empty name.
        if (SceneObject* object = FsmWorldLinks::FindEmitterObject(character, emitter)) return object;
    }
    return character.View()->TargetPoint ? character.View()->TargetPoint.Get() : character.View()->Root.Get();
}

// Makes a similar choice to StartOfLine but yields a point. A tracking line needs the object to
// follow, while SetPos needs coordinates.
Vector3 StartPosition(CharacterView& character, std::string_view emitter) {
    if (!emitter.empty()) {
        if (const auto position = FsmWorldLinks::Instance().FindEmitterPosition(character, emitter))
            return *position;
    }
    return character.View()->GetTargetPosition();
}

} // namespace

// The hash is taken from the member _animation, so _animation must stay declared before
// _animationHash: members are built in the order of their declaration.
FsmAttackAction::FsmAttackAction(const RawNode& node)
    : FsmCharacterAction(node), _animation(node.GetString("a")),
      _animationHash(Strings::StableHash(_animation)),
      _previousAnimationHash(Strings::StableHash(node.GetString("pa"))), _waitForPrevious(node.GetBool("w")) {
}

// With "w" the start is left to OnTick, which waits for the bool "pa" to drop. The flag is cleared
// here so that a state entered again doesn't count as started.
void FsmAttackAction::OnEnter() {
    _initialized = false;
    FindActors();
    if (!_waitForPrevious) Start();
}

void FsmAttackAction::Start() {
    _lockDamage = false;
    Controller().ImmuneToImpulse = true;
    Controller().IsAttacking = true;
    // The exchange gives back the old flag, so the handler is added once however often this runs,
    // and OnFinish removes it by the same flag.
    if (!std::exchange(_subscribed, true)) Character().Message.Add({this, &FsmAttackAction::OnMessage});
    ResetBools();
    RestartIfRepeated(_animation);
    SetBool(_animationHash, true);
    RememberLastBool(_animation);
    _initialized = true;
}

void FsmAttackAction::OnTick() {
    if (!HasCharacter()) return;
    // Before Start the own bool isn't up yet. Without this return the test below would take that
    // for the end of the animation and finish at once.
    if (!_initialized) {
        if (_waitForPrevious && !GetBool(_previousAnimationHash)) Start();
        return;
    }
    if (!GetBool(_animationHash)) Finish();
}

void FsmAttackAction::OnMessage(CharacterView&, std::string_view, int, Object* argument) {
    const auto* params = As<Box<AnimationParams>>(argument);
    // The message's name isn't looked at; the boxed parameters alone mark an animation event. Once
    // a blow has landed, _lockDamage silences the later events of the same attack.
    if (_lockDamage || !params || !IsWorking()) return;
    const std::string name = params->value.StrValue;
    if (!name.empty()) {
        RangedStrike(name);
        const CharacterView* hero = Hero();
        // A dashing hero slips the weapon but not the emitter's shot, which has already been
        // tried.
        if (!hero || !hero->Controller()->IsDashing) MeleeStrike(name);
    }
    // An event with an empty name strikes nothing yet still raises Attack. The state is asked
    // again because a shield may have sent the machine on by Block, and Attack must not follow
    // that.
    if (IsWorking()) ExitWithEvent(Attack);
}

void FsmAttackAction::RangedStrike(std::string_view emitter) {
    FsmWorldLinks::Instance().TryEmit(Character(), emitter, std::nullopt, nullptr);
}

// Overlaps the collider of this name with the player's layers and settles each target in turn: a
// plain hit, a block that still lets the weapon's effects through, or a parry that stops them.
void FsmAttackAction::MeleeStrike(std::string_view colliderName) {
    EquipItem* weapon = EquipmentUtil::FindWeapon(Character().Model());
    const Ref<Collider>* weaponCollider = View().WeaponColliders.Find(colliderName);
    if (!weapon || !weaponCollider) return;
    const std::vector<Collider*> overlaps = Physics::Overlap(**weaponCollider, PlayerMask);
    if (overlaps.empty()) return;
    // Asked over all overlaps before the loop, so that a body listed ahead of its shield still
    // counts as shielded.
    const bool shieldRaised = std::ranges::any_of(overlaps, [](const Collider* collider) {
        return collider->GetSceneObject().Layer() == PlayerShieldLayer;
    });

    // Keeps the attacker alive through the hit, which may drop its machine.
    const Ref<CharacterView> self = &Character();
    for (Collider* overlap : overlaps) {
        if (_lockDamage || !IsWorking()) break;
        const auto* pointer = overlap->GetSceneObject().GetComponent<CharacterViewPtr>();
        const Ref<CharacterView> target = pointer ? pointer->Pointer.Get() : nullptr;
        if (!target || !target->Controller() || target->Model().IsDead() || target->Controller()->IsDamaged)
            continue;

        const HorizontalDirection facing = View().GetDirection();
        // A shield helps only when the two face opposite ways. An attacker facing right is stopped
        // by a target facing left, while one facing right too is struck as if it had no shield.
        const bool shieldCounts = shieldRaised && facing != target->View()->GetDirection();
        const bool parrying = target->Controller()->IsParring;
        AppliedEffects selfEffects;
        EquipItem* shield = shieldCounts ? EquipmentUtil::FindShield(target->Model()) : nullptr;
        if (shield) {
            // Taken up before the weapon is used, so that the shield's own effects are in force
            // while a blocked hit is worked out.
            selfEffects = shield->Use(parrying ? EffectGroupType::ParrySelf : EffectGroupType::BlockSelf,
                                      target->Model());
        }
        if (!(shield && parrying)) {
            // Locked before the weapon is used, so that a message sent during the hit can't strike
            // again.
            _lockDamage = true;
            const Ref<EffectExtraData> hit = HitData({DirectionUtil::ToV2(facing).x, 0.5f}, overlap);
            weapon->Use(EffectGroupType::Auto, target->Model(), hit.Get());
            self->SendMessage(DamagePipeline::WasCritical() ? CreateCritHitEffect : CreateHitEffect);
        }
        // After an unshielded hit the lock ends the loop on its next pass, so one attack hurts one
        // target at most.
        if (!shield) continue;

        if (selfEffects) {
            // The shield's own effects last for this one hit. Some may have ended by themselves,
            // hence the test.
            for (const Ref<Effect>& effect : *selfEffects) {
                if (!effect->IsDestroyed()) effect->Destroy();
            }
        }
        // The hit may have taken the controller away. Immunity is lifted before the push below,
        // which would otherwise meet an attacker still immune to impulses.
        if (self->Controller()) {
            self->Controller()->ImmuneToImpulse = false;
            if (parrying) self->Controller()->IsAttacking = false;
        }
        GetFsm().StartWithEvent(Block);
        // The push goes against the attacker's facing and upwards: one that faces right is thrown
        // to the left.
        const Ref<EffectExtraData> push =
            HitData({DirectionUtil::ToV2(DirectionUtil::Inverse(facing)).x, 0.5f});
        shield->Use(parrying ? EffectGroupType::ParryTarget : EffectGroupType::BlockTarget, self->Model(),
                    push.Get());
        break;
    }
}

void FsmAttackAction::OnFinish() {
    // The flag drops even when the character is gone, so that the next entry subscribes anew. If
    // Start never ran, there is no handler to remove.
    if (std::exchange(_subscribed, false) && HasCharacter())
        Character().Message.Remove({this, &FsmAttackAction::OnMessage});
    if (!HasCharacter()) return;
    Controller().ImmuneToImpulse = false;
    Controller().IsAttacking = false;
    SetBool(_animationHash, false);
}

FsmCastAction::FsmCastAction(const RawNode& node)
    : FsmCharacterAction(node), _animationHash(Strings::StableHash(node.GetString("a"))),
      _drawLine(node.GetBool("lt")), _keepOnTarget(node.GetBool("kt")), _emitter(node.GetString("en")),
      _asset(node.GetString("ass")), _length(node.GetFloat("l")), _tail(node.GetFloat("tail")),
      _alpha(SerializeUtils::DeserializeAnimationCurve(node.GetRawNodeArray("data"))) {}

void FsmCastAction::OnEnter() {
    FindActors();
    ResetBools();
    SetBool(_animationHash, true);
    // Advances by no time, between raising the bool and reading the emitter's position for the
    // line.
    GetAnimator().Advance(0);
    // The factory is an optional hook. Without it, or when it gives no line, the cast plays on
    // with no line.
    if (!_drawLine || !FsmWorldLinks::Instance().CreateLine) return;
    _line = FsmWorldLinks::Instance().CreateLine(_asset);
    if (!_line) return;
    _line->SetTail(_tail);
    _line->SetLength(_length);
    _line->SetAlpha(0);
    LayLine();
}

// Without a hero the line stays where it last lay.
void FsmCastAction::LayLine() const {
    if (const CharacterView* hero = Hero())
        _line->SetPos(StartPosition(Character(), _emitter), TargetPositionOf(*hero));
}

void FsmCastAction::OnTick() {
    if (!HasCharacter()) return;
    if (_line) {
        const float time = GetAnimator().CurrentState().NormalizedTime;
        // The curve is read by the animation's normalized time, not by seconds, so it stretches
        // with the clip; values outside 0 to 1 are clamped.
        _line->SetAlpha(Math::Clamp01(_alpha.Evaluate(time)));
        if (_keepOnTarget) LayLine();
    }
    if (!GetBool(_animationHash)) Finish();
}

void FsmCastAction::OnFinish() {
    if (HasCharacter()) SetBool(_animationHash, false);
    // Fades from the alpha reached so far, so that a cast cut short doesn't make its line jump.
    // This runs even when the character is gone.
    if (const Ref<IAimingLine> line = std::exchange(_line, nullptr))
        line->ChangeAlpha(line->CurrentAlpha(), 0, 0.3f);
}

FsmLaserTagAction::FsmLaserTagAction(const RawNode& node)
    : FsmCharacterAction(node), _keepOnTarget(node.GetBool("kt")), _emitter(node.GetString("en")),
      _asset(node.GetString("ass")), _length(node.GetFloat("l")), _tail(node.GetFloat("tail")),
      _time(node.GetFloat("t")),
      _alpha(SerializeUtils::DeserializeAnimationCurve(node.GetRawNodeArray("data"))) {}

// Starts and finishes within one call. The fade is handed to the line, and OnFinish merely drops
// the reference.
void FsmLaserTagAction::OnEnter() {
    FindActors();
    CharacterView* hero = Hero();
    const FsmWorldLinks& links = FsmWorldLinks::Instance();
    if (hero) {
        SceneObject& start = *StartOfLine(Character(), _emitter);
        SceneObject& target = hero->View()->TargetPoint ? *hero->View()->TargetPoint : *hero->View()->Root;
        // There is no tick here to move the line, so one that keeps on target is given both
        // objects. If the tracking hook is unset, no plain line takes its place.
        if (_keepOnTarget && links.CreateTrackingLine) {
            _line = links.CreateTrackingLine(target, start, _asset);
        } else if (!_keepOnTarget && links.CreateLine) {
            _line = links.CreateLine(_asset);
            if (_line) _line->BindToCharacter(Character().Model());
        }
        if (_line) {
            _line->SetTail(_tail);
            _line->SetLength(_length);
            _line->SetAlpha(0);
            _line->ChangeAlpha(_alpha, _time);
            _line->SetPos(StartPosition(Character(), _emitter), target.Position());
        }
    }
    // Also reached without a hero or a line, so that the machine isn't held up.
    Finish();
}

} // namespace Saltwake::World
