#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Model/Game.Models/Shops/IAShopSimpleOffer.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Shell/Game/Services/Communication/Commands/ComicsCommands.h"
#include "Shell/Game/Services/Communication/Commands/ItemCommands.h"
#include "Shell/Game/Services/Communication/Commands/PlayerSettingCommands.h"
#include "Shell/Game/Services/Communication/Commands/Requests.h"
#include "Shell/Game/Services/Communication/Commands/ShopCommands.h"
#include "Shell/Game/Services/Communication/Providers/HttpCommunicationProvider.h"
#include "Shell/Game/Services/Replay/ReplayHandlers.h"
#include "tests/Model/Game.Models/Support/ShippedData.h"
#include "tests/Shell/Net/NetTest.h"

namespace Saltwake::Game {

namespace {

/// The game plays online against the stand-in server, which keeps a player of its own and applies what
/// reaches it, as the server does.
class Replay : public NetTest {
protected:
    Replay() {
        // Holds the game's time at its present value, so the player does not age while a test
        // waits for the network.
        player.GetContextSession().SetOverriddenTime(player.UtcNow());
        Register({service});
        service->Attach(player);
    }

    // The description comes from the owner's own collection, so the item belongs to the same data
    // as the player. T has to fit the kind of item the key names.
    template <class T = InventoryItem>
    T& Give(Player& owner, std::string_view key, int amount = 1) {
        const auto& kind = owner.GetChild<ItemCollection>("items")[key].Description();
        return CastTo<T>(Inventory::Of(owner).PutItems(CastTo<const InventoryItemDescription>(kind), amount));
    }

    /// From here the server keeps a player of its own, which starts as the game's stands now.
    void ServeFromHere() {
        // Commands from the setup have to be out before the copy is taken. Sent later, they would
        // be applied to a state that already contains them.
        WaitFor(service->FlushAll());
        server.SetPlayer(player.Serialize().ToText());
        // The server's data gets the same patch as the game's, or the two would play by different
        // rules.
        server.KeepPlayer([] { return RawNode(ShippedData::Patched(ShippedData::GameData(), DataPatch)); });
        server.OwnPlayer();
    }

    /// What the server made of the batches, after the last of them has been sent.
    Player& Served() {
        // Batches still waiting would be missing from the server's player. Refusals are checked
        // first, since they explain a difference better than two long texts do.
        WaitFor(service->FlushAll());
        EXPECT_THAT(server.Refusals(), testing::IsEmpty());
        return server.OwnPlayer();
    }

    /// A captain who can be raised a grade and a comic that can be taken at once.
    static constexpr std::string_view DataPatch = R"({
        "heroes": {"captain": {"grades": {"1": {"requirement": null, "price": null}}}},
        "comics": {"wreck": {"requirement": null, "show": null}}})";

    Player& player = LoadPlayer(
        DataPatch, R"({"simple-resources": {"gold": {"amount": 90000}, "arkanite": {"amount": 900}}})");
    Ref<CommunicationService> service =
        New<CommunicationService>("key", New<HttpCommunicationProvider>(server.Url(StandInServer::Game)));
};

TEST_F(Replay, ServerAndGameEndWithTheSamePlayer) {
    Hero& captain = PathUtil::GetModel<Hero>(player, "heroes.captain");
    Hero& archer = PathUtil::GetModel<Hero>(player, "heroes.archer");
    archer.Enable(Inventory::Of(player));
    // What the server hands out through rewards and shops is in the start state already.
    auto& cutlass = Give<EquipItem>(player, "cutlass2");
    auto& ring = Give<EquipItem>(player, "ring1");
    auto& books = Give<UseItem>(player, "smallBook", 2);
    Give(player, "ironOre", 10);
    // The archer wears a ring of her own, so the exchange below has an item on both sides.
    archer.ItemSlots()["ring"].Equip(Give<EquipItem>(player, "ring1"));
    ServeFromHere();
    // Commands from the setup are counted here, so they cannot help to meet the number expected
    // below.
    const size_t before = server.Commands().size();

    captain.ItemSlots()["weapon"].Equip(cutlass);
    captain.ItemSlots()["ring"].Equip(ring);
    captain.ItemSlots()["ring"].Exchange(archer.ItemSlots()["ring"]);
    EnchantEquipItemCommand::Create(cutlass);
    // The second enchantment builds on the first, so the server has to apply both, in order.
    EnchantEquipItemCommand::Create(cutlass);
    PathUtil::GetModel<HeroParty>(player, "hero-parties.0").Set(1, archer);
    player.GetChild<HeroHospital>("hospital").Heal();
    captain.LevelUp({{&books, 2}});
    // Taken before the wait in Served, so the comparison holds what the actions did and nothing
    // from the frames after them.
    const Json played = player.Serialize();

    Player& served = Served();
    // The block above makes eight changes: two equips, an exchange, two enchantments, a party
    // change, a healing and a level-up. More than before + 7 means that at least eight commands
    // arrived.
    EXPECT_GT(server.Commands().size(), before + 7);
    EXPECT_EQ(served.Serialize().ToText(), played.ToText());
}

