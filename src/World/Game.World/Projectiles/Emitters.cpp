/*
 * Turns an emitter's description into shots: a fan of parts, repeated as a timed sequence, each
 * shot raised through the `Emitted` signal. The two emitters subscribe to their own signal and
 * build the projectile there, so first shots and sequence shots take the same path.
 * `AutoTargetEmitter` chooses targets before it fires, and `ItemEmitterComponent` rebuilds its
 * emitters whenever the slot's item changes. A `Once` emitter drops itself after its last shot, so
 * code that goes on after an emission has to check `Alive`.
 */
#include "World/Game.World/Projectiles/Emitters.h"

#include "Base/Lists.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Characters/CharacterTypes.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/Utils/VectorUtils.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Projectiles/ProjectileView.h"
#include "World/Game.World/Projectiles/Sfx.h"
#include "World/Game.World/WorldLevelData.h"

#include <cmath>
#include <unordered_map>

namespace Saltwake::World {
namespace {

/// Projectile descriptions by path. An entry belongs to the player whose data it came from and goes with it,
/// so a later player never reads one; a restart empties the cache.
std::unordered_map<std::string, Weak<const ProjectileDescription>>& Cache() {
    static std::unordered_map<std::string, Weak<const ProjectileDescription>> cache;
    // The static initializer subscribes on the first use of the cache and not again on later
    // calls.
    static const bool subscribed = [] {
        GEvent::Attach(GlobalEvents::Restart, [] { EmitterBase::ClearCache(); }, nullptr, /*global=*/true);
        return true;
    }();
    (void)subscribed;
    return cache;
}

float AngleTo(Vector3 from, Vector3 to) {
    // Height in z is left out; angles are measured in the level's plane.
    return VectorExtensions::ToAngle(Vector3(to.x - from.x, to.y - from.y, 0));
}

} // namespace

const EmitData EmitData::Empty{};

// EmitterBase

EmitterBase::EmitterBase(ICharacter& owner, const EmitterDescription& description)
    : Description(&description), Owner(&owner), Once(description.Once),
      CurrentProjectilePath(description.ProjectilePath) {
    // Without a sequence there is nothing to time, so no loop is joined. Otherwise the owner's
    // side decides which loop drives the follow-up shots, enemies being tested first.
    if (description.SequenceData.Amount <= 0) return;
    int loop = -1;
    if (FactionsUtil::IsAllyFaction(owner.GetFaction(), Factions::Enemy)) loop = CustomLoops::Npc;
    else if (FactionsUtil::IsAllyFaction(owner.GetFaction(), Factions::Hero)) loop = CustomLoops::Player;
    if (loop < 0) return;
    _loopBehaviour = New<LoopTransit>();
    _loopBehaviour->LoopOn(loop, {this, &EmitterBase::OnUpdate});
}

EmitterBase::~EmitterBase() = default;

Vector3 EmitterBase::Position() const {
    return _trackingTransform ? _trackingTransform->Position() : _staticPosition;
}

void EmitterBase::SetTrackingTransform(SceneObject* transform) {
    _trackingTransform = transform;
}

void EmitterBase::SetStaticPosition(Vector3 position) {
    // Tracking has to end here, since `Position` prefers a tracked object over the static
    // position.
    _trackingTransform = nullptr;
    _staticPosition = position;
}

void EmitterBase::SetAngle(float degrees) {
    // Brings the usual inputs into one turn: -90 becomes 270, and 725 becomes 5.
    _manualAngle = std::fmod(EmitterUtil::ToUnsigned(degrees), 360.0f);
}

void EmitterBase::SetProjectilePath(std::string path) {
    // An empty path keeps the current one, so an override can be passed on without a check.
    if (!path.empty()) CurrentProjectilePath = std::move(path);
}

bool EmitterBase::Emit(const EmitData& data) {
    // The firing is split from the dropping so that `TryToEmit` can fire at several targets before
    // a `Once` emitter goes.
    const bool emitted = EmitFirst(data);
    if (emitted) DropIfDone();
    return emitted;
}

bool EmitterBase::EmitFirst(const EmitData& data) {
    if (!Alive()) throw InvalidOperationError("Emitter is dropped");
    // A limit of 0 means none. With a limit of 2, generation 2 still fires and generation 3 is
    // refused, which stops projectiles that emit others from going on without end.
    if (Description->MaxGeneration > 0 && Generation > Description->MaxGeneration) return false;
    _elapsed = Description->SequenceData.Time;
    // The shot below is the first of the sequence, so an amount of 3 leaves 2 for `OnUpdate`.
    if (Description->SequenceData.Amount > 0) _sequenceCount = Description->SequenceData.Amount - 1;
    // A positive direction replaces any angle set before, even one aimed at a target: 450 gives
    // 90. As 0 keeps the present angle, 360 is the value that fixes it at 0.
    if (Description->SpreadData.Direction > 0)
        _manualAngle = static_cast<float>(Description->SpreadData.Direction % 360);
    EmitInner(data);
    return true;
}

void EmitterBase::DropIfDone() {
    // `Alive` is asked first because a listener may already have dropped the emitter during the
    // shot.
    if (Alive() && _sequenceCount == 0 && Once) Drop();
}

void EmitterBase::EmitInner(const EmitData& data) {
    const SpreadData& spread = Description->SpreadData;
    if (spread.Parts <= 0) {
        EmitProjectile(data, 0);
        return;
    }
    for (const float offset : EmitterUtil::DivideAngle(spread.Angle, spread.Parts, true)) {
        // A listener may drop the emitter in the middle of a fan; the remaining parts are then not
        // fired.
        if (!Alive()) return;
        EmitProjectile(data, offset);
    }
}

void EmitterBase::EmitProjectile(const EmitData& data, float offset) {
    // Wraps past a full turn, 350 + 20 giving 10, but keeps the sign: 0 - 30 stays -30.
    Emitted(Position(), std::fmod(_manualAngle + offset, 360.0f), data);
}

void EmitterBase::OnUpdate() {
    if (_sequenceCount == 0) return;
    _elapsed -= LTime::DeltaTime();
    if (_elapsed > 0) return;
    // Follow-up shots carry no data of the first call; position and angle are taken as they are
    // now, so a sequence moves with its tracked object.
    EmitInner(EmitData::Empty);
    // The timer restarts from the full interval, so a long frame fires one shot and the overshoot
    // is not made up.
    _elapsed = Description->SequenceData.Time;
    --_sequenceCount;
    DropIfDone();
}

void EmitterBase::OnDrop() {
    DroppableObjectBase::OnDrop();
    // Ends the sequence as well; clearing the signal lets go of the listeners.
    if (_loopBehaviour) _loopBehaviour->Drop();
    Emitted.Clear();
}

const ProjectileDescription& EmitterBase::GetProjectileDescription(IContext& context,
                                                                   const std::string& path) {
    auto& cache = Cache();
    const auto cached = cache.find(path);
    // A hit needs an entry that is still alive and comes from the same context; otherwise the path
    // is looked up anew and the entry replaced. The cache holds weak references and does not keep
    // a description alive by itself.
    if (cached != cache.end() && cached->second && &cached->second->GetContext() == &context)
        return *cached->second;
    const Ref<ProjectileDescription> description =
        PathUtil::GetDescription<ProjectileDescription>(context, path);
    if (!description) throw KeyNotFoundError("EmitterBase/No projectile at \"" + path + "\"");
    cache[path] = description;
    return *description;
}

void EmitterBase::ClearCache() {
    Cache().clear();
}

// SimpleEmitter

SimpleEmitter::SimpleEmitter(ICharacter& owner, const EmitterDescription& description)
    : EmitterBase(owner, description) {
    // Listening to its own signal, the emitter makes one projectile for every part of every shot,
    // including those of the sequence.
    Emitted.Add({this, &SimpleEmitter::OnEmitted});
}

void SimpleEmitter::OnEmitted(Vector3 position, float angle, const EmitData& data) {
    // The path is read at each shot, so `SetProjectilePath` takes effect from the next one, even
    // within a sequence.
    const ProjectileDescription& projectile =
        GetProjectileDescription(Owner->GetContext(), CurrentProjectilePath);
    Vector3 start = position;
    // Pushes the start outward along the shot's own angle, so the parts of a fan begin spread on
    // an arc.
    if (StartRadius > 0) start += Vector3(Math::DirectionOf(angle), 0) * StartRadius;
    const auto view = New<ProjectileView>(*Owner, start, angle, projectile, *Description->MovingBehaviour);
    view->Target = data.Target;
    view->TargetPosition = data.TargetPosition;
    view->SkillProjectile = SkillEmitter;
    // The fields are filled in before `Create`, so the projectile has its target when it comes to
    // life.
    view->Emitter = this;
    view->Create();
}

// AutoTargetEmitter

AutoTargetEmitter::AutoTargetEmitter(ICharacter& owner, const EmitterDescription& description)
    : EmitterBase(owner, description), _worldLevelData(WorldLevelData::Running()) {
    Emitted.Add({this, &AutoTargetEmitter::OnEmitted});
}

void AutoTargetEmitter::MarkTarget(CharacterView* target) {
    if (target) _ignoreTargets.insert(target);
}

bool AutoTargetEmitter::Emit(const EmitData& data) {
    // Owners outside the hero faction have a single possible target, the current hero, and skip
    // the search by range, walls and angle. Without a hero the angle stays as it was.
    if (Owner->GetFaction() != Factions::Hero) {
        CharacterView* hero = _worldLevelData ? _worldLevelData->Hero() : nullptr;
        _target = hero;
        if (hero && hero->View()) _manualAngle = AngleTo(Position(), hero->View()->GetTargetPosition());
        return EmitterBase::Emit(data);
    }
    if (TryToEmit()) return true;
    // Reached when no enemy qualified: with the flag set nothing is fired, otherwise the shot goes
    // off untargeted at the present angle.
    if (Description->EmitIfTargetExist) return false;
    return EmitterBase::Emit(data);
}

bool AutoTargetEmitter::TryToEmit() {
    if (!_worldLevelData) return false;
    struct Candidate {
        Ref<CharacterView> View;
        Vector3 Aim;
        float Distance;
    };
    // All candidates are gathered before the first shot, because shooting overwrites
    // `_manualAngle`, which the angle test needs as the original facing. The `Ref` keeps a view
    // alive while earlier shots run.
    std::vector<Candidate> candidates;
    const Vector3 position = Position();
    for (const Ref<CharacterView>& enemy : Snapshot(_worldLevelData->SortLivingEnemies()).Values()) {
        if (_ignoreTargets.contains(enemy.Get()) || !enemy->View()) continue;
        const Vector3 aim = enemy->View()->GetTargetPosition();
        const Vector2 toEnemy = Vector2(aim) - Vector2(position);
        const float distance = glm::length(toEnemy);
        // The range test comes before the raycast and spares it for distant enemies.
        if (distance > Description->Range) continue;
        if (!Description->SeeThroughWall && Physics::Raycast(Vector2(position), toEnemy, distance,
                                                             LayerUtil::GetLayerMask(GameLayers::Ground)))
            continue;
        // The limit is the whole cone, so half of it counts to each side: with 90 and a facing of
        // 0, an enemy at 40 passes and one at 50 does not. Limits up to 0.1 mean no limit.
        if (Description->AngleLimit > 0.1f &&
            EmitterUtil::Between2(AngleTo(position, aim), _manualAngle) > Description->AngleLimit / 2)
            continue;
        candidates.push_back({enemy, aim, distance});
    }
    if (candidates.empty()) return false;

    bool emitted = false;
    for (int shot = 0; shot < Description->MaxTargets && !candidates.empty() && Alive(); ++shot) {
        const auto nearest = std::ranges::min_element(candidates, {}, &Candidate::Distance);
        // Copied before the erase, which makes the iterator invalid.
        const Candidate candidate = *nearest;
        candidates.erase(nearest);
        _manualAngle = AngleTo(position, candidate.Aim);
        // `OnEmitted` reads `_target` while `EmitFirst` runs. It is cleared right after, so later
        // shots of the sequence do not hold on to this enemy.
        _target = candidate.View;
        emitted = EmitFirst(EmitData::Empty);
        _target = nullptr;
    }
    // Only after the last target, or a `Once` emitter would be gone before the second.
    if (emitted) DropIfDone();
    return emitted;
}

void AutoTargetEmitter::OnEmitted(Vector3 position, float angle, const EmitData&) {
    const ProjectileDescription& projectile =
        GetProjectileDescription(Owner->GetContext(), CurrentProjectilePath);
    const auto view = New<ProjectileView>(*Owner, position, angle, projectile, *Description->MovingBehaviour);
    // The target comes from the member, not from the data passed along, which is empty for shots
    // found by `TryToEmit`.
    view->Target = _target;
    view->IgnoreAllExceptTheTarget = Description->CollideWithTargetOnly;
    view->SkillProjectile = SkillEmitter;
    view->Emitter = this;
    view->Create();
}

// EmitterFactory

Ref<EmitterBase> EmitterFactory::Create(ICharacter& owner, const EmitterDescription& description) {
    switch (description.Type) {
    case EmitterType::AutoTarget: return New<AutoTargetEmitter>(owner, description);
    case EmitterType::Simple: return New<SimpleEmitter>(owner, description);
    }
    // Reached for a value outside the two types, which would otherwise give no emitter at all.
    throw ArgumentError("EmitterFactory::Create");
}

// EmitterUtil

std::vector<float> EmitterUtil::DivideAngle(float angle, int parts, bool clockWise) {
    if (parts <= 0) return {};
    // A lone part goes straight ahead; the general formula would divide by parts - 1 = 0.
    if (parts == 1) return {0};
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(angle), 360.0f), 8 * std::numeric_limits<float>::denorm_min());
    // An open fan includes both edges: 90 in 4 parts steps by 90 / 3 = 30, giving -45, -15, 15,
    // 45. On a full circle the edges coincide, so 360 in 4 parts steps by 90 and gives -180, -90,
    // 0, 90; with 3 steps the first and last would overlap.
    const bool fullCircle = std::abs(angle - 360) < tolerance;
    const float step = fullCircle ? angle / static_cast<float>(parts) : angle / static_cast<float>(parts - 1);
    std::vector<float> angles;
    angles.reserve(parts);
    float current = clockWise ? -angle / 2 : angle / 2;
    for (int part = 0; part < parts; ++part) {
        angles.push_back(current);
        current = clockWise ? current + step : current - step;
    }
    return angles;
}

