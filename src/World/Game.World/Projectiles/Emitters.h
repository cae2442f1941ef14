#pragma once

#include "Base/Math.h"
#include "Base/OrderedMap.h"
#include "Base/Signal.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"
#include "Model/BLFrameworkV3/Core/Event.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"
#include "World/Game.World/Library.h"

#include <optional>
#include <unordered_set>

namespace Saltwake::Models {
class ICharacter;
class ItemSlot;
struct EmitterDescription;
struct ItemSlotHandlerArgs;
struct ProjectileDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CharacterView;
class WorldLevelData;

/// At whom or where a shot is aimed.
struct EmitData {
    Weak<CharacterView> Target;
    std::optional<Vector2> TargetPosition;

    static const EmitData Empty;
};

/// Fires the projectiles of one emitter description for an owner: from where, in a fan of which angles, in
/// how many bursts and at whom. Weapons, skills, explosions, effects and level objects all shoot through one.
class EmitterBase : public DroppableObjectBase {
public:
    /// One shot: where from, the angle in degrees and the aim.
    Signal<Vector3, float, const EmitData&> Emitted;

    const Ref<const EmitterDescription> Description;
    const Ref<ICharacter> Owner;
    /// Drops itself after its last burst.
    bool Once = false;
    /// Its projectiles restore no mana.
    bool SkillEmitter = false;
    /// Its projectiles also apply the owner's weapon affixes.
    bool UseWeaponAffixes = false;
    /// Shots start this far out along their angle.
    float StartRadius = 0;
    /// 0 for an emitter that a caller built; an explosion has that of its projectile's emitter plus 1.
    int Generation = 0;
    /// Of the projectile description to fire.
    std::string CurrentProjectilePath;

    ~EmitterBase() override;

    /// That of the tracked object while it exists, else the static one.
    Vector3 Position() const;
    void SetTrackingTransform(SceneObject* transform);
    /// Stops tracking.
    void SetStaticPosition(Vector3 position);

    /// Brought into [0, 360).
    void SetAngle(float degrees);
    float GetAngle() const { return _manualAngle; }
    void SetStartRadius(float radius) { StartRadius = radius; }
    /// An empty path is ignored.
    void SetProjectilePath(std::string path);

    /// The auto-targeting kind never aims at a marked character again.
    virtual void MarkTarget(CharacterView*) {}
    /// Fires now and starts the bursts. False when the generation limit forbids it. A dropped emitter throws.
    virtual bool Emit(const EmitData& data);

    /// The projectile description at a path of the owner's game data, looked up once.
    static const ProjectileDescription& GetProjectileDescription(IContext& context, const std::string& path);
    static void ClearCache();

protected:
    EmitterBase(ICharacter& owner, const EmitterDescription& description);

    /// Without dropping a `Once` emitter.
    bool EmitFirst(const EmitData& data);
    void DropIfDone();
    void EmitInner(const EmitData& data);
    void OnDrop() override;

    float _manualAngle = 0;

private:
    void EmitProjectile(const EmitData& data, float offset);
    void OnUpdate();

    Ref<LoopTransit> _loopBehaviour;
    int _sequenceCount = 0;
    float _elapsed = 0;
    Weak<SceneObject> _trackingTransform;
    Vector3 _staticPosition;
};

/// Fires where it is pointed, at what its caller aims.
class SimpleEmitter final : public EmitterBase {
public:
    SimpleEmitter(ICharacter& owner, const EmitterDescription& description);

private:
    void OnEmitted(Vector3 position, float angle, const EmitData& data);
};

/// Aims by itself: an enemy's at the hero, a hero's at the nearest enemies in range and in view.
class AutoTargetEmitter final : public EmitterBase {
public:
    AutoTargetEmitter(ICharacter& owner, const EmitterDescription& description);

    void MarkTarget(CharacterView* target) override;
    bool Emit(const EmitData& data) override;

private:
    bool TryToEmit();
    void OnEmitted(Vector3 position, float angle, const EmitData& data);

    Ref<WorldLevelData> _worldLevelData;
    std::unordered_set<const CharacterView*> _ignoreTargets;
    Weak<CharacterView> _target;
};

namespace EmitterFactory {

Ref<EmitterBase> Create(ICharacter& owner, const EmitterDescription& description);

} // namespace EmitterFactory

namespace EmitterUtil {

/// `parts` angles that spread over `angle` around 0; over a full circle they do not repeat the first.
std::vector<float> DivideAngle(float angle, int parts, bool clockWise);
/// The difference the short way round.
float Between2(float a1, float a2);
float ToUnsigned(float angle);
float ClampAngle(float angle);

} // namespace EmitterUtil

/// A firing point on a character's template. It builds the emitters of the item in its slot, again whenever
/// that changes, and plays the shot's sound.
class ItemEmitterComponent final : public Component {
public:
    ~ItemEmitterComponent() override;

    /// Once only. The slot has to hold an item.
    void Create(CharacterView& owner);
    /// The item's one emitter, or the one at `idx` of its list.
    EmitterBase& GetEmitter(int idx) const;
    /// The slot exists and holds an item.
    bool Validate() const;
    const std::vector<Ref<EmitterBase>>& Emitters() const { return _emitters; }
    /// The key of the slot whose item it fires; empty when it goes by the slot's type.
    const std::string& SlotKey() const { return _slotKey; }

    void Describe(Fields& fields) override;
    void OnDestroy() override;

private:
    void BuildEmitters();
    void DropEmitters();
    void OnEquip(const CoreParams&, const ItemSlotHandlerArgs&);
    void OnEmitted(Vector3 position, float angle, const EmitData& data);

    std::string _slotType;
    std::string _slotKey;
    Ref<AudioClip> _emitSound;
    float _sfxCooldown = 0.2f;
    double _lastPlayedTs = -1e9;
    std::vector<Ref<EmitterBase>> _emitters;
    Weak<CharacterView> _owner;
    Weak<ItemSlot> _itemSlot;
    std::optional<EventBinder> _equipBinder;
};

} // namespace Saltwake::World
