/*
 * Applies recorded command messages to a player by looking their ids up in a static table. Create
 * reads the "id" of a message, finds the row for it and has that row build a handler that owns the
 * message; Execute then runs the handler's operation, a plain function of the player and the
 * message. The operations find models through the paths and keys in the message and call their
 * methods, so a message fits only a player that holds those models. A new command needs an id
 * constant, a Handler alias and a row in the table.
 */
#include "Shell/Game/Services/Replay/ReplayHandlers.h"

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/Locations/CurrentLocation.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Parties/ConsumableSlot.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/QuestBoards/QuestBoard.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Model/Game.Models/ShipBuildings/ProductionSlot.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/ShipBuildings/ShipBuildingDescription.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Triggers/Trigger.h"

#include <functional>

namespace Saltwake::Game {

namespace {

/// A child of the player, or a dotted path from it.
template <class T>
T& At(Player& player, std::string_view path) {
    // A path without a dot, such as "a", names a direct child; "a.b" is walked from the player by
    // PathUtil. Both end in a T, so callers need not know which form a message used.
    if (path.find('.') == path.npos) return CastTo<T>(player.GetChild(path));
    return PathUtil::GetModel<T>(player, path);
}

/// The model of key `key` in the collection at `path`.
template <class T>
T& In(Player& player, std::string_view path, std::string_view key) {
    // The collection is taken as a plain IModel, so T constrains just the child that is found. The
    // key goes to GetChild whole and is not split at dots here, unlike the path.
    return CastTo<T>(At<IModel>(player, path).GetChild(key));
}

// Gives Undefined when the player has no current map point, so callers can compare with Encounter
// or Location without a null check of their own.
MapPointType CurrentType(Player& player) {
    const MapPoint* current = player.GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Current();
    return current ? current->Description().Type : MapPointType::Undefined;
}

// Throws at a location and at no point too. PickUpItem, DestroyObject and KillEnemy are milder:
// they return quietly when the player is at neither an encounter nor a location.
void RequireEncounter(Player& player) {
    if (CurrentType(player) != MapPointType::Encounter)
        throw InvalidOperationError("cmp.Current.Description.Type != MapPointType.Encounter");
}

CurrentEncounter& TheEncounter(Player& player) {
    return player.GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter);
}

CurrentLocation& TheLocation(Player& player) {
    return player.GetChild<CurrentLocation>(BlEntityId::CurrentLocation);
}

// Cancelling and taking items name their slot by key, so they depend on tasks having landed in the
// same slots as in the recording; see ProductionAddTask.
ProductionSlot& SlotOf(Player& player, const RawNode& message) {
    auto& building = At<ShipBuilding>(player, message.GetString("buildingPath"));
    return building.Slots().Item(message.GetString("slotKey"));
}

using Operation = void (*)(Player&, const RawNode&);

/// One handler kind per command id. Each carries nothing but the message.
template <const std::string_view& TId, Operation TOperation>
class Handler final : public HandlerBase {
public:
    // A reference to a named constant, because a string_view cannot be a template argument by
    // value. The argument must be an object with static storage, which is why the ids below are
    // constants and not literals written into the aliases.
    static constexpr const std::string_view& Id = TId;

