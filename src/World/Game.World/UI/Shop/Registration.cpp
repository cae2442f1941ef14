/*
 * Makes the shop and inventory UI types known to the registries under one module name, and sets
 * the callbacks through which other parts of the game open the two windows.
 */
#include "World/Game.World/UI/Shop/Registration.h"

#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/Inventory/InventoryDeleteConfirmWindowUI.h"
#include "World/Game.World/UI/Inventory/InventoryDeleteModeUI.h"
#include "World/Game.World/UI/Inventory/InventoryUseConsumableWindowUI.h"
#include "World/Game.World/UI/Inventory/InventoryWindowUI.h"
#include "World/Game.World/UI/Shared/SharedWindows.h"
#include "World/Game.World/UI/Shop/BuyOverlays.h"
#include "World/Game.World/UI/Shop/CardBlocks.h"
#include "World/Game.World/UI/Shop/GachaWindowUI.h"
#include "World/Game.World/UI/Shop/ShopCards.h"

namespace Saltwake::World {

void RegisterShopWindows() {
    constexpr std::string_view module = "Game.World";
    // Registered apart because it is a component nested in the card's view, not the view of a UI
    // object.
    RegisterComponent<ItemsIconsUIView>("ItemsIconsUIView");
    RegisterUI<ShopWindowUI, TwoSmallBlockUI, VerticalBlockUI, BigBlockUI>(module);
    RegisterUI<ShopCardSmallUI, ShopCardMiddleUI, ShopCardMiddleStarterPackUI, ShopCardBigUI>(module);
    // One type for each rarity from 0 to 4 that RewardUIFactoryMethod can return; a new rarity
    // needs an entry here and a case there.
    RegisterUI<ShopRewardCommonUI, ShopRewardUncommonUI, ShopRewardRareUI, ShopRewardEpicUI,
               ShopRewardLegendUI>(module);
    RegisterUI<ItemBuyOverlayUI, BoxShopWindowUI, KeyBuyOverlayUI, GachaWindowUI>(module);
    RegisterUI<InventoryWindowUI, InventoryDeleteModeUI, InventoryDeleteConfirmWindowUI,
               InventoryUseConsumableWindowUI, InventoryHeroSlotUI>(module);
}

void LinkShopWindows() {
    // Captures nothing, so the stored callback depends on no object's lifetime.
    SharedWindows::Instance().OpenShop = [](std::optional<CardCategory> category) {
        OpenShopWindow(category);
    };
    // The string argument is ignored.
    WorldWindows::Register(UiWindowType::InventoryWindowUI,
                           [](const std::string&) { OpenInventoryWindow(); });
}

} // namespace Saltwake::World
