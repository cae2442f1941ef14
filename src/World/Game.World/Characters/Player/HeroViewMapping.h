#pragma once

#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"

namespace Saltwake::World {

class HeroWeaponSwitcher;
struct ClimbPointComponent;

/// The parts of a hero's template: the colliders and probes of every posture, and its weapon.
class HeroViewMapping final : public CharacterViewMappingBase {
public:
    explicit HeroViewMapping(SceneObject& root);

    /// Where the hands take hold of a ledge.
    ClimbPointComponent& ClimbPoint() const { return *_climbPoint; }
    /// Moves the hero, and at once also its effects, which otherwise follow a frame later.
    void SyncPosition(Vector3 position);
    /// 1 is whole and 0 has dissolved.
    void SetFade(float fade);

    /// Not while its weapon is loading.
    bool IsReady() const override;
    void InitializeView() override;
    SortingLayer GetSortingLayer() const override;
    Animator& GetAnimator(int = 0) const override { return Deref(_animator.Held()); }

private:
    void AddColliders();
    void AddProbes();
    void OnDrop() override;

    Ref<Animator> _animator;
    Ref<ClimbPointComponent> _climbPoint;
    Ref<HeroWeaponSwitcher> _heroWeaponSwitcher;
};

} // namespace Saltwake::World