float EmitterUtil::Between2(float a1, float a2) {
    // The shorter way round between two angles: 350 and 10 differ by 340, so the result is 10 +
    // 360 - 350 = 20.
    const float difference = std::abs(a1 - a2);
    if (difference <= 180) return difference;
    return std::abs(std::min(a1, a2) + 360 - std::max(a1, a2));
}

float EmitterUtil::ToUnsigned(float angle) {
    // Adds a single turn, enough for angles down to -360.
    return angle < 0 ? angle + 360 : angle;
}

float EmitterUtil::ClampAngle(float angle) {
    return std::fmod(angle, 360.0f);
}

// ItemEmitterComponent

ItemEmitterComponent::~ItemEmitterComponent() = default;

void ItemEmitterComponent::Describe(Fields& fields) {
    fields.Optional("slotType", _slotType);
    fields.Optional("slotKey", _slotKey);
    fields.Optional("emitSound", _emitSound);
    fields.Optional("sfxCooldown", _sfxCooldown);
}

void ItemEmitterComponent::Create(CharacterView& owner) {
    // A second call changes nothing. `_owner` is set only after the slot has been found, so a
    // failed call may be repeated.
    if (_owner) return;
    ICharacter& model = owner.Model();
    ItemSlot* slot = nullptr;
    // A key takes precedence; the type is considered only when no key is given. A failed lookup by
    // key becomes null, so it ends in the same error as an empty slot.
    if (!_slotKey.empty()) {
        try {
            slot = &model.ItemSlots().Item(_slotKey);
        } catch (const std::exception&) {
            slot = nullptr;
        }
    } else if (const auto type = TryParseEnum<ItemSlotType>(_slotType, NameMatch::IgnoreCase)) {
        slot = model.ItemSlots().FindSlotByType(*type);
    }
    if (!slot || !slot->GetItem())
        throw InvalidOperationError("ItemEmitterComponent::Create/Slot or item are null");
    _owner = &owner;
    _itemSlot = slot;
    _equipBinder = slot->Attach(slot->Categories().EquipItem, this, &ItemEmitterComponent::OnEquip);
    BuildEmitters();
}

