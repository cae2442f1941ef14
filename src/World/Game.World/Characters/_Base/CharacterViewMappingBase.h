#pragma once

#include "Base/Color.h"
#include "Base/OrderedMap.h"
#include "Engine/Render/SortingLayer.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"
#include "World/Game.World/Characters/_Base/CharacterIndices.h"
#include "World/Game.World/Utils/DirectionUtil.h"

namespace Saltwake::Engine {
class Animator;
class AudioSource;
class Collider;
class Renderer;
class SceneObject;
} // namespace Saltwake::Engine
namespace Saltwake::Futures {
class IFuture;
}
namespace Saltwake::Game {
class GaussianStrokeComponent;
class RootMotionComponent;
struct AnimationParams;
} // namespace Saltwake::Game

namespace Saltwake::World {

class CharacterView;
class FloatingMagicWeapon;
class ItemEmitterComponent;
struct RaycastComponent;

/// Binds an instance of a character's template to the code: finds its parts by name, turns it, sorts it and
/// advances its animator in the loops' time. It owns the instance, and its character drops it.
class CharacterViewMappingBase : public ControlLoopBehaviour {
public:
    /// The probes below one object, which switches them on and off together.
    class RaycastsGroup {
    public:
        /// What a query reads of a probe, kept side by side so that a query over one side looks at the
        /// others without reaching for their components.
        struct Probe {
            Ref<SceneObject> Object;
            Vector2 Direction;
            RaycastSide Side;
        };

        std::vector<Ref<RaycastComponent>> Components;
        /// The same probes, in the same order.
        std::vector<Probe> Probes;

        explicit RaycastsGroup(SceneObject& root);

        bool IsActive() const;
        void SetActive(bool active);
        /// Asks for its root's and its probes' objects without waiting for them.
        void Prefetch() const;

    private:
        Ref<SceneObject> _root;
    };

    Signal<HorizontalDirection> DirectionUpdated;
    Weak<CharacterView> Character;

    const Ref<SceneObject> Root;
    /// "View", which is mirrored to turn the character.
    const Ref<SceneObject> RootView;
    // Empty where the template has no such part.
    Weak<SceneObject> Renderer;
    Weak<SceneObject> HealthBar;
    Weak<SceneObject> EffectsPanelRoot;
    /// "Effects". Once initialised it follows from outside, so that effects go on while the character is
    /// hidden.
    Weak<SceneObject> VfxRoot;
    Weak<SceneObject> WeaponCollidersRoot;
    Weak<SceneObject> MagicWeaponPoint;
    Weak<SceneObject> TargetPoint;
    Weak<AudioSource> OneShotAudioSource;
    Weak<AudioSource> LoopAudioSource;
    Weak<Game::RootMotionComponent> RootMotionComponent;
    Ref<World::FloatingMagicWeapon> FloatingMagicWeapon;
    /// By their paths below "Weapon".
    OrderedMap<std::string, Ref<Collider>> WeaponColliders;
    /// By the names of their objects.
    OrderedMap<std::string, Ref<ItemEmitterComponent>> Emitters;
    /// How many draw orders the character and its effects may use.
    int SortingOrderLimit = 100;

    explicit CharacterViewMappingBase(SceneObject& root);

    virtual bool IsReady() const { return true; }
    virtual void InitializeView();
    virtual void SetActive(bool active);
    virtual void OnDeath();

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    /// Where attacks aim.
    Vector3 GetTargetPosition() const;
    HorizontalDirection GetDirection() const;
    void SetDirection(HorizontalDirection direction);

    virtual SortingLayer GetSortingLayer() const = 0;
    /// Moves the renderers into the character's layer and adds to their orders.
    virtual void SortRenderers(int sortingOrder);
    /// An order inside the character's block, for an effect that is to cover the earlier ones.
    int GetNextSortingOrder();

    virtual Animator& GetAnimator(int animatorIdx = 0) const = 0;
    void SetAnimatorVar(int hash, bool value, int animatorIdx = 0);
    void SetAnimatorVar(int hash, float value, int animatorIdx = 0);
    bool GetAnimatorVar(int hash, int animatorIdx = 0) const;
    void SetAnimatorTrigger(int hash, int animatorIdx = 0);
    void ResetAnimator();

    // An index that was never registered is a KeyNotFoundError.
    Collider& GetCollider(int colliderIdx) const;
    Collider& GetActiveCollider() const;
    void EnableHitColliderGroup(int idx, bool enable = true);
    void DisableHitColliderGroup(int idx) { EnableHitColliderGroup(idx, false); }
    void DisableAllHitCollidersGroup();
    /// Null when there is none.
    RaycastsGroup* GetRaycastsGroup(int raycastsGroupIdx);
    const OrderedMap<int, RaycastsGroup>& RaycastsGroups() const { return _raycastsGroups; }
    /// Asks for what a step of the movement reads of the view without waiting for it: the groups with their
    /// probes, and the collider of the index with its object.
    void PrefetchMovement(int colliderIdx) const;

    // The outline. While it is locked, the other three do nothing.
    void LockGaussianStroke(bool lockState) { _gaussianLock = lockState; }
    void GaussianStrokeEnable(bool enable);
    void SetGaussianStroke(Color color, int power, float time);
    void ResetGaussianStroke(float time);

protected:
    // Paths start below "View". What the template lacks is not registered.
    void AddCollider(int idx, std::string_view path);
    void AddHitColliderGroup(int idx, std::string_view path);
    RaycastsGroup& AddRaycastsGroup(int raycastsGroupIdx, SceneObject& root);
    /// The descendant, which the template must have.
    static SceneObject& Require(const SceneObject& parent, std::string_view path);

    /// Whether `SortRenderers` leaves this one as the template has it.
    virtual bool KeepsOwnSorting(const Engine::Renderer&) const { return false; }
    void OnDrop() override;

private:
    AudioSource& FindOrCreateAudioSource(const std::string& name, bool loops);
    void FindParts();
    void FindOutline();
    void FindWeapons();
    void OnAnimationEvent(Animator& animator, const AnimationParams& params);
    void OnUpdate();
    void OnAnimatorUpdate();

    OrderedMap<int, Ref<Collider>> _colliders;
    /// A collider component that the map holds, whole, and the object that it sits on.
    struct HeldCollider {
        Collider* Component = nullptr;
        const SceneObject* Object = nullptr;
    };
    /// Those of the small indices, which the movement asks for in every step, without hashing.
    std::array<HeldCollider, 4> _collidersByIdx{};
    OrderedMap<int, Ref<SceneObject>> _hitColliderGroups;
    OrderedMap<int, RaycastsGroup> _raycastsGroups;
    /// The groups of the small indices, by index, so that a query finds its group without hashing.
    std::array<RaycastsGroup*, 16> _raycastsGroupsByIdx{};
    HorizontalDirection _lastDirection = HorizontalDirection::None;
    int _startSortingOrder = 0;
    int _sortingOrderOffset = 0;
    Weak<GaussianStrokeComponent> _gaussianStroke;
    Color _defaultStrokeColor;
    int _defaultStrokePower = 0;
    Ref<IFuture> _strokeFuture;
    bool _gaussianLock = false;
};

} // namespace Saltwake::World