TEST_F(Replay, TheServerDoesItselfWhatNoHandlerDoes) {
    Hero& captain = PathUtil::GetModel<Hero>(player, "heroes.captain");
    auto& axe = Give(player, "axe2", 3);
    // Done before the copy, so the server starts with the captain already upgraded and need not
    // replay it.
    captain.Upgrade();
    ServeFromHere();
    auto& offer = PathUtil::GetModel<IAShopSimpleOffer>(player, "game-shops.main.offers.goldPouch");

    // HandlerFactory refuses the messages of these commands, as a test below shows, so the server
    // has to carry them out by other means. Of the three axes, one is left.
    ShopOfferBuyCommand::Create(offer);
    ShopOfferBuyMultipleCommand::Create(offer, 3);
    InventoryDesintegrateItemCommand::Create(axe, 2);
    ItemSlotUpgradeCommand::Create(captain.ItemSlots()["skill3"]);
    ComicsTakeRewardsCommand::Create(PathUtil::GetModel<Comics>(player, "comics.wreck"));
    PlayerSettingsChangeNameCommand::Create("Isolde", player.GetChild<PlayerSettings>("settings"));
    const std::string played = player.Serialize().ToText();

    Player& served = Served();
    // Looking at one changed value shows that the commands took effect. Equal texts alone would
    // also result if neither side had changed.
    EXPECT_EQ(served.GetChild<PlayerSettings>("settings").GetPlayerName(), "Isolde");
    EXPECT_EQ(served.Serialize().ToText(), played);
}

TEST_F(Replay, ARefusedBatchChangesNothingOnTheServer) {
    ServeFromHere();
    const std::string before = server.OwnPlayer().Serialize().ToText();
    // The scripted answer takes the place of the normal handling, so the batch is refused and
    // never applied.
    server.Script(StandInServer::Game, {.Body = "error"});
    PlayerSettingsChangeNameCommand::Create("Isolde", player.GetChild<PlayerSettings>("settings"));
    WaitFor(service->FlushAll());
    EXPECT_EQ(server.OwnPlayer().Serialize().ToText(), before);
    // And "getPlayer" is answered with the server's own player.
    service->ClearError();
    // The refused batch has put the service into an error state, which has to be cleared before it
    // can be asked again. The answer is the player without the new name, although the game's own
    // player already has it.
    const Ref<IRequestFuture> request = service->SendRequest(New<GetPlayerDataRequest>());
    WaitFor(request);
    EXPECT_EQ(request->Result(), before);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Server error")));
}

TEST_F(Replay, HandlersRefuseWhatTheyCannotReplay) {
    // The first six are the commands the server carries out itself. The empty id shows that a
    // message without a usable id fails in the same way, with nothing after the colon.
    for (const char* id : {"desintegrateItem", "upgradeSlot", "shopOfferBuy", "shopOfferBuyMultiple",
                           "comicsTakeRewards", "changeName", ""}) {
        SCOPED_TRACE(id);
        try {
            HandlerFactory::Create(RawNode(Json(JsonObject{{"id", id}})));
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.what(), "Unknown message: " + std::string(id));
        }
    }
    // Pins the number of known messages, so adding or removing a handler has to be reflected here.
    EXPECT_EQ(HandlerFactory::Ids().size(), 48u);

    // In town the fight's messages change nothing; a room needs an encounter.
    const std::string before = player.Serialize().ToText();
    // The paths lead nowhere on purpose: the handlers have to pass over them without throwing and
    // leave the player as it was.
    for (const char* text : {R"({"id": "pickUpItem", "itemPath": "nowhere", "itemKey": "1"})",
                             R"({"id": "killEnemy", "enemyPath": "nowhere", "enemyKey": "1"})",
                             R"({"id": "destroyObject", "path": "nowhere", "key": "1"})"})
        HandlerFactory::Create(RawNode(Json::Parse(text)))->Execute(player);
    EXPECT_EQ(player.Serialize().ToText(), before);
    EXPECT_THROW(HandlerFactory::Create(RawNode(Json::Parse(R"({"id": "setCurrentRoom"})")))->Execute(player),
                 Error);
}

TEST_F(Replay, PartyHealthSkipsTheEmptySlots) {
    Hero& captain = PathUtil::GetModel<Hero>(player, "heroes.captain");
    Hero& archer = PathUtil::GetModel<Hero>(player, "heroes.archer");
    archer.Enable(Inventory::Of(player));
    auto& party = PathUtil::GetModel<HeroParty>(player, "hero-parties.0");
    // The captain is in slot 0 and the archer goes to slot 2, which leaves a gap at slot 1.
    party.Set(2, archer);
    ASSERT_EQ(party.Characters()[1], nullptr);
    const auto health = [&](std::string_view data) {
        HandlerFactory::Create(
            RawNode(Json::Parse(R"({"id": "setPartyHealth", "data": )" + std::string(data) + "}")))
            ->Execute(player);
    };
    // The list holds a health and mana pair for each slot, so slot n starts at index 2n. The 77s
    // belong to the empty slot 1 and are dropped, and the archer in slot 2 reads 20 and 2 from
    // indices 4 and 5.
    health("[10, 1, 77, 77, 20, 2]");
    EXPECT_EQ(captain.Health(), 10);
    EXPECT_EQ(archer.Health(), 20);
    EXPECT_EQ(archer.Mana(), 2);

    // Once a hero's health is 0, a later message does not raise it: the 50s that follow leave both
    // heroes at 0.
    health("[0, 0, 0, 0, 0, 0]");
    health("[50, 5, 0, 0, 50, 5]");
    EXPECT_EQ(captain.Health(), 0);
    EXPECT_EQ(archer.Health(), 0);
}

} // namespace

} // namespace Saltwake::Game
