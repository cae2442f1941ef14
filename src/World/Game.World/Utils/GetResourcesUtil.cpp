/*
 * Turns view descriptions into flat lists of asset addresses. The functions over a whole
 * collection hand a small reader to `Collect`, which walks that collection in the global context,
 * drops empty addresses and keeps repeats. The functions over given objects or the current party
 * go through `AddOnce` instead, so an address appears once, at the place where it was first met.
 * No state is kept between calls: the lists are built afresh and belong to the caller.
 */
#include "World/Game.World/Utils/GetResourcesUtil.h"

#include "Base/FunctionRef.h"
#include "Base/Lists.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/ViewDescriptions/DestructibleObjectViewDescription.h"
#include "World/Game.World/ViewDescriptions/EffectViewDescription.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"
#include "World/Game.World/ViewDescriptions/ProjectileViewDescription.h"
#include "World/Game.World/ViewDescriptions/SurfaceViewDescription.h"

namespace Saltwake::World::GetResourcesUtil {

namespace {

/// What `addressesOf` names for each entry of a collection, without the empty ones.
Addresses Collect(std::string_view collection, FunctionRef<Addresses(const IDescription&)> addressesOf) {
    Addresses addresses;
    for (const IDescription& description :
         GlobalState::Context()->GetDataSources().GetChild(collection).GetSortedCollection()) {
        // The list that the reader returns lives until this loop ends, so its strings can be moved
        // out rather than copied.
        for (std::string& address : addressesOf(description)) {
            if (!address.empty()) addresses.push_back(std::move(address));
        }
    }
    return addresses;
}

// Keeps the order in which addresses were first met, at the price of a search through the list on
// each call.
void AddOnce(Addresses& addresses, const std::string& address) {
    if (!Contains(addresses, address)) addresses.push_back(address);
}

} // namespace

Addresses GetProjectileResources() {
    return Collect(BlEntityId::Projectiles, [](const IDescription& projectile) {
        const auto& view = ViewBag::Get<ProjectileViewDescription>(projectile);
        return Addresses{view.Prefab, view.TargetPrefab};
    });
}

Addresses GetSurfaceResources() {
    return Collect(BlEntityId::Surfaces, [](const IDescription& surface) {
        return Addresses{ViewBag::Get<SurfaceViewDescription>(surface).Prefab};
    });
}

Addresses GetEffectResources() {
    Addresses addresses = Collect(BlEntityId::Effects, [](const IDescription& effect) {
        const auto& view = ViewBag::Get<EffectViewDescription>(effect);
        // A copy, because the view is shared and must not change when the status is put in.
        Addresses ofEffect = view.Prefabs;
        // The status goes in front: status "S" with prefabs "A" and "B" gives "S", "A", "B". An
        // effect without a status puts an empty text here, which `Collect` drops.
        ofEffect.insert(ofEffect.begin(), view.Status);
        return ofEffect;
    });
    // Belongs to no entry of the collection, so it is added by hand, and is there even when no
    // effect names an asset.
    addresses.emplace_back("VFX/ChangeHeroVFX");
    return addresses;
}

Addresses GetFullBodyCharactersResources() {
    return Collect(BlEntityId::Heroes, [](const IDescription& hero) {
        return Addresses{ViewBag::Get<CharacterViewDescription>(hero).FullBodyPrefab};
    });
}

Addresses GetPartyFullBodyResources() {
    Addresses addresses;
    const auto& party = GlobalState::Context()->GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    for (const Hero* hero : party.Current().GetAll()) {
        const std::string& figure =
            ViewBag::Get<CharacterViewDescription>(hero->Description()).FullBodyPrefab;
        // Heroes that share a figure add it once, and one without a figure adds nothing.
        if (!figure.empty()) AddOnce(addresses, figure);
    }
    return addresses;
}

Addresses GetItemsSfxResources() {
    return Collect(BlEntityId::Items, [](const IDescription& item) {
        Addresses sounds;
        // The two tests are independent: an item that passes both gives two sounds, and one that
        // passes neither gives an empty list.
        if (Is<UseItemDescription>(&item)) sounds.push_back(ViewBag::Get<UseItemViewDescription>(item).Clip);
        if (Is<EquipItemDescription>(&item))
            sounds.push_back(ViewBag::Get<EquipItemViewDescription>(item).WearSfx);
        return sounds;
    });
}

Addresses GetDestructibleResources(std::span<DestructibleObject* const> objects) {
    Addresses addresses;
    // Every pointer must be set, since it is followed without a test.
    for (const DestructibleObject* object : objects) {
        const auto& view = ViewBag::Get<DestructibleObjectViewDescription>(object->Description());
        // The braces make a temporary list of copies that lasts for the loop. Several objects of
        // one kind add their addresses only the first time.
        for (const std::string& address : {view.Prefab, view.RemainPrefab, view.CrushSfx, view.HitSfx}) {
            if (!address.empty()) AddOnce(addresses, address);
        }
    }
    return addresses;
}

Addresses GetEnemyResources(std::span<Enemy* const> enemies) {
    Addresses addresses;
    for (const Enemy* enemy : enemies) {
        const auto& view = ViewBag::Get<CharacterViewDescription>(enemy->Description());
        AddOnce(addresses, view.Prefab);
        // Further assets follow the enemy's own prefab. Ten enemies of one kind, with a prefab and
        // two other assets, all different, give three addresses.
        for (const std::string& address : view.Prefabs) AddOnce(addresses, address);
    }
    return addresses;
}

} // namespace Saltwake::World::GetResourcesUtil
