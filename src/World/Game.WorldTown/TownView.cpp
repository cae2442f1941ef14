/*
 * Builds a town's level in a coroutine and decides whether the shipyard's sign shows. The
 * constructor subscribes to inventory and ship upgrade events, `InnerCreate` finds the sign in the
 * scene, and both handlers lead to `UpdateShipyardUpgradeSign`, which holds the whole rule. The
 * outcome is not stored, so each call goes through the upgrades afresh.
 */
#include "World/Game.WorldTown/TownView.h"

#include "Base/Errors.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Effects/LevelDecorComponents.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldLocation/PlaySections.h"

namespace Saltwake::WorldTown {

TownView::TownView(IContext& context) : LevelSceneView(context) {
    // The cast is unchecked: the context passed in has to be the `Player`.
    Player& player = static_cast<Player&>(context);
    _shipUpgrades = &player.GetChild<ShipUpgradeCollection>(BlEntityId::ShipUpgrades);

    auto& inventory = player.GetChild<Inventory>(BlEntityId::Inventory);
    for (auto* category : {&inventory.Categories().ItemRemoved, &inventory.Categories().PutItem,
                           &inventory.Categories().TookItem})
        BLFrameworkExtensions::Bind(inventory.Attach(*category, this, &TownView::OnInventoryChange), this);
    BLFrameworkExtensions::Bind(
        _shipUpgrades->Attach(_shipUpgrades->Categories().LevelUp, this, &TownView::OnShipyardChange), this);
}

Ref<IFuture> TownView::Create() {
    return FutureUtil::Coroutine(InnerCreate())->Run();
}

Routine TownView::InnerCreate() {
    PrepareLevel();
    // Inactive objects are searched too, since the sign is switched off whenever nothing can be
    // raised.
    if (const Scene* scene = Scenes::Find(SceneName()))
        _shipyardUpgradeSign = scene->FindComponent<UpgradeSignComponent>(/*includeInactive=*/true);
    // The events report changes only, so the first state has to be worked out here.
    UpdateShipyardUpgradeSign();

    co_yield FutureUtil::Coroutine(PlaceParty())->Run();

    UIManager::Instance().ShowMainScreen(false);
    _heroParty->TryShowDeathTutorialOverlay();
    _heroParty->TryShowNewHeroOverlay();
}

void TownView::UpdateShipyardUpgradeSign() {
    UpgradeSignComponent* sign = _shipyardUpgradeSign.Get();
    // An event may arrive before `InnerCreate` has found the sign, and a scene may have none.
    if (!sign) return;
    bool show = false;
    for (ShipUpgrade& upgrade : _shipUpgrades->GetSortedCollection()) {
        // Skipped before the lookup below, so that a next level is asked for only where there is
        // one: a part at level 2 reads entry 3.
        if (upgrade.IsLevelMax()) continue;
        auto& next = upgrade.Description().UpgradeLevels[upgrade.Level() + 1];
        // A level without a requirement or a price counts as meeting it. One part that passes both
        // checks is enough to show the sign.
        if (next.Requirement && !next.Requirement->Check()) continue;
        if (next.Price && !next.Price->Check()) continue;
        show = true;
        break;
    }
    sign->GetSceneObject().SetActive(show);
}

void TownView::OnInventoryChange(const CoreParams&, const InventoryHandlerArgs&) {
    UpdateShipyardUpgradeSign();
}

void TownView::OnShipyardChange(const CoreParams&) {
    UpdateShipyardUpgradeSign();
}

} // namespace Saltwake::WorldTown