void ItemEmitterComponent::OnEquip(const CoreParams&, const ItemSlotHandlerArgs&) {
    BuildEmitters();
}

void ItemEmitterComponent::BuildEmitters() {
    // The old emitters go first, even when the slot is now empty, so none goes on firing for an
    // item that was taken off.
    DropEmitters();
    const EquipItem* item = _itemSlot ? _itemSlot->GetItem() : nullptr;
    if (!item) return;
    const EquipItemDescription& description = item->Description();
    std::vector<std::string> paths = description.EmitterPaths;
    // A single path replaces the whole list, and `GetEmitter` relies on this.
    if (!description.EmitterPath.empty()) paths = {description.EmitterPath};
    IContext& context = _owner->Model().GetContext();
    for (const std::string& path : paths) {
        const Ref<EmitterDescription> emitter = PathUtil::GetDescription<EmitterDescription>(context, path);
        if (!emitter) throw KeyNotFoundError("ItemEmitterComponent/No emitter at \"" + path + "\"");
        const Ref<EmitterBase> built = EmitterFactory::Create(_owner->Model(), *emitter);
        // The emitters follow this component's object, so shots leave from wherever it is at that
        // moment.
        built->SetTrackingTransform(&GetSceneObject());
        built->Emitted.Add({this, &ItemEmitterComponent::OnEmitted});
        _emitters.push_back(built);
    }
}

