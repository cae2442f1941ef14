#include "Base/TypeName.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Shops/IAShopOffer.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Inventory/InventoryWindowUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/UI/Shop/ShopCards.h"
#include "tests/Play/Support/GameTest.h"
#include "tests/Play/Whole/WholeGame.h"
#include "tests/Shell/Support/StandInServer.h"

namespace Saltwake::Play {
namespace {

/// The cell of the open bag that holds the item of that key in that category; null while no bag is open or
/// none holds it.
World::SharedInventoryItemUIBase* CellInTheBag(ItemCategory category, std::string_view key) {
    for (const Ref<WindowInfo>& entry : UIManager::Instance().Windows())
        if (auto* inventory = As<World::InventoryWindowUI>(entry->Window.Get()))
            for (const auto& cell : inventory->Items().At(category))
                if (cell->Description().Key() == key) return cell.Get();
    return nullptr;
}

/// A player aboard, the tutorial behind them, with a server that keeps what the game sends.
class ShopAndInventoryPlay : public GameTest {
protected:
    void SetUp() override {
        server.SetPlayer(GameDriver::Aboard().ToText());
        game.Configure(JsonObject{{"Server", server.Url(StandInServer::Game)}});
    }

    int Amount(std::string_view resource) {
        return game.GetPlayer()
            .GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources)[resource]
            .GetAmount();
    }

    /// The ids of the commands that reached the server, once the next batch has gone.
    std::vector<std::string> Sent() {
        game.Wait(7);
        std::vector<std::string> ids;
        for (const Json& command : server.Commands()) ids.push_back(command["id"].AsString());
        return ids;
    }

    void TapObject(SceneObject& object) { game.TapAt(UIRect::Of(object).WorldBounds().Center()); }

    StandInServer server;
};

TEST_F(ShopAndInventoryPlay, FromTheHudATonicIsDrunkAndGoldIsBoughtForArkanite) {
    game.Start();
    game.Begin();

    game.Tap("InventoryButtonGO");
    game.WaitFor("InventoryWindow/ConsumableButton");
    game.Tap("InventoryWindow/ConsumableButton");
    game.Wait(0.3f);
    World::SharedInventoryItemUIBase* tonic = CellInTheBag(ItemCategory::Consumable, "staminaTonic");
    ASSERT_TRUE(tonic);
    InventoryItem& tonics = Deref(tonic->Item());
    const int held = tonics.GetAmount();
    TapObject(tonic->GetSceneObject());
    game.Tap("InventoryWindow/UseButton");
    game.WaitFor("InventoryUseConsumableWindow/UseButton");
    game.Tap("InventoryUseConsumableWindow/UseButton");
    game.Wait(0.5f);
    EXPECT_EQ(tonics.GetAmount(), held - 1);
    game.Tap("InventoryUseConsumableWindow/CancelButton");
    game.WaitFor("InventoryWindow/CloseButton");
    game.Tap("InventoryWindow/CloseButton");
    game.WaitFor("ShopButtonGO");
    game.Tap("ShopButtonGO");
    game.WaitFor("ShopWindow/ResourcesButton");
    game.Tap("ShopWindow/ResourcesButton");
    game.Wait(0.5f);
    game.Screenshot("Shop/Trading");
    SceneObject* pouch = nullptr;
    for (const Ref<IUIObject>& object : UIManager::Instance().UIObjects()) {
        auto* card = As<World::ShopCardBaseUI>(object.Get());
        if (card && card->Offer().Key() == "goldPouch") pouch = card->GetSceneObject().Find("Button");
    }
    ASSERT_TRUE(pouch);
    const int arkanite = Amount("arkanite"), gold = Amount("gold");
    TapObject(*pouch);
    game.WaitFor("ItemBuyOverlay/ConfirmButton");
    game.Tap("ItemBuyOverlay/ConfirmButton");
    game.Wait(0.5f);
    EXPECT_EQ(Amount("arkanite"), arkanite - 10);
    EXPECT_EQ(Amount("gold"), gold + 250);

    const std::vector<std::string> sent = Sent();
    EXPECT_NE(std::ranges::find(sent, "useConsumableItem"), sent.end());
    EXPECT_NE(std::ranges::find(sent, "shopOfferBuy"), sent.end());
    game.Restart();
}

/// The panel of what a broken-down piece brought stands over the bag's question, and goes with it when the
/// game sails on before it is confirmed: the voyage after that finds nothing of it left behind.
using InventoryPlay = GameTest;

TEST_F(InventoryPlay, WhatABreakdownBroughtGoesWithTheBagOnAVoyage) {
    game.WriteSave(GameDriver::Aboard(R"({"items": {"bronzeMask": {"c": {"1": {"amount": 1}}, "lid": 1}},
        "inventory": {"items": ["bronzeMask", "1"]}})")
                       .ToText());
    game.Start();
    game.Begin();

    game.Tap("InventoryButtonGO");
    game.WaitFor("InventoryWindow/HeroUpgradeButton");
    game.Tap("InventoryWindow/HeroUpgradeButton");
    game.Wait(0.3f);
    World::SharedInventoryItemUIBase* mask = CellInTheBag(ItemCategory::HeroUpgrade, "bronzeMask");
    ASSERT_TRUE(mask);
    game.TapAt(UIRect::Of(mask->GetSceneObject()).WorldBounds().Center());
    game.Wait(0.2f);
    game.Tap("InventoryWindow/DeleteButton");
    game.WaitFor("InventoryDeleteBlock/DeleteButton");
    game.Tap("InventoryDeleteBlock/DeleteButton");
    game.WaitFor("InventoryDeleteConfirmWindow/ConfirmButton");
    game.Tap("InventoryDeleteConfirmWindow/ConfirmButton");
    game.WaitFor("RewardOverlay/ConfirmButton");

    // Ashore and back aboard: each arrival closes what the last place left open.
    GoTo(game, "1");
    EXPECT_FALSE(game.IsShown("RewardOverlay/ConfirmButton"));
    GoTo(game, "ship");
    for (const Ref<IUIObject>& object : UIManager::Instance().UIObjects()) {
        const IUIObject& one = *object;
        EXPECT_TRUE(Weak(&one.GetSceneObject())) << TypeName(typeid(one)) << " outlived its scene";
    }
}

} // namespace
} // namespace Saltwake::Play
