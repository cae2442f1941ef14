#pragma once

#include "Runtime/Futures/Routine.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "World/Game.World/Library.h"

#include <deque>

namespace Saltwake::BL {
struct CoreParams;
}

namespace Saltwake::Engine {
class SceneObject;
}

namespace Saltwake::Futures {
class CompositeFuture;
}

namespace Saltwake::Models {
class EquipItem;
class Hero;
struct ItemSlotHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CharacterView;
struct EquipItemViewDescription;

/// Makes a hero look like the weapon that it holds: the attack clips, the animator's flag, the collider, the
/// effect and the floating weapon. It holds the assets of these until the hero's mapping drops it.
class HeroWeaponSwitcher final : public DroppableObjectBase {
public:
    /// A global event, raised whenever a hero has taken up a weapon.
    static inline const std::string Completed = GEvent::GetUniqueCategory();

    explicit HeroWeaponSwitcher(CharacterView& character);

    /// Whether the weapon that the hero holds is loaded and shown.
    bool IsReady() const { return _isReady; }

private:
    using WeaponView = EquipItemViewDescription;

    void OnItemEquip(const CoreParams& params, const ItemSlotHandlerArgs& args);
    void Request(const EquipItem& weapon);
    /// Works off the requests one by one, so that a slow load cannot overtake a later one.
    Routine Switch();

    /// The four attack clips of this hero and the floating weapon; those that the weapon has not are empty.
    std::vector<std::string> AssetsOf(const WeaponView& weapon) const;
    Ref<IFuture> Load(const WeaponView& weapon);
    void Unload(const WeaponView& weapon);
    static void InnerLoad(const std::string& asset, CompositeFuture& loads);
    static void InnerUnload(const std::string& asset);
    void OverrideClips(const WeaponView& weapon);
    void SetPartsActive(const WeaponView& weapon, bool active);
    /// The floating companion of the weapon before goes as soon as the hero takes up another.
    void DropFloatingWeapon();
    /// The weapon's floating companion, if it names one.
    void ShowFloatingWeapon(const WeaponView& weapon);
    void OnDrop() override;

    Weak<CharacterView> _character;
    Ref<Hero> _hero;
    Weak<SceneObject> _weaponColliderRoot;
    Weak<SceneObject> _weaponVfx;
    std::deque<Ref<const WeaponView>> _requests;
    Ref<const WeaponView> _loading;
    Ref<const WeaponView> _shown;
    Ref<IFuture> _coroutine;
    bool _isReady = false;
};

} // namespace Saltwake::World