void ItemEmitterComponent::DropEmitters() {
    // The list is emptied before anything is dropped, and emitters that already dropped
    // themselves, as `Once` ones do, are skipped.
    for (const Ref<EmitterBase>& emitter : std::exchange(_emitters, {})) {
        if (emitter->Alive()) emitter->Drop();
    }
}

EmitterBase& ItemEmitterComponent::GetEmitter(int idx) const {
    const EquipItem* item = _itemSlot ? _itemSlot->GetItem() : nullptr;
    // An item with a single path answers any index with its one emitter; for the others an index
    // out of range throws.
    if (item && !item->Description().EmitterPath.empty()) return *_emitters.at(0);
    return *_emitters.at(idx);
}

bool ItemEmitterComponent::Validate() const {
    return _itemSlot && _itemSlot->GetItem();
}

void ItemEmitterComponent::OnEmitted(Vector3, float, const EmitData&) {
    const double now = Time::PreciseNow();
    // All emitters of the component share one timestamp, so with a cooldown above 0 a fan fired in
    // one frame sounds once, not once per part.
    if (now - _lastPlayedTs < _sfxCooldown) return;
    _lastPlayedTs = now;
    Sfx::PlayAt(_emitSound, GetSceneObject().Position());
}

void ItemEmitterComponent::OnDestroy() {
    DropEmitters();
    // The binder is emptied as it is detached, so a second call finds nothing left to detach.
    if (_equipBinder) std::exchange(_equipBinder, std::nullopt)->Detach();
}

} // namespace Saltwake::World
