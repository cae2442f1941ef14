#pragma once

#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"

namespace Saltwake::Game {
class FsmComponent;
}

namespace Saltwake::World {

/// What the mappings of all enemies share: one animator on "Renderer", the hit group "HitCollider", and the
/// state machine on the root that decides what the enemy does.
class EnemyViewMapping : public CharacterViewMappingBase {
public:
    const Weak<Game::FsmComponent> FsmComponent;

    explicit EnemyViewMapping(SceneObject& root);

    void InitializeView() override;
    SortingLayer GetSortingLayer() const override { return SortingLayer::Npc; }
    Animator& GetAnimator(int = 0) const override { return Deref(_animator.Held()); }

protected:
    void OnDrop() override;

private:
    Ref<Animator> _animator;
};

/// Of an enemy that walks. Dead, it can no longer be hit.
class SimpleEnemyViewMapping final : public EnemyViewMapping {
public:
    explicit SimpleEnemyViewMapping(SceneObject& root);

    void OnDeath() override;
};

/// Of an enemy that stands on one spot. Dead, it can no longer be hit.
class FixedEnemyViewMapping final : public EnemyViewMapping {
public:
    using EnemyViewMapping::EnemyViewMapping;

    void OnDeath() override;
};

/// Of an enemy that flies, in front of all other characters.
class FlyingEnemyViewMapping final : public EnemyViewMapping {
public:
    /// Renderers that the template puts here, such as a perch, stay behind.
    static constexpr SortingLayer IdleSortingLayer = SortingLayer::MainPlan;

    explicit FlyingEnemyViewMapping(SceneObject& root);

    void InitializeView() override;
    SortingLayer GetSortingLayer() const override { return SortingLayer::Flyers; }

private:
    bool KeepsOwnSorting(const Engine::Renderer& renderer) const override;
};

} // namespace Saltwake::World
