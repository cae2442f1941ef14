/*
 * Ties the objects of an enemy's template to the roles that its controller asks for: animator,
 * colliders, hit groups and ray probes. The shared base also creates the state machine with the
 * view and drops it with the view. The subclasses differ in what they register, in what death
 * disables and in how they are sorted.
 */
#include "World/Game.World/Characters/Npcs/EnemyViewMappings.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Shell/Game/Components/Animation/RootMotionComponent.h"
#include "Shell/Game/StateMachines/FsmComponent.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"

namespace Saltwake::World {

// The base is built first, because the animator is looked up below its RootView. A template
// without a state machine leaves FsmComponent empty, which the methods here check for.
EnemyViewMapping::EnemyViewMapping(SceneObject& root)
    : CharacterViewMappingBase(root), FsmComponent(root.GetComponent<Game::FsmComponent>()),
      _animator(Require(*RootView, "Renderer").GetComponent<Animator>()) {
    AddHitColliderGroup(HitColliderGroupIdx::Common, "HitCollider");
}

void EnemyViewMapping::InitializeView() {
    CharacterViewMappingBase::InitializeView();
    if (FsmComponent) FsmComponent->CreateFsm();
}

// Undoes InitializeView in reverse order: the machine goes while the base of the view is still
// intact.
void EnemyViewMapping::OnDrop() {
    if (FsmComponent) FsmComponent->DropFsm();
    CharacterViewMappingBase::OnDrop();
}

SimpleEnemyViewMapping::SimpleEnemyViewMapping(SceneObject& root) : EnemyViewMapping(root) {
    RootMotionComponent = Renderer->GetComponent<Game::RootMotionComponent>();
    AddCollider(ColliderIdx::Common, "MoveCollider");
    AddCollider(ColliderIdx::Push, "PushCollider");
    AddHitColliderGroup(HitColliderGroupIdx::Shield, "ShieldCollider");

    // Switches each group on as it is added, so the probes work even if the template has them
    // inactive.
    const auto addProbes = [&](int idx, std::string_view path) {
        AddRaycastsGroup(idx, Require(root, path)).SetActive(true);
    };
    // SimpleEnemyController resolves its collisions with this group alone.
    addProbes(RaycastGroupIdx::Common, "Raycasts/Common");
    addProbes(RaycastGroupIdx::MarkPlatformCommon, "Raycasts/MarkPlatformCommon");
    addProbes(RaycastGroupIdx::DistanceToFloor, "Raycasts/DistanceToFloor");
    addProbes(RaycastGroupIdx::InclinedSurface, "Raycasts/InclinedSurface");
}

void SimpleEnemyViewMapping::OnDeath() {
    EnemyViewMapping::OnDeath();
    // Only the common group is disabled; this method leaves the shield's group as it is.
    DisableHitColliderGroup(HitColliderGroupIdx::Common);
}

void FixedEnemyViewMapping::OnDeath() {
    EnemyViewMapping::OnDeath();
    DisableHitColliderGroup(HitColliderGroupIdx::Common);
}

FlyingEnemyViewMapping::FlyingEnemyViewMapping(SceneObject& root) : EnemyViewMapping(root) {
    // The hit collider also serves as the common collider. No probes are added, since the flying
    // controller moves without asking the level.
    AddCollider(ColliderIdx::Common, "HitCollider");
}

void FlyingEnemyViewMapping::InitializeView() {
    const Enemy* enemy = As<Enemy>(&Character->Model());
    // The start state has to be set before the base creates the machine. Only a summoned enemy
    // gets "Summon"; others keep the machine's own start.
    if (FsmComponent && enemy && enemy->Summon()) FsmComponent->SetStartState("Summon");
    EnemyViewMapping::InitializeView();
}

// Tells perches and the like by the layer they have in the template, so a renderer of the flyer
// itself must not be on IdleSortingLayer.
bool FlyingEnemyViewMapping::KeepsOwnSorting(const Engine::Renderer& renderer) const {
    return renderer.GetSortingLayer() == IdleSortingLayer;
}

} // namespace Saltwake::World
