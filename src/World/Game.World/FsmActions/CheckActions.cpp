/*
 * Asks questions about the character's surroundings, health, items and foes, and answers each with
 * an event for its state machine. Most checks look up on entry what they need, then let Check work
 * out the answer and raise one event; where that returns false, a check that isn't cyclical
 * finishes. Sight is tested again by a timer when cyclical, the search for faction members runs on
 * each tick, and the choice of a safe direction is made once on entry. Hero checks treat a missing
 * hero as an answer of its own, such as far, not attacking or not observed.
 */
#include "World/Game.World/FsmActions/CheckActions.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Model/Game.Models/Effects/EffectCalculator.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Shell/Game/Common/GameLayers.h"
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"

namespace Saltwake::World {

namespace {

constexpr uint32_t GroundMask = LayerUtil::GetLayerMask(GameLayers::Ground);
constexpr uint32_t PlatformMask = LayerUtil::GetLayerMask(GameLayers::Platform);
constexpr size_t MostColliders = 16;

/// ">" when the value is greater, "<" when smaller, "=" else.
std::string_view Compare(float value, float with) {
    // The results are themselves the names of the events. "=" needs exact equality, which whole
    // counts reach easily and measured distances seldom do.
    if (value > with) return ">";
    return value < with ? "<" : "=";
}

bool IsInvisible(ICharacter& character) {
    return character.EffectCalculators().Calculate(InvisibilityCalculatorResult()).Has;
}

} // namespace

bool FsmCheckDistanceToGroundAction::Check() {
    return ExitWithEvent(Compare(Controller().DistanceToFloor, _distance));
}

FsmCheckEffectsCountAction::FsmCheckEffectsCountAction(const RawNode& node)
    : FsmCheckAction(node), _calculator(node.GetString("calc")), _count(node.GetInt("c")) {}

void FsmCheckEffectsCountAction::OnEnter() {
    FindActors();
    // Check reads _found without a null test, so this lookup has to come first.
    _found = &Character().Model().EffectCalculators().GetCalc(ParseEnum<EffectCalculatorType>(_calculator));
    if (!Check() && !Cyclical()) Finish();
}

bool FsmCheckEffectsCountAction::Check() {
    return ExitWithEvent(Compare(static_cast<float>(_found->EffectCount()), static_cast<float>(_count)));
}

bool FsmCheckEndOfGroundAction::Check() {
    HorizontalDirection direction = View().GetDirection();
    if (_behind) direction = DirectionUtil::Inverse(direction);
    // Probes the ground one direction vector away from the character, ahead of it or, with
    // _behind, at its back.
    const Vector2 point = Vector2(Position()) + DirectionUtil::ToV2(direction);
    return ExitWithEvent(IsGroundAt(point) ? IsGround : IsGroundEnd);
}

bool FsmCheckEnemyHealthAction::Check() {
    const ICharacter& model = Character().Model();
    // The casts keep the fraction: 30 of 40 gives 0.75, where whole numbers would give 0. A
    // maximum of zero counts as an empty bar instead of dividing by zero.
    const float share = model.MaxHealth() > 0
                            ? static_cast<float>(model.Health()) / static_cast<float>(model.MaxHealth())
                            : 0;
    // A share equal to the threshold counts as more.
    return ExitWithEvent(_value <= share ? IsMore : IsLess);
}

FsmCheckItemReadyAction::FsmCheckItemReadyAction(const RawNode& node)
    : FsmCheckAction(node), _item(node.GetString("i")), _angle(node.GetInt("a")), _use(node.GetBool("u")),
      _distance(node.GetFloat("d")), _onlyX(node.GetBool("x")), _atLeast(node.GetBool(">")) {}

void FsmCheckItemReadyAction::OnEnter() {
    FindActors();
    // Cleared first, so that an item found on an earlier entry isn't used when no slot holds the
    // key now. The first match in sorted order wins.
    _found = nullptr;
    for (ItemSlot& slot : Character().Model().ItemSlots().GetSortedCollection()) {
        if (EquipItem* item = slot.GetItem(); item && item->Description().Key() == _item) {
            _found = item;
            break;
        }
    }
    if (!Check() && !Cyclical()) Finish();
}

// An angle or distance of zero switches that test off. With both off, a ready item is enough and
// no hero is needed.
bool FsmCheckItemReadyAction::Holds() const {
    if (!_found || !_found->IsReady()) return false;
    const CharacterView* hero = Hero();
    if ((_angle > 0 || _distance > 0) && !hero) return false;
    if (_angle > 0) {
        const Vector2 toHero = Vector2(PositionOf(*hero) - Position());
        const float angle = std::abs(Math::SignedAngle(toHero, DirectionUtil::ToV2(View().GetDirection())));
        // The angle is the full width of the cone: 90 allows 45 degrees to either side of the
        // facing.
        if (angle > static_cast<float>(_angle) / 2) return false;
    }
    if (_distance > 0) {
        const Vector3 offset = PositionOf(*hero) - Position();
        const float distance = _onlyX ? std::abs(offset.x) : glm::length(offset);
        // The limit itself passes both ways: with _distance 5, a hero exactly 5 away is neither
        // too near nor too far.
        if (_atLeast ? distance < _distance : distance > _distance) return false;
    }
    return true;
}

bool FsmCheckItemReadyAction::Check() {
    if (!Holds()) return ExitWithEvent(NotReady);
    // Used before the event is raised, since the event may end this state. Holds has just shown
    // that _found isn't null.
    if (_use) _found->Use(EffectGroupType::Auto, Character().Model());
    return ExitWithEvent(Ready);
}

bool FsmCheckObstacleAction::Check() {
    HorizontalDirection direction = View().GetDirection();
    if (_behind) direction = DirectionUtil::Inverse(direction);
    // The base's function is named in full because the plain name HasObstacle stands for the event
    // in this class.
    const bool blocked =
        FsmCharacterAction::HasObstacle(Position(), DirectionUtil::ToV2(direction), _distance);
    return ExitWithEvent(blocked ? HasObstacle : NoObstacle);
}

void FsmCheckPlayerAttackingAction::OnEnter() {
    FindActors();
    const CharacterView* hero = Hero();
    // Looked up once per entry; Check then reuses the pointer on every pass.
    _heroWeapon = hero ? EquipmentUtil::FindWeapon(hero->Model()) : nullptr;
    if (!Check() && !Cyclical()) Finish();
}

bool FsmCheckPlayerAttackingAction::Check() {
    const CharacterView* hero = Hero();
    bool attacking = hero && hero->Controller()->IsAttacking;
    if (attacking && _faceToFace) {
        const HorizontalDirection own = View().GetDirection();
        const float x = Position().x;
        const float heroX = PositionOf(*hero).x;
        // Facing opposite ways isn't enough, as two characters back to back do that too, so the
        // hero must also lie ahead. At x 2 facing right, a hero at 5 facing left counts; the same
        // hero at 0 doesn't.
        const bool facesHero = (own == HorizontalDirection::Left && x > heroX) ||
                               (own == HorizontalDirection::Right && x < heroX);
        attacking = own != hero->View()->GetDirection() && facesHero;
    }
    if (attacking) {
        // A weapon with an emitter threatens from any distance, so the range is asked only of the
        // others.
        const bool shoots = _heroWeapon && _heroWeapon->HasEmitter();
        attacking = shoots || glm::distance(PositionOf(*hero), Position()) < _distance;
    }
    return ExitWithEvent(attacking ? IsAttack : IsNotAttack);
}

bool FsmCheckPlayerNearAction::Check() {
    const CharacterView* hero = Hero();
    bool near = false;
    if (hero && !hero->Model().IsDead()) {
        const Vector3 heroPosition = PositionOf(*hero);
        // The raise lifts the hero's position for the full distance alone. With no raise, a hero
        // at (3, 4) seen from the origin is 5 away, but 3 with _onlyX.
        const float distance = _onlyX ? std::abs(heroPosition.x - Position().x)
                                      : glm::distance(heroPosition + Vector3(0, _raise, 0), Position());
        near = distance <= _distance;
    }
    return ExitWithEvent(near ? IsNear : IsFar);
}

// The numbers are fallbacks for keys that the node leaves out; the three shapes themselves are
// switched on by "fb", "bb" and "c".
FsmCheckPlayerObservedAction::FsmCheckPlayerObservedAction(const RawNode& node)
    : FsmCharacterAction(node), _seeThroughWalls(node.GetBool("s")), _seeThroughPlatforms(node.GetBool("sp")),
      _forwardBox(node.GetBool("fb")), _backwardBox(node.GetBool("bb")), _circle(node.GetBool("c")),
      _forwardSize(node.GetFloat("fbx", 8), node.GetFloat("fby", 8)),
      _backwardSize(node.GetFloat("bbx", 3), node.GetFloat("bby", 8)), _circleSize(node.GetFloat("cs", 12)) {}

void FsmCheckPlayerObservedAction::OnEnter() {
    FindActors();
    Controller().SawEnemy = false;
    Test();
    // The first test may already have left the state, and a timer set after that would go on for a
    // state no longer at work.
    if (!IsWorking()) return;
    if (!Cyclical()) Finish();
    else SetTimer("check", {this, &FsmCheckPlayerObservedAction::Test}, 0.2f, /*once=*/false);
}

void FsmCheckPlayerObservedAction::Test() {
    if (!HasCharacter()) return;
    const bool observed = IsObserved();
    // Written before the event, so that a state entered by it already finds the new value.
    Controller().SawEnemy = observed;
    ExitWithEvent(observed ? Observed : NotObserved);
}

// The hero is seen when any enabled shape holds its target point and the line to it is free. Each
// shape is tested before the rays are cast, which spares the physics queries for a hero out of
// reach.
bool FsmCheckPlayerObservedAction::IsObserved() const {
    CharacterView* hero = Hero();
    if (!hero || hero->Model().IsDead() || IsInvisible(hero->Model())) return false;
    const Vector2 eye = TargetPosition();
    const Vector2 aim = TargetPositionOf(*hero);
    const float facing = DirectionUtil::ToV2(View().GetDirection()).x;
    // Left and bottom edges inside, right and top edges outside.
    const auto inBox = [&](Vector2 size, float side) {
        // The box starts at the eye and reaches to one side, centred on its height. With the eye
        // at (10, 2) and a size of 8 by 8, it covers x from 10 up to 18 on the right or from 2 up
        // to 10 on the left, and y from -2 up to 6.
        const float left = side > 0 ? eye.x : eye.x - size.x;
        const float bottom = eye.y - size.y / 2;
        return aim.x >= left && aim.x < left + size.x && aim.y >= bottom && aim.y < bottom + size.y;
    };
    if (_circle && glm::distance(eye, aim) <= _circleSize && IsLineFree(eye, aim)) return true;
    if (_forwardBox && inBox(_forwardSize, facing) && IsLineFree(eye, aim)) return true;
    // The negated facing puts this box at the character's back.
    return _backwardBox && inBox(_backwardSize, -facing) && IsLineFree(eye, aim);
}

bool FsmCheckPlayerObservedAction::IsLineFree(Vector2 from, Vector2 to) const {
    // Seeing through walls waives the platforms as well; _seeThroughPlatforms waives the platforms
    // alone.
    if (_seeThroughWalls) return true;
    const Vector2 line = to - from;
    const float length = glm::length(line);
    if (Physics::Raycast(from, line, length, GroundMask)) return false;
    return _seeThroughPlatforms || !Physics::Raycast(from, line, length, PlatformMask);
}

// Gives how far the character can go to one side: the shorter of the unbroken floor and the free
// way. A measure that is switched off counts as the whole _distance.
float FsmChooseSafeDirectionAction::SafeLength(Vector2 start, Vector2 side) const {
    float floor = _distance;
    if (_measureFloor) {
        // Counts the probe points half a unit apart, the start included. A _distance of 3 gives 7,
        // so the loop ends at offset 3; one below 0.5 gives 1, and the floor stays 0.
        const int count = static_cast<int>(std::floor(2 * _distance)) + 1;
        floor = 0;
        if (count > 1 && IsGroundAt(start + 0.5f * side)) {
            floor = 0.5f;
            for (int i = 2; i < count; ++i) {
                const float offset = static_cast<float>(i) * 0.5f;
                // Stops at the first gap, so ground beyond it doesn't count. If the probe at 2
                // fails, the floor is 1.5.
                if (!IsGroundAt(start + offset * side)) break;
                floor = offset;
            }
        }
    }
    float way = _distance;
    if (_measureWalls) {
        const auto hit = Physics::Raycast(start + Vector2(0, 0.5f), side, _distance, GroundMask);
        way = hit ? hit->Distance : _distance;
    }
    return std::min(floor, way);
}

void FsmChooseSafeDirectionAction::OnEnter() {
    FindActors();
    const Vector2 start = Position();
    const Vector2 left{-1, 0};
    const Vector2 right{1, 0};
    const Vector2 leftEnd = start + SafeLength(start, left) * left;
    const Vector2 rightEnd = start + SafeLength(start, right) * right;
    const CharacterView* hero = Hero();
    const Vector2 heroPosition = hero ? Vector2(PositionOf(*hero)) : start;
    // Compares where each way would end, not which side the hero is on. With the start at 0, the
    // hero at 2 and safe lengths of 1 left and 6 right, the ends lie 3 and 4 away, so it goes
    // right, past the hero. A tie goes left; without a hero the longer way wins.
    const HorizontalDirection chosen =
        glm::distance(heroPosition, rightEnd) > glm::distance(heroPosition, leftEnd)
            ? HorizontalDirection::Right
            : HorizontalDirection::Left;
    // The event is relative to the present facing: a choice of left is forward for a character
    // that already looks left.
    ExitWithEvent(chosen == View().GetDirection() ? IsForward : IsBackward);
}

void FsmCheckFactionMembersNearAction::OnTick() {
    if (!HasCharacter()) return;
    constexpr uint32_t Mask = LayerUtil::GetLayerMask({GameLayers::Enemy, GameLayers::Player});
    const Factions own = Character().Model().GetFaction();
    std::vector<Collider*> found = Physics::OverlapCircle(TargetPosition(), _radius, Mask);
    // Looks at no more than the first 16 colliders, the character's own included, so in a dense
    // crowd a match further down the list doesn't count.
    if (found.size() > MostColliders) found.resize(MostColliders);
    for (const Collider* collider : found) {
        const auto* pointer = collider->GetSceneObject().GetComponent<CharacterViewPtr>();
        const CharacterView* other = pointer ? pointer->Pointer.Get() : nullptr;
        if (!other || other == &Character() || other->Model().IsDead()) continue;
        const Factions faction = other->Model().GetFaction();
        const bool matches = _allies ? FactionsUtil::IsAllyFaction(own, faction)
                                     : FactionsUtil::IsHostileFaction(own, faction);
        if (matches) {
            ExitWithEvent(IsNear);
            // One match settles it. Leaving here keeps IsFar from being raised after IsNear.
            return;
        }
    }
    ExitWithEvent(IsFar);
}

} // namespace Saltwake::World
