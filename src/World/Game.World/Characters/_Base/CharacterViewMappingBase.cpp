/*
 * Gathers the parts of a character's instance in the constructor and then serves them by index or
 * name. Subclasses register colliders, hit groups and probe groups; the hit groups must be there
 * before InitializeView for their colliders to get their pointer to the character. InitializeView
 * also needs Character to be set: it wires events and emitters, moves the effects out of the
 * hierarchy and takes over the animator, after which two loops keep effects and animation going.
 * Colliders and probe groups sit in ordered maps, with small arrays beside them for quick lookup
 * by index.
 */
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"

#include "World/Game.World/Projectiles/Emitters.h"

#include "Base/Log.h"
#include "Base/Prefetch.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Renderer.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Components/Animation/AnimationEventsReceiver.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/Utils/TransformExtension.h"
#include "Shell/Game/VisualEffects/Outline/GaussianBlurFutures.h"
#include "Shell/Game/VisualEffects/Outline/GaussianStrokeComponent.h"
#include "World/Game.World/Characters/Components/RaycastComponent.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"
#include "World/Game.World/Effects/EventSpawnEffectComponent.h"
#include "World/Game.World/Effects/FloatingViewBase.h"

namespace Saltwake::World {

// Copies direction and side out of each enabled probe, so a later change to the component, or
// enabling one that was skipped, doesn't show in Probes.
CharacterViewMappingBase::RaycastsGroup::RaycastsGroup(SceneObject& root) : _root(&root) {
    for (RaycastComponent* probe : root.GetComponentsInChildren<RaycastComponent>()) {
        if (!probe->IsEnabled()) continue;
        Components.emplace_back(probe);
        Probes.push_back({Ref<SceneObject>(&probe->GetSceneObject()), probe->Direction, probe->Side});
    }
}

bool CharacterViewMappingBase::RaycastsGroup::IsActive() const {
    return _root.Held()->IsActive();
}

void CharacterViewMappingBase::RaycastsGroup::SetActive(bool active) {
    _root->SetActive(active);
}

namespace {

/// A placement is worked out again after each move of the character, which reads the first two lines of the
/// object and of each one above it.
constexpr size_t PlacementBytes = 128;

/// The slot of a small index in a table by index, or null for an index past the table.
template <class Table>
auto* SlotOf(Table& table, int idx) {
    // The sign is tested before the cast, which would turn -1 into a huge size. With the four
    // collider slots, index 3 gives the last one, while ColliderIdx::Push, 100, gives null and is
    // left to the map.
    return idx >= 0 && static_cast<size_t>(idx) < table.size() ? &table[static_cast<size_t>(idx)] : nullptr;
}

} // namespace

void CharacterViewMappingBase::RaycastsGroup::Prefetch() const {
    Saltwake::Prefetch(_root.Held(), PlacementBytes);
    for (const Probe& probe : Probes) Saltwake::Prefetch(probe.Object.Held(), PlacementBytes);
}

CharacterViewMappingBase::CharacterViewMappingBase(SceneObject& root)
    : Root(&root), RootView(&Require(root, "View")) {
    OneShotAudioSource = &FindOrCreateAudioSource("AudioSource", /*loops=*/false);
    LoopAudioSource = &FindOrCreateAudioSource("LoopAudioSource", /*loops=*/true);
    // FindWeapons reads the WeaponCollidersRoot that FindParts sets, so their order matters.
    FindParts();
    FindOutline();
    FindWeapons();
}

SceneObject& CharacterViewMappingBase::Require(const SceneObject& parent, std::string_view path) {
    SceneObject* part = parent.Find(path);
    if (!part)
        throw KeyNotFoundError(Strings::Fill("The character's \"{0}\" has no \"{1}\"", parent.Path(), path));
    return *part;
}

AudioSource& CharacterViewMappingBase::FindOrCreateAudioSource(const std::string& name, bool loops) {
    // An object found in the template is used with the loop setting it has; `loops` applies only
    // to a source on an object created here.
    if (SceneObject* holder = RootView->Find(name))
        return AudioMixerGroups::SetSFX(holder->GetOrAddComponent<AudioSource>());

    AudioSource& source = SceneObject::Create(name, RootView)->AddComponent<AudioSource>();
    source.SetLoop(loops);
    return AudioMixerGroups::SetSFX(source);
}

void CharacterViewMappingBase::FindParts() {
    HealthBar = Root->Find("HealthBar");
    EffectsPanelRoot = Root->Find("EffectsPanelRoot");
    Renderer = RootView->Find("Renderer");
    MagicWeaponPoint = RootView->Find("MagicWeaponPoint");
    VfxRoot = RootView->Find("Effects");
    WeaponCollidersRoot = RootView->Find("Weapon");
    TargetPoint = RootView->Find("TargetPoint");
    if (!TargetPoint) Log::Warning("CharacterViewMappingBase::ctor/ Укажите TargetPoint {}", Root->Name());
}

void CharacterViewMappingBase::FindOutline() {
    _gaussianStroke = RootView->GetComponentInChildren<GaussianStrokeComponent>();
    if (!_gaussianStroke) return;
    // Taken before this class changes the outline, as these are the values that
    // ResetGaussianStroke returns to.
    _defaultStrokeColor = _gaussianStroke->BlurColor;
    _defaultStrokePower = _gaussianStroke->BlurPower;
}

void CharacterViewMappingBase::FindWeapons() {
    if (WeaponCollidersRoot) {
        for (Collider* collider : WeaponCollidersRoot->GetComponentsInChildren<Collider>(true)) {
            WeaponColliders.Add(TransformExtension::GetPath(collider->GetSceneObject(), WeaponCollidersRoot),
                                collider);
        }
    }
    if (const SceneObject* emitters = RootView->Find("Emitter")) {
        for (ItemEmitterComponent* emitter : emitters->GetComponentsInChildren<ItemEmitterComponent>())
            Emitters.Add(emitter->GetSceneObject().Name(), emitter);
    }
}

void CharacterViewMappingBase::AddCollider(int idx, std::string_view path) {
    const SceneObject* holder = RootView->Find(path);
    Collider* collider = holder ? holder->GetComponent<Collider>() : nullptr;
    if (!collider) return;
    _colliders.Add(idx, collider);
    // The reference in the map keeps the raw pointers of this slot valid. A larger index, such as
    // Push, is in the map alone.
    if (HeldCollider* held = SlotOf(_collidersByIdx, idx)) *held = {collider, &collider->GetSceneObject()};
}

void CharacterViewMappingBase::AddHitColliderGroup(int idx, std::string_view path) {
    SceneObject* group = RootView->Find(path);
    if (!group) return;
    _hitColliderGroups.Add(idx, group);
    for (const Collider* collider : group->GetComponentsInChildren<Collider>(true)) {
        collider->GetSceneObject().GetOrAddComponent<CharacterViewPtr>();
    }
}

CharacterViewMappingBase::RaycastsGroup& CharacterViewMappingBase::AddRaycastsGroup(int raycastsGroupIdx,
                                                                                    SceneObject& root) {
    RaycastsGroup& added = _raycastsGroups.Add(raycastsGroupIdx, RaycastsGroup(root));
    // Adding may have moved the groups added before.
    _raycastsGroupsByIdx.fill(nullptr);
    // Every group is entered again, not just the new one. An index from 16 up stays in the map
    // alone.
    for (auto& [idx, group] : _raycastsGroups) {
        if (RaycastsGroup** slot = SlotOf(_raycastsGroupsByIdx, idx)) *slot = &group;
    }
    return added;
}

void CharacterViewMappingBase::InitializeView() {
    for (AnimationEventsReceiver* receiver : Root->GetComponentsInChildren<AnimationEventsReceiver>()) {
        receiver->AnimationEvent.Add({this, &CharacterViewMappingBase::OnAnimationEvent});
    }
    Root->GetOrAddComponent<CharacterViewPtr>();
    // Covers the root's pointer from just above and those that AddHitColliderGroup put on the hit
    // colliders.
    for (CharacterViewPtr* pointer : Root->GetComponentsInChildren<CharacterViewPtr>(true))
        pointer->Pointer = Character;
    for (const Ref<ItemEmitterComponent>& emitter : Emitters.Values()) emitter->Create(*Character);

    for (EventSpawnEffectComponent* effects :
         VfxRoot->GetComponentsInChildren<EventSpawnEffectComponent>(true))
        effects->Initialize(*Character);
    VfxRoot->SetParent(nullptr);

    LoopOn(Loops::Update, {this, &CharacterViewMappingBase::OnUpdate});
    LoopOn(CustomLoops::AnimatorUpdate, {this, &CharacterViewMappingBase::OnAnimatorUpdate});
    // Switched off so that it doesn't advance by itself; OnAnimatorUpdate advances it in the
    // loop's time instead.
    GetAnimator().SetEnabled(false);
    Play();
}

void CharacterViewMappingBase::OnAnimationEvent(Animator&, const AnimationParams& params) {
    if (Character) Character->SendMessage(params.EventName, New<Box<AnimationParams>>(params));
}

void CharacterViewMappingBase::OnUpdate() {
    // Until InitializeView detaches it, the object has a parent and moves along with that, so
    // there is nothing to copy.
    if (!VfxRoot || VfxRoot->Parent()) return;
    VfxRoot->SetPosition(Root.Held()->Position());
    // The x scale of RootView carries the facing, so the effects turn with the character.
    VfxRoot->SetLocalScale(RootView.Held()->LocalScale());
}

void CharacterViewMappingBase::OnAnimatorUpdate() {
    Animator& animator = GetAnimator();
    // An animator that was enabled again runs by itself, and advancing it here as well would count
    // the time twice.
    if (animator.GetSceneObject().IsActiveInHierarchy() && !animator.IsEnabled())
        animator.Advance(LTime::DeltaTime());
}

void CharacterViewMappingBase::SetActive(bool active) {
    Root->SetActive(active);
    if (FloatingMagicWeapon) {
        if (active) FloatingMagicWeapon->Show();
        else FloatingMagicWeapon->Hide();
    }
    // Hiding ends here. Showing clears the parameters left from before, and a step of zero seconds
    // lets the animator take that in without moving time on.
    if (!active) return;
    ResetAnimator();
    if (GetAnimator().GetSceneObject().IsActiveInHierarchy()) GetAnimator().Advance(0);
}

void CharacterViewMappingBase::OnDeath() {
    if (FloatingMagicWeapon) FloatingMagicWeapon->Hide();
}

// The mapping made its root and view with the instance, and holds them as long as it lives.
Vector3 CharacterViewMappingBase::Position() const {
    return Root.Held()->Position();
}

void CharacterViewMappingBase::SetPosition(Vector3 position) {
    Root.Held()->SetPosition(position);
}

Vector3 CharacterViewMappingBase::GetTargetPosition() const {
    return TargetPoint ? TargetPoint->Position() : Position();
}

HorizontalDirection CharacterViewMappingBase::GetDirection() const {
    return RootView.Held()->LocalScale().x > 0 ? HorizontalDirection::Right : HorizontalDirection::Left;
}

// None leaves the scale, and so the facing, as it is, but is still remembered and signalled. On a
// fresh mapping Right, None, Right therefore signals three times, whereas Right, Right signals
// once. The scale is written again even when the direction is unchanged.
void CharacterViewMappingBase::SetDirection(HorizontalDirection direction) {
    if (direction != HorizontalDirection::None)
        RootView.Held()->SetLocalScale({static_cast<float>(direction), 1, 1});
    if (direction == _lastDirection) return;
    _lastDirection = direction;
    DirectionUpdated(direction);
}

void CharacterViewMappingBase::SortRenderers(int sortingOrder) {
    _startSortingOrder = sortingOrder;
    for (Engine::Renderer* renderer : Root->GetComponentsInChildren<Engine::Renderer>(true)) {
        if (KeepsOwnSorting(*renderer)) continue;
        renderer->SetSortingLayer(GetSortingLayer());
        // Adding to the renderer's own order keeps the parts in order among themselves, but calls
        // add up: 2 becomes 202 after a call with 200 and 402 after another.
        renderer->SetSortingOrder(renderer->SortingOrder() + sortingOrder);
    }
}

// Counts up in fives and wraps inside the block: with a start of 200 and a limit of 100 the calls
// give 205, 210 and so on to 295, then 200 and 205 again. A limit of 0 means no wrapping, and
// testing for it avoids a division by zero.
int CharacterViewMappingBase::GetNextSortingOrder() {
    constexpr int Step = 5;
    _sortingOrderOffset += Step;
    return _startSortingOrder +
           (SortingOrderLimit == 0 ? _sortingOrderOffset : _sortingOrderOffset % SortingOrderLimit);
}

void CharacterViewMappingBase::SetAnimatorVar(int hash, bool value, int animatorIdx) {
    GetAnimator(animatorIdx).SetBool(hash, value);
}

void CharacterViewMappingBase::SetAnimatorVar(int hash, float value, int animatorIdx) {
    GetAnimator(animatorIdx).SetFloat(hash, value);
}

bool CharacterViewMappingBase::GetAnimatorVar(int hash, int animatorIdx) const {
    return GetAnimator(animatorIdx).GetBool(hash);
}

void CharacterViewMappingBase::SetAnimatorTrigger(int hash, int animatorIdx) {
    GetAnimator(animatorIdx).SetTrigger(hash);
}

void CharacterViewMappingBase::ResetAnimator() {
    GetAnimator().ResetParameters();
}

Collider& CharacterViewMappingBase::GetCollider(int colliderIdx) const {
    // A small index that was never registered has an empty slot and falls through to the map,
    // whose At raises the error, as it does for an unknown large one.
    if (const HeldCollider* held = SlotOf(_collidersByIdx, colliderIdx); held && held->Component)
        return *held->Component;
    return *_colliders.At(colliderIdx);
}

Collider& CharacterViewMappingBase::GetActiveCollider() const {
    // Needs a controller to be set, since the controller decides which collider is in use.
    return GetCollider(Character->Controller()->CurrentColliderIdx);
}

void CharacterViewMappingBase::EnableHitColliderGroup(int idx, bool enable) {
    _hitColliderGroups.At(idx)->SetActive(enable);
}

void CharacterViewMappingBase::DisableAllHitCollidersGroup() {
    for (const auto& [idx, group] : _hitColliderGroups) group->SetActive(false);
}

void CharacterViewMappingBase::PrefetchMovement(int colliderIdx) const {
    // An index past the table, such as Push, skips the collider, and the probes are still
    // prefetched.
    if (const HeldCollider* held = SlotOf(_collidersByIdx, colliderIdx)) {
        Prefetch(held->Component, sizeof(Collider));
        Prefetch(held->Object, PlacementBytes);
    }
    // The lists of probes first, so that they arrive together, then the objects that they name.
    for (const auto& [idx, group] : _raycastsGroups)
        Prefetch(group.Probes.data(), group.Probes.size() * sizeof(RaycastsGroup::Probe));
    for (const auto& [idx, group] : _raycastsGroups) group.Prefetch();
}

CharacterViewMappingBase::RaycastsGroup* CharacterViewMappingBase::GetRaycastsGroup(int raycastsGroupIdx) {
    // For 0 to 15 the slot is the final answer, null included, since AddRaycastsGroup enters each
    // such group. The map is searched only for other indices.
    if (RaycastsGroup* const* slot = SlotOf(_raycastsGroupsByIdx, raycastsGroupIdx)) return *slot;
    return _raycastsGroups.Find(raycastsGroupIdx);
}

void CharacterViewMappingBase::GaussianStrokeEnable(bool enable) {
    if (!_gaussianLock && _gaussianStroke) _gaussianStroke->SetEnabled(enable);
}

void CharacterViewMappingBase::SetGaussianStroke(Color color, int power, float time) {
    if (_gaussianLock || !_gaussianStroke) return;
    // A fade still running would compete with the new values, so it is cancelled before either way
    // of setting them.
    if (_strokeFuture) _strokeFuture->Cancel();
    if (time > 0) {
        _strokeFuture = New<GaussianBlurFuture>(_gaussianStroke, color, power, time, Loops::Update);
        FutureExtension::Bind(_strokeFuture, this)->Run();
        return;
    }
    _gaussianStroke->BlurColor = color;
    // A negative power keeps the present one: -1 with a time of 0 changes just the colour.
    if (power >= 0) _gaussianStroke->BlurPower = power;
}

void CharacterViewMappingBase::ResetGaussianStroke(float time) {
    SetGaussianStroke(_defaultStrokeColor, _defaultStrokePower, time);
}

void CharacterViewMappingBase::OnDrop() {
    ControlLoopBehaviour::OnDrop();
    DirectionUpdated.Clear();
    if (FloatingMagicWeapon) std::exchange(FloatingMagicWeapon, nullptr)->DropImmediately();
    // After InitializeView the effects no longer hang below Root, so destroying Root alone would
    // leave them in the scene.
    if (VfxRoot) VfxRoot->Destroy();
    Root->Destroy();
}

} // namespace Saltwake::World
