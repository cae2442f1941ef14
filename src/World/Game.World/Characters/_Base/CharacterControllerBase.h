#pragma once

#include "Base/FunctionRef.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.World/Characters/_Base/CharacterIndices.h"
#include "World/Game.World/Characters/_Base/ColliderSet.h"
#include "World/Game.World/Level/PlatformCollection.h"
#include "World/Game.World/Utils/DirectionUtil.h"

namespace Saltwake::Models {
struct ICharacterDescription;
}
namespace Saltwake::Game {
enum class DisableControlCauseEnum;
}

namespace Saltwake::World {

class CharacterView;
struct CharacterViewPtr;
struct HeroControllerState;
struct RaycastComponent;

using RaycastSides = std::initializer_list<RaycastSide>;

/// Moves a character. No physics body does: each tick turns the velocity into a shift, and corrects that
/// with short rays, the probes of the character's template. `CharacterCommonLogic` has the steps. The state
/// is open, because hero states, behaviour actions and effects all steer by it. Its view drops it.
class CharacterControllerBase : public DroppableObjectBase {
public:
    /// As a query's `distance`: the length of its first probe, which then serves for all of them.
    static constexpr float OwnDistance = -1;

    Weak<CharacterView> Character;

    Vector2 Velocity;
    float MaxHorizontalSpeed = 0;
    float MaxVerticalSpeed = 0;
    /// Unless 0, replaces the vertical velocity in the air.
    float OverrideDownfallVelocity = 0;
    /// If above 0, replaces the description's slowdown time.
    float OverrideSlowDownTime = 0;
    /// The `ColliderIdx` of the box that is kept out of the ground.
    int CurrentColliderIdx = ColliderIdx::Common;
    bool StopUpdateDirectionFlag = false;
    bool ImmuneToImpulse = false;
    /// No probe finds anything.
    bool DisableCollisions = false;
    bool DisableGravity = false;

    // What the last tick found.
    float TimeInAir = 0;
    float DistanceToFloor = 0;
    bool HasHorizontalCollision = false;
    bool IsNearGround = false;
    bool IsOnGround = false;
    bool IsNearCeil = false;

    // What the character is doing. Each holds until whoever set it clears it.
    bool IsDashing = false;
    bool IsDamaged = false;
    /// The health change under way comes from damage over time.
    bool IsSilentDamage = false;
    bool IsAttacking = false;
    bool IsBlocking = false;
    bool IsParring = false;
    /// An enemy has seen the hero.
    bool SawEnemy = false;

    World::PlatformCollection PlatformCollection;
    /// The one-way platforms that it is passing through from below or from the side.
    ColliderSet InAirColliders;
    /// Those that it is dropping through.
    ColliderSet FallColliders;

    const ICharacterDescription& CommonDescription() const;
    /// The description's, unless it is overridden.
    float SlowdownTime() const;
    void InitializeController();
    void ClearFallColliders() { FallColliders.Clear(); }

    virtual void SetActive(bool, const HeroControllerState* = nullptr) {}
    virtual void Tick() {}
    /// The enemy that the character is pushing against, if any.
    virtual CharacterViewPtr* CheckIsContactedWithEnemy() { return nullptr; }

    // Only a hero has control to lose.
    virtual void IncDisableControlCause(DisableControlCauseEnum) {}
    virtual bool CheckDisabledControlCause(DisableControlCauseEnum) { return false; }
    virtual void ClearDisableControlCause(DisableControlCauseEnum) {}
    virtual void DecDisableControlCause(DisableControlCauseEnum) {}

    // Queries cast those probes of a group that look to one of the sides. A group that the template lacks or
    // that is switched off finds nothing. Hits come probe by probe, and nearest first.

    static bool Find(RaycastSides sides, RaycastSide side);
    /// Hands over each probe of the group that looks to one of the sides, in the group's order.
    void VisitProbes(int group, RaycastSides sides, FunctionRef<void(const RaycastComponent&)> visit) const;

    std::vector<RayHit> FindCollisions(int group, uint32_t layerMask, float distance, float addDistance,
                                       RaycastSides sides);
    std::vector<RayHit> FindCollisions(int group, uint32_t layerMask, RaycastSides sides);
    std::vector<RayHit> FindCollisionsWithAdditionalDistance(int group, uint32_t layerMask, float addDistance,
                                                             RaycastSides sides);
    std::vector<RayHit> FindCollisionsWithOverrideDistance(int group, uint32_t layerMask, float distance,
                                                           RaycastSides sides);

    bool CheckCollisions(int group, uint32_t layerMask, float distance, float addDistance,
                         RaycastSides sides);
    bool CheckCollisions(int group, uint32_t layerMask, RaycastSides sides);
    bool CheckCollisionsWithAdditionalDistance(int group, uint32_t layerMask, float addDistance,
                                               RaycastSides sides);
    bool CheckCollisionsWithOverrideDistance(int group, uint32_t layerMask, float distance,
                                             RaycastSides sides);

    /// Hands over the components of a kind on the objects that were hit, once for each hit.
    template <class T>
    void VisitCollisionsWith(int group, uint32_t layerMask, RaycastSides sides, FunctionRef<void(T&)> visit) {
        VisitCollisions(group, layerMask, OwnDistance, 0, sides, [&](const RayHit& hit) {
            if (T* component = hit.Collider->GetSceneObject().GetComponent<T>()) visit(*component);
        });
    }

    /// Every probe of the sides is asked, also after the first find.
    template <class T>
    T* FindCollisionWithFirst(int group, uint32_t layerMask, RaycastSides sides) {
        T* first = nullptr;
        VisitCollisionsWith<T>(group, layerMask, sides, [&](T& component) {
            if (!first) first = &component;
        });
        return first;
    }

    template <class T>
    bool CheckCollisionsWith(int group, uint32_t layerMask, RaycastSides sides) {
        return FindCollisionWithFirst<T>(group, layerMask, sides) != nullptr;
    }

    /// Hands over each hit as FindCollisions would list them, without making the list. `visit` asks no probe
    /// itself: the hits that it is handed lie where the next probe's will.
    void VisitCollisions(int group, uint32_t layerMask, float distance, float addDistance, RaycastSides sides,
                         FunctionRef<void(const RayHit&)> visit);

    /// A probe finds no more than this many hits.
    static constexpr size_t MaxHitsOfProbe = 128;

    /// The ground, the platforms and the water about the character, as it last gathered them, which answer
    /// its probes and its other short rays of those layers as the level would. Until `KeepNeighbourhood` is
    /// called it holds nothing, and every ray is cast as usual.
    const RayNeighbourhood& Neighbourhood() const { return _neighbourhood; }
    /// Gathers the neighbourhood about the character's probes anew, unless it has moved little since the
    /// last time and the level about it has not changed. A tick begins with it, so it also asks for what
    /// the tick's queries read of the view ahead of them.
    void KeepNeighbourhood();

protected:
    virtual void OnInitializeController() = 0;

private:
    RayNeighbourhood _neighbourhood;
    /// Where the character stood when it was gathered.
    Vector2 _gatheredAt;

    std::span<const Ref<RaycastComponent>> ProbesOf(int group) const;
    /// Hands over the hits of one probe after another, for as long as `goOn(hits)` says so. A template, so
    /// that the few callers' handling of each probe's hits is part of its loop; they all lie in the source.
    template <class GoOn>
    void CastProbes(int group, uint32_t layerMask, float distance, float addDistance, RaycastSides sides,
                    GoOn goOn);
};

} // namespace Saltwake::World
