/*
 * Implements the state-machine actions that drive a boss: opening and ending the fight, moving it
 * in its arena, choosing an attack and raining shots. The rain runs on as a coroutine and finishes
 * itself, while the other actions end within OnEnter. The selector uses the item of the slot it
 * picks and leaves by that slot's event, which the state machine can turn into the matching
 * attack. Actions that ask for the boss room throw if the loaded encounter has none.
 */
#include "World/Game.WorldEncounter/Boss/BossActions.h"

#include "Base/Errors.h"
#include "Base/Strings.h"
#include "Base/UnsavedRandom.h"
#include "Engine/CameraRig/TargetGroup.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/ItemSlots/ItemSlotDescription.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Utils/VectorUtils.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/Projectiles/Emitters.h"
#include "World/Game.World/Utils/FastPoissonDiskSampling.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldEncounter/Boss/RoomBossComponent.h"

#include <algorithm>

namespace Saltwake::WorldEncounter {
namespace {

RoomBossComponent& BossRoom() {
    RoomBossComponent* room = RoomBossComponent::Instance();
    if (!room) throw InvalidOperationError("The boss acts in an encounter without a boss room");
    return *room;
}

// Arena bounds are measured against the Ground and Platform layers, with triggers left out, so
// characters and trigger volumes don't shorten the rays.
const ColliderFilter ArenaMask =
    ColliderFilter::WithoutTriggers(LayerUtil::GetLayerMask({GameLayers::Ground, GameLayers::Platform}));

/// The boss's one item emitter component of a slot, ready to fire. Its template gives each attack a firing
/// point of its own.
ItemEmitterComponent& EmitterOf(CharacterView& boss, std::string_view slotKey) {
    SceneObject& root = *boss.View()->Root;
    ItemEmitterComponent* found = nullptr;
    // Searches to the end instead of stopping at the first match, so that a duplicate slot key is
    // caught as a content error and the choice never depends on the order of the children.
    for (ItemEmitterComponent* emitter : root.GetComponentsInChildren<ItemEmitterComponent>()) {
        if (emitter->SlotKey() != slotKey) continue;
        if (found) {
            throw ContentError(
                fmt::format("\"{}\" has two emitters of the slot \"{}\"", root.Name(), slotKey));
        }
        found = emitter;
    }
    if (!found)
        throw ContentError(fmt::format("\"{}\" has no emitter of the slot \"{}\"", root.Name(), slotKey));
    // Runs on each lookup, not just the first.
    found->Create(boss);
    return *found;
}

Vector2 Xy(Vector3 v) {
    return {v.x, v.y};
}

} // namespace

void FsmStartBossBattleAction::OnEnter() {
    FindActors();
    RoomBossComponent& room = BossRoom();
    room.BossBattleEnable(true, &Character().Model());
    View().EnableHitColliderGroup(0, true);
    if (VirtualCamera* camera = room.GetVirtualCamera()) {
        SceneObject* follow = camera->Follow();
        if (auto* group = follow ? follow->GetComponent<TargetGroup>() : nullptr) {
            SceneObject& party = Level().HeroParty->CameraPoint();
            // With exactly two members only the targets are swapped, which keeps the other values
            // set on the group. Any other count is replaced by the boss and the party with the
            // same values for both.
            if (group->Members.size() == 2) {
                group->Members[0].Target = View().Root.Get();
                group->Members[1].Target = &party;
            } else {
                group->Members = {{View().Root.Get(), 1, 2}, {&party, 1, 2}};
            }
        }
        // The high value lets this camera win over the others until the finishing action lowers it
        // to -100.
        camera->SetPriority(1000);
    }
    Finish();
}

void FsmFinishBossBattleAction::OnEnter() {
    RoomBossComponent& room = BossRoom();
    // Ending needs no boss: the room goes by the health bar that the start created.
    room.BossBattleEnable(false, nullptr);
    if (VirtualCamera* camera = room.GetVirtualCamera()) camera->SetPriority(-100);
    Finish();
}

namespace {

FsmArenaTeleportAction::TeleportPosition ReadTeleportPosition(const RawNode& node) {
    const std::string text = node.GetString("tp");
    // Blank text becomes None, which is accepted only together with a boss point, as OnEnter
    // throws when it has neither.
    if (Strings::Trim(text).empty()) return FsmArenaTeleportAction::TeleportPosition::None;
    return ParseEnum<FsmArenaTeleportAction::TeleportPosition>(Strings::Trim(text), NameMatch::Exact);
}

} // namespace

FsmArenaTeleportAction::FsmArenaTeleportAction(const RawNode& node)
    : FsmCharacterAction(node), _height(node.GetFloat("h")), _bossPoint(node.GetString("bp")),
      _teleportPosition(ReadTeleportPosition(node)) {}

void FsmArenaTeleportAction::MoveTo(Vector3 position) const {
    View().SetPosition(position);
    // Cleared so that the boss doesn't carry its speed from before the jump into the new place.
    Controller().Velocity = {0, 0};
}

// A named room point wins over the computed places. Otherwise rays to the left, right and down
// from the boss's aim point find the walls and the floor, and the boss is set _height above that
// floor. With walls at x = -10 and x = 14, the floor at y = -2 and _height = 5, mid is 2 and the
// new y is 3.
void FsmArenaTeleportAction::OnEnter() {
    FindActors();
    if (!_bossPoint.empty()) {
        SceneObject& point = Deref(Deref(BossRoom().GameObjectRoom()).Find(_bossPoint));
        const Vector3 position = point.Position();
        MoveTo({position.x, position.y, 0});
        Finish();
        return;
    }

    const Vector2 aim = Xy(View().GetTargetPosition());
    auto cast = [&](Vector2 direction) {
        const auto hit = Physics::Raycast(aim, direction, std::numeric_limits<float>::infinity(), ArenaMask);
        // A ray that hits nothing gives back its own start, so a missing wall or floor is taken to
        // lie at the aim point.
        return hit ? hit->Point : aim;
    };
    _leftBound = cast({-1, 0});
    _rightBound = cast({1, 0});
    _bottomBound = cast({0, -1});
    const float mid = (_leftBound.x + _rightBound.x) * 0.5f;
    const float floor = _bottomBound.y + _height;

    CharacterView& hero = Deref(Hero());
    const Vector2 heroAim = Xy(TargetPositionOf(hero));
    switch (_teleportPosition) {
    case TeleportPosition::Center: MoveTo({mid, floor, 0}); break;
    case TeleportPosition::ToPlayer:
        // Lands 6 units from the hero, on the side facing the middle of the arena. With mid = 2, a
        // hero at x = -3 gives 3 and a hero at x = 5 gives -1.
        MoveTo({heroAim.x < mid ? heroAim.x + 6 : heroAim.x - 6, floor, 0});
        break;
    case TeleportPosition::Attack45: {
        EmitterBase& emitter = EmitterOf(Character(), SlotKey).GetEmitter(0);
        // The boss's new height above the hero's aim point, to which the emitter's height above
        // the boss is added. At 45 degrees the sideways distance equals the drop, so the sum
        // serves as the offset. With _height = 5, the hero's aim 1 above the floor and the emitter
        // 2 above the boss, it is 4 + 2 = 6.
        const float a = _height - (heroAim.y - _bottomBound.y);
        const float offset = a + (emitter.Position().y - View().Position().y);
        MoveTo({heroAim.x < mid ? heroAim.x + offset : heroAim.x - offset, floor, 0});
        // Measured after the move, because the facing depends on the side of the hero where the
        // boss has landed.
        const Vector3 towards = hero.View()->Position() - View().Position();
        View().SetDirection(DirectionUtil::ToHorizontalDirection(Xy(towards)));
        break;
    }
    case TeleportPosition::None:
        throw OutOfRangeError("FsmArenaTeleportAction::OnEnter/No place to teleport to");
    }
    Finish();
}

// _lastSlot carries the turn from one entry to the next. After a rest it holds ReadyDefault, which
// lets the next entry choose; after an attack it holds a slot key, which makes the next entry
// rest. If no weapon is ready it stays ReadyDefault, so the next entry tries again without another
// rest.
void FsmDzinAttackSelectorAction::OnEnter() {
    FindActors();
    _slots.clear();
    int sum = 0;
    ICharacter& boss = Character().Model();
    bool first = true;
    for (ItemSlot& slot : boss.ItemSlots().GetSortedCollection()) {
        if (first && _lastSlot != ReadyDefault) {
            // A rest turn after an attack, and on the first entry.
            _lastSlot = ReadyDefault;
            break;
        }
        first = false;
        EquipItem* item = slot.GetItem();
        if (!item || slot.Description().ItemSlotType != ItemSlotType::Weapon || !item->IsReady()) continue;
        // The ulta joins the draw only below half health: with a maximum of 100 it is out at 50
        // and in at 49.
        if (slot.Key() == SlotKeyUlta && boss.Health() >= boss.MaxHealth() / 2) continue;
        _slots.push_back(&slot);
        sum += slot.Description().Priority;
    }
    if (sum > 0) {
        _lastSlot.clear();
        const float r = UnsavedRandom::Range(0.f, static_cast<float>(sum));
        float c = 0;
        for (ItemSlot* slot : _slots) {
            const auto priority = static_cast<float>(slot->Description().Priority);
            // The priorities are laid end to end as half-open intervals. With priorities 3, 1 and
            // 2 the sum is 6, and r = 3.5 falls in [3, 4), which is the second slot.
            if (c <= r && r < c + priority) {
                _lastSlot = slot->Key();
                slot->GetItem()->Use(EffectGroupType::Auto, boss, nullptr, false);
                break;
            }
            c += priority;
        }
    }
    // After a rest _lastSlot is "DefaultReady", which equals none of the slot keys, so the chain
    // falls through to Finish.
    if (_lastSlot == SlotKeyDefault) ExitWithEvent(ReadyDefault);
    else if (_lastSlot == SlotKey45) ExitWithEvent(Ready45);
    else if (_lastSlot == SlotKeyVertical) ExitWithEvent(ReadyVertical);
    else if (_lastSlot == SlotKeyUlta) ExitWithEvent(ReadyUlta);
    else Finish();
}

FsmDzinBossUltaAttackAction::FsmDzinBossUltaAttackAction(const RawNode& node)
    : FsmCharacterAction(node), _centerName(node.GetString("go")), _minDistance(node.GetFloat("d")) {}

// With rect.min.y = -2 and a height of 12 the centre line is at 4 and the threshold at 2, so a
// point at y = 3 slants up although it lies below the centre line.
bool FsmDzinBossUltaAttackAction::SlantsUp(Vector2 point, const Bounds& rect) {
    // Half of the centre line's height, as the fight was tuned, and not the centre line itself.
    return point.y > (rect.min.y + rect.Size().y * 0.5f) * 0.5f;
}

void FsmDzinBossUltaAttackAction::OnEnter() {
    FindActors();
    _center = Deref(BossRoom().GameObjectRoom()).Find(_centerName);
    // Kept so that OnFinish can cancel a rain that is still running when the action is left.
    _routine = FutureUtil::Coroutine(Rain())->Run();
}

Routine FsmDzinBossUltaAttackAction::Rain() {
    SceneObject& center = Deref(_center.Get());
    // The object's local scale sets the size of the rain's area, so scaling it in the room changes
    // where the shots go; the scale of a parent isn't counted.
    const Vector3 scale = center.LocalScale();
    const Bounds rect = Bounds::FromCenter(Xy(center.Position()), {scale.x, scale.y});
    EmitterBase& emitter = EmitterOf(Character(), SlotKeyUlta).GetEmitter(0);
    // Poisson disk sampling keeps the points at least _minDistance apart, so a larger distance
    // means fewer shots and a shorter rain.
    std::vector<Vector2> points = FastPoissonDiskSampling::Sampling(rect.min, rect.max, _minDistance);
    const Vector2 boss = Xy(View().Position());
    std::ranges::stable_sort(points, {}, [boss](Vector2 p) { return glm::dot(p - boss, p - boss); });
    // Counter-clockwise from +x, as the emitter turns: the plane's form of the angle counts the other way.
    const float baseAngle = VectorExtensions::ToAngle(TargetPositionOf(Deref(Hero())) - emitter.Position());

    // Two at a time with a wait after each pair; the rain ends when it asks for a point that is not there,
    // so a last pair is followed by one more wait, and a last point alone by none.
    for (size_t i = 0;;) {
        for (int k = 0; k < 2; ++k, ++i) {
            if (i == points.size()) {
                // Cleared before Finish, so that OnFinish finds nothing to cancel when the rain
                // has ended by itself.
                _routine = nullptr;
                Finish();
                co_return;
            }
            const auto spread = static_cast<float>(UnsavedRandom::Range(40, 50));
            // baseAngle was taken once before the loop, so the launch angles don't follow a hero
            // who moves during the rain. With a base of 0 and a spread of 45 the shot leaves at 45
            // for a point that slants up and at -45 for another.
            emitter.SetAngle(SlantsUp(points[i], rect) ? baseAngle + spread : baseAngle - spread);
            emitter.Emit({.Target = {}, .TargetPosition = points[i]});
        }
        co_yield FutureUtil::Wait(0.04f)->Run();
    }
}

void FsmDzinBossUltaAttackAction::OnFinish() {
    if (_routine) {
        // Moved out of the member before the cancel, so that _routine is already null if
        // cancelling leads back here, while the local reference keeps the future alive.
        const Ref<IFuture> routine = std::exchange(_routine, nullptr);
        routine->Cancel();
    }
}

} // namespace Saltwake::WorldEncounter