    using HandlerBase::HandlerBase;

protected:
    void OnExecute(Player& player) override { TOperation(player, message); }
};

struct Entry {
    std::string_view Id;
    Ref<HandlerBase> (*Make)(RawNode);
};

// Takes the id from the handler type itself, so a row cannot pair one command's id with another
// command's handler.
template <class THandler>
constexpr Entry Kind() {
    // The lambda captures nothing, which lets it convert to the plain function pointer in Entry.
    // The message is moved all the way into the new handler.
    return {THandler::Id,
            [](RawNode message) -> Ref<HandlerBase> { return New<THandler>(std::move(message)); }};
}

#define SALTWAKE_REPLAY_ID(name, text) constexpr std::string_view name = text;

// These texts are compared exactly, case included, with the "id" of a message, so changing one
// makes Create throw for recordings that hold the old text. The constant's name is no guide to it:
// UseHospitalId is "hospital", and QuestBoardGenerateQuestsId is "questBoardGenerateQuest".
SALTWAKE_REPLAY_ID(ActivateTriggerId, "activateTrigger")
SALTWAKE_REPLAY_ID(CompleteTriggerId, "completeTrigger")
SALTWAKE_REPLAY_ID(DismissTriggerId, "dismissTrigger")
SALTWAKE_REPLAY_ID(TravelingStartId, "travelingStarted")
SALTWAKE_REPLAY_ID(TravelingCellChangedId, "travelingCellChanged")
SALTWAKE_REPLAY_ID(TravelFinishId, "travelingFinished")
SALTWAKE_REPLAY_ID(BoilerConsumeId, "boilerConsume")
SALTWAKE_REPLAY_ID(ShipUpgradeLevelUpId, "shipUpgradeLevelUp")
SALTWAKE_REPLAY_ID(QuestBoardGenerateQuestsId, "questBoardGenerateQuest")
SALTWAKE_REPLAY_ID(QuestBoardTakeRewardsId, "questBoardTakeRewards")
SALTWAKE_REPLAY_ID(CraftingCreateItemId, "createItem")
SALTWAKE_REPLAY_ID(ProductionAddTaskId, "productionAddTask")
SALTWAKE_REPLAY_ID(ProductionCancelId, "productionCancel")
SALTWAKE_REPLAY_ID(ProductionTakeItemsId, "productionTakeItems")
SALTWAKE_REPLAY_ID(EquipConsumableItemId, "equipConsumableItem")
SALTWAKE_REPLAY_ID(UnEquipConsumableItemId, "unEquipConsumableItem")
SALTWAKE_REPLAY_ID(SelectCurrentHeroId, "setCurrentHero")
SALTWAKE_REPLAY_ID(SetCurrentPartyId, "setCurrentParty")
SALTWAKE_REPLAY_ID(SetPartyHealthId, "setPartyHealth")
SALTWAKE_REPLAY_ID(SetPartyMemberId, "setPartyMember")
SALTWAKE_REPLAY_ID(UnsetPartyMemberId, "unsetPartyMember")
SALTWAKE_REPLAY_ID(ActivateMapPointId, "activateMapPoint")
SALTWAKE_REPLAY_ID(EnterMapPointId, "enterMapPoint")
SALTWAKE_REPLAY_ID(StartJobId, "startJob")
SALTWAKE_REPLAY_ID(CancelJobId, "cancelJob")
SALTWAKE_REPLAY_ID(GetJobRewardId, "getJobReward")
SALTWAKE_REPLAY_ID(RefreshJobsId, "activeJobsRefreshJobs")
SALTWAKE_REPLAY_ID(EquipItemId, "equipItem")
SALTWAKE_REPLAY_ID(UnequipItemId, "unequipItem")
SALTWAKE_REPLAY_ID(ExchangeItemsId, "exchangeItems")
SALTWAKE_REPLAY_ID(InventoryRemoveItemId, "removeItem")
SALTWAKE_REPLAY_ID(PickupItemId, "pickUpItem")
SALTWAKE_REPLAY_ID(EnchantEquipItemId, "enchantItem")
SALTWAKE_REPLAY_ID(UpgradeEquipItemId, "upgradeItem")
SALTWAKE_REPLAY_ID(UseConsumableItemId, "useConsumableItem")
SALTWAKE_REPLAY_ID(LevelUpHeroId, "levelUpHero")
SALTWAKE_REPLAY_ID(UpgradeHeroId, "upgradeHero")
SALTWAKE_REPLAY_ID(UseHospitalId, "hospital")
SALTWAKE_REPLAY_ID(FactionTakeRewardId, "factionTakeRewards")
SALTWAKE_REPLAY_ID(DestroyDestructibleObjectId, "destroyObject")
SALTWAKE_REPLAY_ID(KillEnemyId, "killEnemy")
SALTWAKE_REPLAY_ID(RunAwayId, "runAway")
SALTWAKE_REPLAY_ID(SetCurrentRoomId, "setCurrentRoom")
SALTWAKE_REPLAY_ID(AddBuildingId, "addBuilding")
SALTWAKE_REPLAY_ID(InstallBuildingId, "installBuilding")
SALTWAKE_REPLAY_ID(SetBuildingPositionId, "setBuildingPosition")
SALTWAKE_REPLAY_ID(UninstallBuildingId, "uninstallBuilding")
SALTWAKE_REPLAY_ID(UpgradeBuildingId, "upgradeBuilding")

#undef SALTWAKE_REPLAY_ID

Trigger& TriggerOf(Player& p, const RawNode& m) {
    return In<Trigger>(p, BlEntityId::Triggers, m.GetString("key"));
}
Traveling& TheTraveling(Player& p) {
    return p.GetChild<Traveling>(BlEntityId::Traveling);
}
Job& JobOf(Player& p, const RawNode& m) {
    return In<Job>(p, BlEntityId::Jobs, m.GetString("key"));
}
Hero& HeroAt(Player& p, std::string_view path) {
    return At<Hero>(p, path);
}
CurrentHeroParty& TheParty(Player& p) {
    return p.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
}

// Reads "data" as a flat list of pairs, health then mana, one pair for each place in the party. An
// empty place still takes up its pair, so a hero's index in the party fixes where its values
// stand.
void SetPartyHealth(Player& p, const RawNode& m) {
    CurrentHeroParty& party = TheParty(p);
    // With nobody alive the message changes nothing, and "data" is not even read.
    if (!party.CheckIsAnybodyAlive()) return;
    const std::vector<int> data = m.GetIntArray("data");
    const auto& characters = party.Current().Characters();
    // For three places with the middle one empty, the loop uses data[0] and data[1], skips i = 1,
    // then uses data[4] and data[5], so six values are needed. Empty places at the end need no
    // values, since the length is checked after the skip.
    for (size_t i = 0; i < characters.size(); ++i) {
        Hero* hero = characters[i];
        if (!hero) continue;
        // A short list is a fault of the message, not a reason to read past its end.
        if (2 * i + 1 >= data.size()) throw ArgumentError("setPartyHealth: too few values in \"data\"");
        // Values are written as the loop goes, so when the list proves too short for a later hero,
        // the earlier ones keep what they were given.
        hero->SetHealth(data[2 * i]);
        hero->SetMana(data[2 * i + 1]);
    }
}

// The message names an item and a hero but no slot. The slot follows from the item's own SlotType,
// and a hero without such a slot is an error that names the item.
void EquipItemOperation(Player& p, const RawNode& m) {
    auto& item = In<EquipItem>(p, m.GetString("itemPath"), m.GetString("itemKey"));
    Hero& hero = HeroAt(p, m.GetString("heroPath"));
    ItemSlot* slot = hero.ItemSlots().FindSlotByType(item.Description().SlotType);
    if (!slot) throw InvalidOperationError("equipItem: the hero has no slot for " + item.Key());
    slot->Equip(item);
}

// The current map point decides which model takes the item: the encounter or the location. At
// another kind of point, or at none, the message is skipped without an error.
void PickUpItem(Player& p, const RawNode& m) {
    const MapPointType type = CurrentType(p);
    // Returns before the item is looked up, so outside these two places it does not matter whether
    // the path still resolves.
    if (type != MapPointType::Encounter && type != MapPointType::Location) return;
    auto& item = In<DropItem>(p, m.GetString("itemPath"), m.GetString("itemKey"));
    // After the check above, a type other than Encounter must be Location, and the else relies on
    // that. Letting a further type through would need a branch of its own.
    if (type == MapPointType::Encounter) TheEncounter(p).PickUpItemServer(item);
    else TheLocation(p).PickUpItemServer(item);
}

void DestroyObject(Player& p, const RawNode& m) {
    const MapPointType type = CurrentType(p);
    if (type != MapPointType::Encounter && type != MapPointType::Location) return;
    auto& object = In<DestructibleObject>(p, m.GetString("path"), m.GetString("key"));
    if (type == MapPointType::Encounter) TheEncounter(p).DestroyDestructibleObjectServer(object);
    else TheLocation(p).DestroyDestructibleObjectServer(object);
}

// Chosen by the current map point in the same way as PickUpItem, with "noDrop" passed on unchanged
// to either model, so the recorded choice is kept and not worked out again.
void KillEnemy(Player& p, const RawNode& m) {
    const MapPointType type = CurrentType(p);
    if (type != MapPointType::Encounter && type != MapPointType::Location) return;
    auto& enemy = In<Enemy>(p, m.GetString("enemyPath"), m.GetString("enemyKey"));
    const bool noDrop = m.GetBool("noDrop");
    if (type == MapPointType::Encounter) TheEncounter(p).KillEnemyServer(enemy, noDrop);
    else TheLocation(p).KillEnemyServer(enemy, noDrop);
}

// Checks the item's category and then the target before Use is called, so a refused message leaves
// both as they were.
void UseConsumable(Player& p, const RawNode& m) {
    auto& item = In<UseItem>(p, m.GetString("itemPath"), m.GetString("itemKey"));
    Hero& target = HeroAt(p, m.GetString("target"));
    // The cast gives null when the item's description is of another type, and that is refused in
    // the same way as a wrong category.
    const auto* kind = dynamic_cast<const InventoryItemDescription*>(&item.Description());
    if (!kind || kind->Category != ItemCategory::Consumable)
        throw InvalidOperationError("item.GetDescription().Category != ItemCategory.Consumable");
    // The target comes straight from the message, so nothing earlier has ruled out a dead hero.
    if (target.IsDead()) throw InvalidOperationError("Hero is dead");
    item.Use(EffectGroupType::Auto, target, nullptr);
}

// Gathers the whole list before LevelUp is called, so one bad entry throws while the hero is still
// unchanged. An empty list reaches LevelUp with no items.
void LevelUpHero(Player& p, const RawNode& m) {
    Hero& hero = HeroAt(p, m.GetString("heroPath"));
    UpgradeItemCounts items;
    for (const RawNode& entry : m.GetRawNodeArray("items")) {
        // Three strings in the order path, key, amount: "a.b", "k", "5" adds five of the item "k"
        // from the collection at "a.b". Strings after the third are ignored.
        const std::vector<std::string> parts = entry.ToStringArray();
        if (parts.size() < 3) throw ArgumentError("levelUpHero: an item needs a path, a key and an amount");
        auto& item = In<UseItem>(p, parts[0], parts[1]);
        const auto* kind = dynamic_cast<const InventoryItemDescription*>(&item.Description());
        if (!kind || kind->Category != ItemCategory::HeroUpgrade)
            throw InvalidOperationError("Item category != HeroUpgrade");
        const std::optional<int> amount = Numbers::TryParseInt(parts[2]);
        if (!amount) throw FormatError("levelUpHero: \"" + parts[2] + "\" is not a whole number");
        // The counts refer to items by pointer, so the items must stay alive in the player's model
        // until LevelUp has been called.
        items.Add(&item, *amount);
    }
    hero.LevelUp(items);
}

// The message gives a room by its coordinates, not by a key. Rooms are searched in order and the
// first with both equal is taken; without a match the current room stays as it was.
void SetCurrentRoom(Player& p, const RawNode& m) {
    RequireEncounter(p);
    Encounter& encounter = Deref(TheEncounter(p).Current());
    const int x = m.GetInt("x"), y = m.GetInt("y");
    for (const Ref<EncounterRoom>& room : encounter.Rooms()) {
        if (room->X == x && room->Y == y) {
            encounter.SetCurrentRoom(*room);
            return;
        }
    }
    throw InvalidOperationError("Encounter::SetCurrentRoom Room doesn't exist");
}

// The message names the building but no slot, so which one is used depends on what earlier
// messages added, cancelled or took. Leaving one of those out can put the task in a different
// slot, and a later message that gives a "slotKey" would then reach the wrong one.
void ProductionAddTask(Player& p, const RawNode& m) {
    auto& building = At<ShipBuilding>(p, m.GetString("buildingPath"));
    ProductionSlot* slot = building.FindFreeProductionSlot();
    if (!slot) throw InvalidOperationError("productionAddTask: the building has no free slot");
    auto& recipe = building.Description().Recipes->Item(m.GetString("recipeKey"));
    slot->AddTask(recipe, m.GetInt("amount"));
}

// clang-format off
using ActivateTriggerHandler = Handler<ActivateTriggerId, [](Player& p, const RawNode& m) { TriggerOf(p, m).Activate(); }>;
using CompleteTriggerHandler = Handler<CompleteTriggerId, [](Player& p, const RawNode& m) { TriggerOf(p, m).Complete(); }>;
using DismissTriggerHandler = Handler<DismissTriggerId, [](Player& p, const RawNode& m) { TriggerOf(p, m).Dismiss(); }>;
using TravelingStartHandler = Handler<TravelingStartId, [](Player& p, const RawNode& m) {
        TheTraveling(p).Start(m.GetFloat("startX"), m.GetFloat("startY"), m.GetFloat("endX"), m.GetFloat("endY"));
    }>;
using TravelingCellChangedHandler = Handler<TravelingCellChangedId, [](Player& p, const RawNode& m) {
        // One id covers two moves. With "warp" true the target is a map point named by key, and
        // "x" and "y" are not read; otherwise the position is read and the key is not.
        if (m.GetBool("warp"))
            TheTraveling(p).Warp(In<MapPoint>(p, BlEntityId::MapPoints, m.GetString("warpPointKey")));
        else
            TheTraveling(p).CellChanged(m.GetFloat("x"), m.GetFloat("y"));
    }>;
using TravelFinishHandler = Handler<TravelFinishId, [](Player& p, const RawNode& m) {
        TheTraveling(p).MovingFinished(m.GetFloat("x"), m.GetFloat("y"));
    }>;
using BoilerConsumeHandler = Handler<BoilerConsumeId, [](Player& p, const RawNode& m) {
        // The recipe is a description and not a model, so it comes through GetDescription, whose
        // result can be null and is tested before it is dereferenced.
        auto recipe = PathUtil::GetDescription<RecipeDescription>(p, m.GetString("path"));
        if (!recipe) throw ArgumentError("boilerConsume: no recipe at " + m.GetString("path"));
        // The boiler sits among the ship upgrades under a fixed key, which is why the message need
        // not name it.
        In<Boiler>(p, BlEntityId::ShipUpgrades, "boiler").Consume(*recipe, m.GetInt("mult"));
    }>;
using ShipUpgradeLevelUpHandler = Handler<ShipUpgradeLevelUpId, [](Player& p, const RawNode& m) { At<ShipUpgrade>(p, m.GetString("path")).LevelUp(); }>;
using QuestBoardGenerateQuestsHandler = Handler<QuestBoardGenerateQuestsId, [](Player& p, const RawNode& m) {
        In<QuestBoard>(p, BlEntityId::QuestBoards, m.GetString("questBoardKey")).GenerateQuests();
    }>;
using QuestBoardTakeRewardsHandler = Handler<QuestBoardTakeRewardsId, [](Player& p, const RawNode& m) {
        In<QuestBoard>(p, BlEntityId::QuestBoards, m.GetString("questBoardKey")).TakeRewards();
    }>;
using CraftingCreateItemHandler = Handler<CraftingCreateItemId, [](Player& p, const RawNode& m) {
        At<Workbench>(p, m.GetString("workbenchPath")).CreateItem(m.GetString("recipeKey"), m.GetInt("amount"));
    }>;
using ProductionAddTaskHandler = Handler<ProductionAddTaskId, ProductionAddTask>;
using ProductionCancelHandler = Handler<ProductionCancelId, [](Player& p, const RawNode& m) { SlotOf(p, m).Cancel(true); }>;
using ProductionTakeItemsHandler = Handler<ProductionTakeItemsId, [](Player& p, const RawNode& m) { SlotOf(p, m).TakeItems(); }>;
using EquipConsumableItemHandler = Handler<EquipConsumableItemId, [](Player& p, const RawNode& m) {
        At<ConsumableSlot>(p, m.GetString("slotPath"))
            .EquipItem(In<UseItem>(p, m.GetString("itemPath"), m.GetString("itemKey")));
    }>;
using UnEquipConsumableItemHandler = Handler<UnEquipConsumableItemId, [](Player& p, const RawNode& m) {
        At<ConsumableSlot>(p, m.GetString("slotPath")).UnEquipItem();
    }>;
using SelectCurrentHeroHandler = Handler<SelectCurrentHeroId, [](Player& p, const RawNode& m) { TheParty(p).SelectServer(m.GetInt("idx")); }>;
using SetCurrentPartyHandler = Handler<SetCurrentPartyId, [](Player& p, const RawNode& m) {
        TheParty(p).SetCurrent(In<HeroParty>(p, BlEntityId::HeroParties, m.GetString("party")));
    }>;
using SetPartyHealthHandler = Handler<SetPartyHealthId, SetPartyHealth>;
using SetPartyMemberHandler = Handler<SetPartyMemberId, [](Player& p, const RawNode& m) {
        // The party is found by its key, so the members of a party other than the current one can
        // be changed.
        In<HeroParty>(p, BlEntityId::HeroParties, m.GetString("partyKey"))
            .Set(m.GetInt("slotIdx"), HeroAt(p, m.GetString("heroPath")));
    }>;
using UnsetPartyMemberHandler = Handler<UnsetPartyMemberId, [](Player& p, const RawNode& m) {
        In<HeroParty>(p, BlEntityId::HeroParties, m.GetString("partyKey")).Unset(m.GetInt("slotIdx"));
    }>;
using ActivateMapPointHandler = Handler<ActivateMapPointId, [](Player& p, const RawNode& m) {
        In<MapPoint>(p, BlEntityId::MapPoints, m.GetString("key")).Activate();
    }>;
using EnterMapPointHandler = Handler<EnterMapPointId, [](Player& p, const RawNode& m) {
        // CurrentType reads this same CurrentMapPoint, so entering a point must be replayed before
        // the encounter and location commands that depend on it. The point comes by path here,
        // while activation above uses a key.
        p.GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Enter(At<MapPoint>(p, m.GetString("path")));
    }>;
using StartJobHandler = Handler<StartJobId, [](Player& p, const RawNode& m) {
        // Here "hp" holds hero paths, not health. The heroes are collected first because StartJob
        // takes the group at once; an empty list passes no heroes.
        std::vector<Ref<Hero>> heroes;
        for (const std::string& path : m.GetStringArray("hp")) heroes.push_back(&HeroAt(p, path));
        JobOf(p, m).StartJob(heroes);
    }>;
using CancelJobHandler = Handler<CancelJobId, [](Player& p, const RawNode& m) { JobOf(p, m).CancelJob(); }>;
using GetJobRewardHandler = Handler<GetJobRewardId, [](Player& p, const RawNode& m) { JobOf(p, m).GetReward(); }>;
using RefreshJobsHandler = Handler<RefreshJobsId, [](Player& p, const RawNode&) { p.GetChild<ActiveJobs>(BlEntityId::ActiveJobs).RefreshJobs(); }>;
using EquipItemHandler = Handler<EquipItemId, EquipItemOperation>;
using UnequipItemHandler = Handler<UnequipItemId, [](Player& p, const RawNode& m) {
        HeroAt(p, m.GetString("heroPath")).ItemSlots().Item(m.GetString("slotKey")).UnEquip();
    }>;
using ExchangeItemsHandler = Handler<ExchangeItemsId, [](Player& p, const RawNode& m) {
        // Each slot is found through its own hero path. Both paths may lead to one hero, whose two
        // slots then trade with each other.
        ItemSlot& other = HeroAt(p, m.GetString("otherHeroPath")).ItemSlots().Item(m.GetString("otherSlotKey"));
        HeroAt(p, m.GetString("heroPath")).ItemSlots().Item(m.GetString("slotKey")).Exchange(other);
    }>;
using InventoryRemoveItemHandler = Handler<InventoryRemoveItemId, [](Player& p, const RawNode& m) {
        // RemoveItems takes a flag for sending a command; false keeps the removal to the player's
        // model, since a handler must send nothing.
        Inventory::Of(p).RemoveItems(In<InventoryItem>(p, m.GetString("itemPath"), m.GetString("key")),
                                     m.GetInt("amount"), /*sendCommand=*/false);
    }>;
using PickupItemHandler = Handler<PickupItemId, PickUpItem>;
using EnchantEquipItemHandler = Handler<EnchantEquipItemId, [](Player& p, const RawNode& m) {
        In<EquipItem>(p, m.GetString("path"), m.GetString("key")).Enchant(/*forTest=*/false);
    }>;
using UpgradeEquipItemHandler = Handler<UpgradeEquipItemId, [](Player& p, const RawNode& m) {
        In<EquipItem>(p, m.GetString("path"), m.GetString("key")).Upgrade();
    }>;
using UseConsumableItemHandler = Handler<UseConsumableItemId, UseConsumable>;
using LevelUpHeroHandler = Handler<LevelUpHeroId, LevelUpHero>;
using UpgradeHeroHandler = Handler<UpgradeHeroId, [](Player& p, const RawNode& m) { HeroAt(p, m.GetString("heroPath")).Upgrade(); }>;
using UseHospitalHandler = Handler<UseHospitalId, [](Player& p, const RawNode&) { p.GetChild<HeroHospital>(BlEntityId::Hospital).Heal(); }>;
using FactionTakeRewardHandler = Handler<FactionTakeRewardId, [](Player& p, const RawNode& m) {
        In<Faction>(p, BlEntityId::Factions, m.GetString("factionKey")).TakeReward(m.GetInt("repLevel"), m.GetInt("index"));
    }>;
using DestroyDestructibleObjectHandler = Handler<DestroyDestructibleObjectId, DestroyObject>;
using KillEnemyHandler = Handler<KillEnemyId, KillEnemy>;
using RunAwayHandler = Handler<RunAwayId, [](Player& p, const RawNode&) { RequireEncounter(p); TheEncounter(p).RunAway(); }>;
using SetCurrentRoomHandler = Handler<SetCurrentRoomId, SetCurrentRoom>;
using AddBuildingHandler = Handler<AddBuildingId, [](Player& p, const RawNode& m) {
        // Adding, installing and moving a building read the same three fields, so the command's id
        // alone decides which of the three methods runs.
        At<ShipBuilding>(p, m.GetString("buildingPath")).Build(m.GetInt("x"), m.GetInt("y"));
    }>;
using InstallBuildingHandler = Handler<InstallBuildingId, [](Player& p, const RawNode& m) {
        At<ShipBuilding>(p, m.GetString("buildingPath")).Install(m.GetInt("x"), m.GetInt("y"));
    }>;
using SetBuildingPositionHandler = Handler<SetBuildingPositionId, [](Player& p, const RawNode& m) {
        At<ShipBuilding>(p, m.GetString("buildingPath")).SetPosition(m.GetInt("x"), m.GetInt("y"));
    }>;
using UninstallBuildingHandler = Handler<UninstallBuildingId, [](Player& p, const RawNode& m) { At<ShipBuilding>(p, m.GetString("buildingPath")).Uninstall(); }>;
using UpgradeBuildingHandler = Handler<UpgradeBuildingId, [](Player& p, const RawNode& m) { At<ShipBuilding>(p, m.GetString("buildingPath")).Upgrade(); }>;
// clang-format on

const Entry Table[] = {
    Kind<ActivateTriggerHandler>(),
    Kind<CompleteTriggerHandler>(),
    Kind<DismissTriggerHandler>(),
    Kind<TravelingStartHandler>(),
    Kind<TravelingCellChangedHandler>(),
    Kind<TravelFinishHandler>(),
    Kind<BoilerConsumeHandler>(),
    Kind<ShipUpgradeLevelUpHandler>(),
    Kind<QuestBoardGenerateQuestsHandler>(),
    Kind<QuestBoardTakeRewardsHandler>(),
    Kind<CraftingCreateItemHandler>(),
    Kind<ProductionAddTaskHandler>(),
    Kind<ProductionCancelHandler>(),
    Kind<ProductionTakeItemsHandler>(),
    Kind<EquipConsumableItemHandler>(),
    Kind<UnEquipConsumableItemHandler>(),
    Kind<SelectCurrentHeroHandler>(),
    Kind<SetCurrentPartyHandler>(),
    Kind<SetPartyHealthHandler>(),
    Kind<SetPartyMemberHandler>(),
    Kind<UnsetPartyMemberHandler>(),
    Kind<ActivateMapPointHandler>(),
    Kind<EnterMapPointHandler>(),
    Kind<StartJobHandler>(),
    Kind<CancelJobHandler>(),
    Kind<GetJobRewardHandler>(),
    Kind<RefreshJobsHandler>(),
    Kind<EquipItemHandler>(),
    Kind<UnequipItemHandler>(),
    Kind<ExchangeItemsHandler>(),
    Kind<InventoryRemoveItemHandler>(),
    Kind<PickupItemHandler>(),
    Kind<EnchantEquipItemHandler>(),
    Kind<UpgradeEquipItemHandler>(),
    Kind<UseConsumableItemHandler>(),
    Kind<LevelUpHeroHandler>(),
    Kind<UpgradeHeroHandler>(),
    Kind<UseHospitalHandler>(),
    Kind<FactionTakeRewardHandler>(),
    Kind<DestroyDestructibleObjectHandler>(),
    Kind<KillEnemyHandler>(),
    Kind<RunAwayHandler>(),
    Kind<SetCurrentRoomHandler>(),
    Kind<AddBuildingHandler>(),
    Kind<InstallBuildingHandler>(),
    Kind<SetBuildingPositionHandler>(),
    Kind<UninstallBuildingHandler>(),
    Kind<UpgradeBuildingHandler>(),
};

} // namespace

// Scans the table from the top and lets the first row with an equal id build the handler. If two
// rows shared an id, the second would not be reached.
Ref<HandlerBase> HandlerFactory::Create(RawNode message) {
    // This copy stays valid when the message is moved into the handler, and it also supplies the
    // error text.
    const std::string id = message.GetString("id");
    for (const Entry& entry : Table)
        if (entry.Id == id) return entry.Make(std::move(message));
    throw InvalidOperationError("Unknown message: " + id);
}

// The views point at the id constants, which have static storage, so they stay valid after the
// vector is gone.
std::vector<std::string_view> HandlerFactory::Ids() {
    std::vector<std::string_view> ids;
    for (const Entry& entry : Table) ids.push_back(entry.Id);
    return ids;
}

} // namespace Saltwake::Game
