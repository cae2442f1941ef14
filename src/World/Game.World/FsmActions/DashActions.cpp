/*
 * Runs two ground moves of a character against the hero, a charge along the floor and a teleport
 * onto the hero's ground, as actions that are entered, ticked and finished. The charge measures
 * its floor on entry, then sets its speed on each tick until the way ends, an obstacle comes or a
 * shield stops it. The teleport waits for a grounded hero, looks for a spot behind and then in
 * front, and hands the jump to a coroutine that fades, moves and fades back. Both put flags on
 * shared objects, such as impulse immunity, the hero's control and the Cast animation, so each
 * OnFinish must undo what its run began.
 */
#include "World/Game.World/FsmActions/DashActions.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/EffectExtraData.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Futures/Tweens/InterpolateFuture.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"
#include "World/Game.World/Characters/_Base/AnimationHash.h"
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/DataContainers/EffectViewExtraData.h"

namespace Saltwake::World {

namespace {

// Pushing accepts contact with the body or the shield, while the ray that looks for a block must
// hit the shield alone.
constexpr uint32_t PlayerMask = LayerUtil::GetLayerMask({GameLayers::Player, GameLayers::PlayerShield});
constexpr uint32_t ShieldMask = LayerUtil::GetLayerMask(GameLayers::PlayerShield);
constexpr uint32_t FloorMask = CharacterCommonLogic::FloorMask;

} // namespace

FsmSpringAction::FsmSpringAction(const RawNode& node)
    : FsmCharacterAction(node), _speed(node.GetFloat("s")), _push(node.GetBool("p")),
      _wait(node.GetFloat("w")), _longest(node.GetFloat("d")), _backwards(node.GetBool("b")),
      _blockable(node.GetBool("bl")) {}

// Flags and counters are reset here because the action object is used again. Immunity and the
// effect come before the floor test, so that OnFinish has a matching pair to undo even when the
// dash ends at once.
void FsmSpringAction::OnEnter() {
    _isPushing = _loseControl = false;
    _counter = _distance = 0;
    FindActors();
    Controller().ImmuneToImpulse = true;
    Character().SendMessage(CreateSpringEffect);
    _direction = View().GetDirection();
    if (_backwards) _direction = DirectionUtil::Inverse(_direction);
    _startPosition = Position();

    // Probes the floor every half unit and stops at the first gap. With a longest way of 3.2,
    // steps is 7 and the probes run from 0.5 to 3.0; if the one at 2.5 finds no ground, the
    // distance is 2.0.
    const Vector2 step = DirectionUtil::ToV2(_direction) * 0.5f;
    const int steps = static_cast<int>(std::floor(2 * _longest)) + 1;
    for (int i = 1; i < steps; ++i) {
        if (!IsGroundAt(_startPosition + static_cast<float>(i) * step)) break;
        _distance = static_cast<float>(i) * 0.5f;
    }
    _distance = std::min(_distance, _longest);
    // A way of one unit or less is not worth a dash, so a hero's foe near a ledge stays where it
    // is.
    if (_distance <= 1) Finish();
}

void FsmSpringAction::OnTick() {
    if (!HasCharacter()) return;
    _counter += LTime::DeltaTime();
    if (_counter < _wait) return;

    // The speed is set anew on every tick after the wait, which keeps the charge even.
    MoveX(_direction, _speed);
    const Vector2 along = DirectionUtil::ToV2(_direction);
    // The ray starts one unit above the character's position and reaches one unit ahead. Its
    // result is used twice: Push leaves the hero in control behind a shield, and the block below
    // needs it.
    const bool shieldInWay =
        Physics::Raycast(Vector2(Position()) + Vector2(0, 1), along, 1, ShieldMask).has_value();
    CharacterView* hero = Hero();
    if (hero && _push && !hero->Controller()->IsDashing) Push(*hero, shieldInWay);

    // A parrying hero does not end the dash here, and neither does a hero for whom no shield item
    // is found.
    if (hero && shieldInWay && _blockable && !hero->Controller()->IsParring) {
        if (EquipItem* shield = EquipmentUtil::FindShield(hero->Model())) {
            const auto view = New<EffectViewExtraData>();
            // The block effect points against the way the character faces and half a unit up, for
            // example (-1, 0.5) when it faces right.
            view->Direction = {DirectionUtil::ToV2(DirectionUtil::Inverse(View().GetDirection())).x, 0.5f};
            const auto data = New<EffectExtraData>();
            data->SetExtraValue(EffectViewExtraData::Hash, view);
            shield->Use(EffectGroupType::BlockTarget, Character().Model(), data.Get());
        }
        // Using the shield may remove the character, hence the new test. Clearing the immunity
        // before Finish also makes OnFinish skip its cut to a third, so the velocity left by the
        // block stays whole.
        if (HasCharacter()) Controller().ImmuneToImpulse = false;
        Finish();
        return;
    }
    // The distance is measured from the start in both axes, so a change of height counts towards
    // it as well.
    const bool far = glm::distance(Vector2(Position()), _startPosition) >= _distance;
    if (far || HasObstacle(Position(), along, 1)) {
        Controller().Velocity = {};
        Finish();
    }
}

// Runs on each tick of contact. Control is taken from the hero only once per dash, because the
// cause is counted up and OnFinish counts it down a single time; _loseControl remembers that debt.
void FsmSpringAction::Push(CharacterView& hero, bool shieldInWay) {
    if (Physics::Overlap(View().GetCollider(ColliderIdx::Push), PlayerMask).empty()) return;
    _isPushing = true;
    CharacterControllerBase& heroController = *hero.Controller();
    if (!shieldInWay && !_loseControl) {
        heroController.IncDisableControlCause(DisableControlCauseEnum::Pushed);
        _loseControl = true;
    }
    // Only ever raises the hero's speed: at a dash speed of 8, a hero moving at 12 in either
    // direction keeps its own. The vertical part is left alone so that falling goes on.
    if (_speed > std::abs(heroController.Velocity.x))
        heroController.Velocity = {_speed * DirectionUtil::ToV2(_direction).x, heroController.Velocity.y};
}

void FsmSpringAction::OnFinish() {
    // The hero gets its control back even when the dasher is gone in the middle of its dash.
    if (std::exchange(_isPushing, false)) {
        if (CharacterView* hero = Hero()) {
            if (std::exchange(_loseControl, false))
                hero->Controller()->DecDisableControlCause(DisableControlCauseEnum::Pushed);
            // The hero keeps a third of its velocity, so a push at 9 ends as a slide at 3.
            hero->Controller()->Velocity /= 3.f;
        }
    }
    if (!HasCharacter()) return;
    Character().SendMessage(DestroySpringEffect);
    // The immunity flag doubles as a sign that no shield stopped the dash; it must be read before
    // it is cleared.
    if (Controller().ImmuneToImpulse) Controller().Velocity /= 3.f;
    Controller().ImmuneToImpulse = false;
}

FsmTeleportToPlayerAction::FsmTeleportToPlayerAction(const RawNode& node)
    : FsmCharacterAction(node), _minDistance(node.GetFloat("mind")), _maxDistance(node.GetFloat("maxd")),
      _interval(node.GetFloat("i")), _fadeOutTime(node.GetFloat("it")), _fadeInTime(node.GetFloat("ot")),
      _giveUpTime(node.GetFloat("ft")), _longestJump(node.GetFloat("td")) {}

// The material drivers are held weakly, since the objects that own them may go away while a fade
// is running.
void FsmTeleportToPlayerAction::OnEnter() {
    FindActors();
    _drivers.clear();
    for (auto* driver :
         GetAnimator().GetSceneObject().GetComponentsInChildren<CharacterLitMaterialComponent>(true))
        _drivers.emplace_back(driver);
}

// Two clocks run side by side: one spaces the attempts, the other limits the whole wait. A jump
// under way is never cut short by the limit.
void FsmTeleportToPlayerAction::OnTick() {
    if (!HasCharacter()) return;
    _elapsedTime += LTime::DeltaTime();
    _elapsedFinishTime += LTime::DeltaTime();
    if (_elapsedFinishTime > _giveUpTime && !_isTeleporting) {
        Finish();
        return;
    }
    CharacterView* hero = Hero();
    if (hero && hero->Controller()->IsOnGround && _elapsedTime >= _interval && !_isTeleporting)
        Attempt(*hero);
}

void FsmTeleportToPlayerAction::Attempt(CharacterView& hero) {
    _heroPosition = GroundAnchor(hero);
    const auto* box = As<BoxCollider>(&View().GetCollider(ColliderIdx::Common));
    _halfWidth = box ? box->Size().x / 2 : 0;
    // Half the body's width is added here and taken off again in FindSpot. With a largest distance
    // of 4 and a box 1 wide the search reaches 4.5, and open floor gives a spot 4 away.
    _checkDistance = _maxDistance + _halfWidth;

    const float behind = -DirectionUtil::ToV2(hero.View()->GetDirection()).x;
    std::optional<Vector3> spot = FindSpot(_heroPosition, behind, FindEdge(_heroPosition, behind));
    if (!spot) spot = FindSpot(_heroPosition, -behind, FindEdge(_heroPosition, -behind));
    // A failed attempt also restarts the interval, so the rays are not cast again on the next
    // tick.
    _elapsedTime = 0;
    if (spot) StartTeleport(*spot);
}

// A hero standing half over a ledge has floor under one side only; the anchor then moves to that
// hit, so that FindEdge starts above real floor. With hits on both sides, or none, the hero's own
// x is kept.
Vector3 FsmTeleportToPlayerAction::GroundAnchor(CharacterView& hero) const {
    const float heroX = PositionOf(hero).x;
    std::optional<float> right;
    std::optional<float> left;
    for (const RayHit& hit :
         hero.Controller()->FindCollisions(RaycastGroupIdx::Common, FloorMask, {RaycastSide::Down})) {
        if (hit.Point.x >= heroX) right = hit.Point.x;
        else left = hit.Point.x;
    }
    float x = heroX;
    if (right && !left) x = *right;
    else if (left && !right) x = *left;
    return {x, PositionOf(hero).y, 0};
}

// Starts from the farthest point allowed and lets the wall and the floor's end pull it nearer, so
// the tighter limit wins.
float FsmTeleportToPlayerAction::FindEdge(Vector3 anchor, float direction) const {
    const Vector2 along{direction, 0};
    float edge = anchor.x + direction * _checkDistance;
    const auto nearer = [&](float x) {
        if (std::abs(x - anchor.x) < std::abs(edge - anchor.x)) edge = x;
    };
    const auto wall = Physics::Raycast(Vector2(anchor) + Vector2(0, 1.5f), along, _checkDistance, FloorMask);
    // A hit at fraction zero lies at the ray's very start and tells nothing about the way ahead,
    // so it is passed over.
    if (wall && wall->Fraction != 0) nearer(wall->Point.x);

    std::array<RayHit, 8> buffer;
    // The ray runs 0.1 below the anchor, through the floor pieces themselves. The loop below stops
    // at the first hit beyond the check distance and so relies on hits ordered from near to far.
    const std::span<RayHit> hits =
        Physics::RaycastAll(Vector2(anchor) - Vector2(0, 0.1f), along, Math::Infinity, FloorMask, buffer);
    if (!hits.empty()) {
        const auto farSide = [&](const Collider& collider) {
            const Bounds bounds = collider.WorldBounds();
            return direction > 0 ? bounds.max.x : bounds.min.x;
        };
        const auto nearSide = [&](const Collider& collider) {
            const Bounds bounds = collider.WorldBounds();
            return direction > 0 ? bounds.min.x : bounds.max.x;
        };
        float floorEdge = farSide(*hits[0].Collider);
        for (size_t i = 1; i < hits.size(); ++i) {
            if (hits[i].Distance > _checkDistance) break;
            // Gaps narrower than 0.1 are bridged; overlapping pieces join too. A piece only carries the
            // edge on: one that ends short of it, such as the plank behind a hero on a joint, takes none
            // away.
            if ((nearSide(*hits[i].Collider) - floorEdge) * direction < 0.1f) {
                // Going right, a piece from 0 to 3 and one from 3.05 to 5 give an edge at 5; a
                // next piece from 5.2 is not joined.
                const float far = farSide(*hits[i].Collider);
                if ((far - floorEdge) * direction > 0) floorEdge = far;
            }
        }
        nearer(floorEdge);
    }
    return edge;
}

std::optional<Vector3> FsmTeleportToPlayerAction::FindSpot(Vector3 anchor, float direction,
                                                           float edge) const {
    // The body must fit before the edge: an edge 3 away and a half width of 0.5 leave room for
    // 2.5, and the spot lies there if the least distance is below 2.5.
    const float room = std::min(_checkDistance, std::abs(edge - anchor.x)) - _halfWidth;
    if (room <= _minDistance) return std::nullopt;
    return Vector3(anchor.x + direction * room, anchor.y, 0);
}

void FsmTeleportToPlayerAction::StartTeleport(Vector3 spot) {
    // This limit is on the character's own way to the spot, whereas the earlier distances are all
    // counted from the hero.
    if (glm::distance(Position(), spot) > _longestJump) {
        ExitWithEvent(BreakTeleport);
        return;
    }
    // Set before the coroutine starts, since it keeps OnTick from giving up or beginning a second
    // jump.
    _isTeleporting = true;
    SetBool(AnimationHash::Idle, false);
    SetBool(AnimationHash::Cast, true);
    _teleport = FutureUtil::Coroutine(Jump(spot))->Run();
}

Routine FsmTeleportToPlayerAction::Jump(Vector3 spot) {
    const InterpolateAction<float> fade = [this](float from, float to, float t) {
        SetFade(_drivers, from + (to - from) * t);
    };
    View().GaussianStrokeEnable(false);
    Character().SendMessage(CreateTrailEffect);
    co_yield New<InterpolateFuture<float>>(1.f, 0.f, _fadeOutTime, fade)->Run();

    // The move happens between the fades, at fade value 0, so the change of place is not seen. Old
    // velocity is dropped so that it does not carry the character off the new spot.
    View().SetPosition(spot);
    Controller().Velocity = {};
    if (const CharacterView* hero = Hero()) Face(Vector2(PositionOf(*hero) - spot));
    co_yield New<InterpolateFuture<float>>(0.f, 1.f, _fadeInTime, fade)->Run();

    View().GaussianStrokeEnable(true);
    Character().SendMessage(DestroyTrailEffect);
    // Forgotten before the exit, so that OnFinish does not take the coroutine it is called from
    // for one to cancel.
    _teleport = nullptr;
    ExitWithEvent(Teleport);
}

void FsmTeleportToPlayerAction::OnFinish() {
    _isTeleporting = false;
    _elapsedTime = _elapsedFinishTime = 0;
    if (!HasCharacter()) return;
    SetBool(AnimationHash::Cast, false);
    // A teleport still held here was interrupted: its fade may have stopped at any value, so it is
    // set back to 1 and the trail is removed.
    if (const Ref<IFuture> teleport = std::exchange(_teleport, nullptr); teleport && !teleport->HasEnded()) {
        teleport->Cancel();
        SetFade(_drivers, 1);
        Character().SendMessage(DestroyTrailEffect);
    }
}

} // namespace Saltwake::World
