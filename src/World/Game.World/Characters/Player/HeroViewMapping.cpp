/*
 * Gathers a hero's colliders, probe groups, animator and climb point from its template by child
 * name and puts them into their starting states. The constructor does what needs nothing but the
 * scene objects. InitializeView then makes the weapon switcher, which reads the character's model
 * and view, and from there on readiness follows that switcher's loading. Dropping the mapping also
 * drops the switcher and destroys the effects root.
 */
#include "World/Game.World/Characters/Player/HeroViewMapping.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "Shell/Game/Components/Animation/RootMotionComponent.h"
#include "Shell/Game/VisualEffects/Materials/MaterialDrivers.h"
#include "World/Game.World/Characters/Components/ClimbPointComponent.h"
#include "World/Game.World/Characters/Player/HeroWeaponSwitcher.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"

namespace Saltwake::World {
namespace {

// Name is the child looked up under "Raycasts", and Index the key under which its probes are
// registered.
struct ProbeGroup {
    int Index;
    std::string_view Name;
    /// None leaves it to the template.
    std::optional<bool> StartsActive;
};

constexpr ProbeGroup ProbeGroups[] = {
    {RaycastGroupIdx::Common, "Common", true},
    {RaycastGroupIdx::Corner, "Corner", true},
    {RaycastGroupIdx::Wall, "Wall", false},
    {RaycastGroupIdx::WallCheck, "WallCheck", true},
    {RaycastGroupIdx::MarkPlatformCommon, "MarkPlatformCommon", true},
    {RaycastGroupIdx::MarkPlatformChaseJump, "MarkPlatformChaseJump", false},
    {RaycastGroupIdx::DistanceToFloor, "DistanceToFloor", true},
    {RaycastGroupIdx::Ladder, "Ladder", false},
    {RaycastGroupIdx::LadderCheck, "LadderCheck", true},
    {RaycastGroupIdx::ClimbingWallCheck, "ClimbingWallCheck", true},
    {RaycastGroupIdx::InclinedSurface, "InclinedSurface", true},
    {RaycastGroupIdx::Water, "Water", true},
    {RaycastGroupIdx::Slide, "Slide", std::nullopt},
};

} // namespace

HeroViewMapping::HeroViewMapping(SceneObject& root) : CharacterViewMappingBase(root) {
    const SceneObject& renderer = Require(*RootView, "Renderer");
    _animator = renderer.GetComponent<Animator>();
    RootMotionComponent = renderer.GetComponent<Game::RootMotionComponent>();
    _climbPoint = Require(*RootView, "ClimbPoint").GetComponent<ClimbPointComponent>();
    AddColliders();
    AddProbes();
    ResetAnimator();
}

void HeroViewMapping::AddColliders() {
    AddCollider(ColliderIdx::Common, "MoveColliders/Collider");
    AddCollider(ColliderIdx::Wall, "MoveColliders/WallCollider");
    AddCollider(ColliderIdx::Slide, "MoveColliders/SlideCollider");
    AddCollider(ColliderIdx::Sit, "MoveColliders/SitCollider");

    AddHitColliderGroup(HitColliderGroupIdx::Common, "HitColliders/Common");
    AddHitColliderGroup(HitColliderGroupIdx::Wall, "HitColliders/Wall");
    AddHitColliderGroup(HitColliderGroupIdx::Slide, "HitColliders/Slide");
    AddHitColliderGroup(HitColliderGroupIdx::Sit, "HitColliders/Sit");
    AddHitColliderGroup(HitColliderGroupIdx::Shield, "HitColliders/Shield");
    AddHitColliderGroup(HitColliderGroupIdx::Parry, "HitColliders/Parry");
    // Clears whatever the template left on, so that Common is the one hit group enabled at the
    // start.
    DisableAllHitCollidersGroup();
    EnableHitColliderGroup(HitColliderGroupIdx::Common);
}

void HeroViewMapping::AddProbes() {
    const SceneObject& raycasts = Require(*Root, "Raycasts");
    for (const ProbeGroup& group : ProbeGroups) {
        SceneObject& groupRoot = Require(raycasts, group.Name);
        // Read before the group is switched on below, or a group without a value would always
        // count as active. If the template has Slide off, this yields false, the group is on while
        // its probes are collected, and the last step turns it off again.
        const bool startsActive = group.StartsActive.value_or(groupRoot.IsActive());
        // Only the probes of an active object are collected.
        groupRoot.SetActive(true);
        AddRaycastsGroup(group.Index, groupRoot).SetActive(startsActive);
    }
}

void HeroViewMapping::InitializeView() {
    CharacterViewMappingBase::InitializeView();
    // The switcher's constructor already reads the character's model, view and effects root and
    // may start a load, so these must be in place by now.
    _heroWeaponSwitcher = New<HeroWeaponSwitcher>(*Character);
}

bool HeroViewMapping::IsReady() const {
    return _heroWeaponSwitcher && _heroWeaponSwitcher->IsReady();
}

SortingLayer HeroViewMapping::GetSortingLayer() const {
    return SortingLayer::Character;
}

void HeroViewMapping::SyncPosition(Vector3 position) {
    SetPosition(position);
    // An effects root with a parent moves along with it; a detached one has to be given its
    // position and scale here.
    if (!VfxRoot || VfxRoot->Parent()) return;
    VfxRoot->SetPosition(position);
    VfxRoot->SetLocalScale(RootView->LocalScale());
}

void HeroViewMapping::SetFade(float fade) {
    auto* material = _animator->GetSceneObject().GetComponent<CharacterLitMaterialComponent>();
    if (!material) return;
    material->Fade = fade;
    material->ApplyRuntime();
}

void HeroViewMapping::OnDrop() {
    CharacterViewMappingBase::OnDrop();
    // There is no switcher yet if the mapping is dropped before InitializeView.
    if (_heroWeaponSwitcher) _heroWeaponSwitcher->Drop();
    if (VfxRoot) VfxRoot->Destroy();
}

} // namespace Saltwake::World
