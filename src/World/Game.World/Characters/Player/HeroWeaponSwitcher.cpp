/*
 * Queues each weapon that the hero takes up and lets one coroutine work through the queue: load
 * the assets, swap clips, flag, collider and effect, then release the weapon before. Loaded assets
 * belong either to the weapon being loaded or to the one shown, and those two fields tell OnDrop
 * what to give back. The hero counts as ready once the queue has run empty.
 */
#include "World/Game.World/Characters/Player/HeroWeaponSwitcher.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Clip.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Model/Game.Models/Characters/EquipmentUtil.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/Futures/CompositeFuture.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/Effects/FloatingViewBase.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"

namespace Saltwake::World {
namespace {

void SwitchChildrenOff(const SceneObject* parent) {
    if (!parent) return;
    for (const Ref<SceneObject>& child : parent->Children()) child->SetActive(false);
}

// A weapon may name no collider or effect, and a path without a child is passed over as well.
void SetChildActive(const SceneObject* parent, const std::string& path, bool active) {
    if (!parent || path.empty()) return;
    if (SceneObject* child = parent->Find(path)) child->SetActive(active);
}

} // namespace

HeroWeaponSwitcher::HeroWeaponSwitcher(CharacterView& character)
    : _character(&character), _hero(Cast<Hero>(&character.Model())),
      _weaponColliderRoot(character.View()->WeaponCollidersRoot) {
    if (const SceneObject* effects = character.View()->VfxRoot) _weaponVfx = effects->Find("WeaponsVFX");
    // All parts go off first, because later switches touch just the parts of the old and the new
    // weapon.
    SwitchChildrenOff(_weaponColliderRoot);
    SwitchChildrenOff(_weaponVfx);
    BLFrameworkExtensions::Bind(
        _hero->Attach(_hero->Categories().ItemSlots.EquipItem, this, &HeroWeaponSwitcher::OnItemEquip), this);
    if (const EquipItem* weapon = EquipmentUtil::FindWeapon(*_hero)) Request(*weapon);
}

void HeroWeaponSwitcher::OnItemEquip(const CoreParams&, const ItemSlotHandlerArgs& args) {
    // An emptied slot brings no new item, so the last weapon stays shown.
    if (args.New && args.New->Description().SlotType == ItemSlotType::Weapon) Request(*args.New);
}

void HeroWeaponSwitcher::Request(const EquipItem& weapon) {
    // Taken before the push, after which the queue is never empty. The weapon being loaded stays
    // at the front until its load ends, so a non-empty queue means that Switch is running and will
    // come to this request too.
    const bool isUnderWay = !_requests.empty();
    _requests.emplace_back(&ViewBag::Get<WeaponView>(weapon.Description()));
    _isReady = false;
    if (isUnderWay) return;
    _coroutine = FutureUtil::Coroutine(Switch());
    _coroutine->Run();
}

Routine HeroWeaponSwitcher::Switch() {
    // Keeps the switcher alive while the coroutine is suspended in a load.
    const Ref self(this);
    while (!_requests.empty()) {
        DropFloatingWeapon();
        co_yield Load(*_requests.front())->Run();

        // The inner exchange runs first: with A shown and B loaded, B leaves _loading and becomes
        // _shown, and A ends up in previous. For the first weapon previous is null.
        const Ref<const WeaponView> previous = std::exchange(_shown, std::exchange(_loading, nullptr));
        _requests.pop_front();
        OverrideClips(*_shown);
        // Off before on, so that a flag, collider or effect that both weapons share ends up on.
        if (previous) SetPartsActive(*previous, false);
        SetPartsActive(*_shown, true);
        ShowFloatingWeapon(*_shown);
        // Released last, when the new clips have taken over; addresses that both weapons use were
        // requested again by then.
        if (previous) Unload(*previous);
    }
    // Both fields are settled before the event, since a listener that equips another weapon leads
    // back into Request, which sets them anew. Two weapons queued together raise the event once,
    // after the second.
    _coroutine = nullptr;
    _isReady = true;
    GEvent::Call(Completed);
}

// Load and Unload both go through this list, which keeps them matched address by address.
std::vector<std::string> HeroWeaponSwitcher::AssetsOf(const WeaponView& weapon) const {
    const EquipItem2HeroAnimationAssets& clips = weapon.Heroes2Animations.At(_hero->Key());
    return {clips.Attack1, clips.Attack2, clips.Attack3, clips.JumpAttack, weapon.WeaponPrefab};
}

Ref<IFuture> HeroWeaponSwitcher::Load(const WeaponView& weapon) {
    const auto loads = New<CompositeFuture>();
    for (const std::string& address : AssetsOf(weapon)) InnerLoad(address, *loads);
    // Lets OnDrop release these assets if the load is cut short.
    _loading = &weapon;
    return loads;
}

void HeroWeaponSwitcher::Unload(const WeaponView& weapon) {
    for (const std::string& address : AssetsOf(weapon)) InnerUnload(address);
}

void HeroWeaponSwitcher::InnerLoad(const std::string& asset, CompositeFuture& loads) {
    if (!asset.empty()) loads.AddFuture(AssetManager::LoadAsset(asset));
}

void HeroWeaponSwitcher::InnerUnload(const std::string& asset) {
    if (!asset.empty()) AssetManager::DecreaseReferenceCounterForAsset(asset);
}

// Expects the weapon's clips to be loaded already, since it fetches them without waiting.
void HeroWeaponSwitcher::OverrideClips(const WeaponView& weapon) {
    const EquipItem2HeroAnimationAssets& clips = weapon.Heroes2Animations.At(_hero->Key());
    // A later row wins: the name of a jump attack also ends in "Attack1".
    const std::pair<std::string_view, const std::string&> endings[] = {{"Attack1", clips.Attack1},
                                                                       {"Attack2", clips.Attack2},
                                                                       {"Attack3", clips.Attack3},
                                                                       {"JumpAttack1", clips.JumpAttack}};
    Animator& animator = _character->View()->GetAnimator();
    for (const Ref<Clip>& original : animator.Controller()->Clips()) {
        for (const auto& [ending, address] : endings) {
            if (!original->Name().ends_with(ending)) continue;
            animator.OverrideClip(original->Name(),
                                  address.empty() ? nullptr : AssetManager::GetAsset<Clip>(address));
        }
    }
}

void HeroWeaponSwitcher::SetPartsActive(const WeaponView& weapon, bool active) {
    _character->View()->GetAnimator().SetBool(weapon.AnimatorVar, active);
    SetChildActive(_weaponColliderRoot, weapon.Collider, active);
    SetChildActive(_weaponVfx, weapon.VfxName, active);
}

void HeroWeaponSwitcher::DropFloatingWeapon() {
    CharacterViewMappingBase& mapping = *_character->View();
    // The field is cleared before the drop runs, so the mapping no longer leads to a weapon that
    // is going away.
    if (mapping.FloatingMagicWeapon) std::exchange(mapping.FloatingMagicWeapon, nullptr)->DropImmediately();
}

void HeroWeaponSwitcher::ShowFloatingWeapon(const WeaponView& weapon) {
    CharacterViewMappingBase& mapping = *_character->View();
    if (weapon.WeaponPrefab.empty()) return;
    mapping.FloatingMagicWeapon =
        New<FloatingMagicWeapon>(*_character, AssetManager::GetAsset<Template>(weapon.WeaponPrefab)->Root());
    if (_character->IsActive()) mapping.FloatingMagicWeapon->Show();
}

void HeroWeaponSwitcher::OnDrop() {
    // The coroutine stops first, or it could resume and use weapons released below. Requests still
    // waiting in the queue have loaded nothing and need no release.
    if (_coroutine) std::exchange(_coroutine, nullptr)->Cancel();
    if (_loading) Unload(*std::exchange(_loading, nullptr));
    if (_shown) Unload(*std::exchange(_shown, nullptr));
    DroppableObjectBase::OnDrop();
}

} // namespace Saltwake::World
