/*
 * Builds the whole model of one player from a save node and the game data, then makes it ready for
 * play. The constructor registers data sources, collections and single models, with BlEntityId
 * keys that pick their parts of the save and the data. Initialize looks children up, keeps
 * pointers to those needed again, and runs a first update. Later, the Update methods pass time on
 * to the current place, the ship's buildings and the party. UpdateNpcs and UpdateHeroes rely on
 * the kept pointers, so Initialize must come first. Serialize writes the timestamp together with
 * the children.
 */
#include "Model/Game.Models/Player.h"

#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/Game.Models/Common/ChoiceDescription.h"
#include "Model/Game.Models/Crafting/Workbench.h"
#include "Model/Game.Models/Destructibles/DestructibleObject.h"
#include "Model/Game.Models/Drops/DesintegrationDescription.h"
#include "Model/Game.Models/Drops/DropGroupDescription.h"
#include "Model/Game.Models/Effects/EffectCalculator.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Effects/EffectDescription.h"
#include "Model/Game.Models/Encounters/ActiveEncounters.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Heroes/HeroDescription.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/EnchantDescriptions.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/Jobs/JobDescription.h"
#include "Model/Game.Models/Levels/LevelGraphDescription.h"
#include "Model/Game.Models/Levels/RoomDescription.h"
#include "Model/Game.Models/Levels/RoomGroupDescription.h"
#include "Model/Game.Models/Levels/SpawnPointDescription.h"
#include "Model/Game.Models/Locations/CurrentLocation.h"
#include "Model/Game.Models/Locations/Location.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Markets/Market.h"
#include "Model/Game.Models/Markets/MarketDescription.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Projectiles/EmitterDescription.h"
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"
#include "Model/Game.Models/Projectiles/SurfaceDescription.h"
#include "Model/Game.Models/QuestBoards/QuestBoard.h"
#include "Model/Game.Models/Resources/RenewableResource.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Model/Game.Models/Ship/ShipUpgradeDescription.h"
#include "Model/Game.Models/ShipBuildings/ProductionSlot.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/ShipBuildings/ShipBuildingDescription.h"
#include "Model/Game.Models/Shops/IAShop.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Model/Game.Models/Story/GameStages.h"
#include "Model/Game.Models/Story/TutorialUIDescription.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Traveling/TravelingDescription.h"
#include "Model/Game.Models/Triggers/ActiveTriggers.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Model/Game.Models/WorldDungeons/WorldDungeon.h"

namespace Saltwake::Models {

namespace {

/// Adds a model that has no game data.
template <class TModel, class TCategories>
void AddModel(Player& player, std::string_view key) {
    // The model gets its part of the save by key and a set of event categories made for it; the
    // player itself serves as the context.
    player.AddChild(New<TModel>(player.InitNode().GetNode(key), player.NewCategories<TCategories>(), player));
}

/// Adds a model that keeps its own description.
template <class TModel, class TCategories, class TDescription>
void AddModel(Player& player, std::string_view key, const Ref<TDescription>& description) {
    // The description goes between the categories and the context, so only models with that
    // constructor order fit. Others are added by hand below.
    player.AddChild(New<TModel>(player.InitNode().GetNode(key), player.NewCategories<TCategories>(),
                                *description, player));
}

/// A description that is not among the data sources.
template <class TDescription>
Ref<TDescription> Describe(Player& player, std::string_view key) {
    // Reads from the game data, not the save, and runs Initialize at once, so that callers get a
    // description whose nested parts are already set up.
    const auto description = New<TDescription>(player.Repositories().GetNode(key), player);
    description->Initialize();
    return description;
}

} // namespace

// The children are saved in this order, and the inventory needs the items before it.
Player::Player(const RawNode& initNode, const RawNode& repositories, const ContextSession& contextSession)
    : ContextBase(initNode, repositories, contextSession), _lastTimestamp(initNode.GetLong("lts")) {
    // AddDataSource registers game data alone; AddCollection below pairs such data with the
    // collection of models built on it.
    AddDataSource<ChoiceDataSource>(BlEntityId::Choices);
    AddDataSource<SurfaceDataSource>(BlEntityId::Surfaces);
    AddDataSource<EmitterDataSource>(BlEntityId::Emitters);
    AddDataSource<ProjectileDataSource>(BlEntityId::Projectiles);
    AddDataSource<RoomDataSource>(BlEntityId::Rooms);
    AddDataSource<RoomGroupDataSource>(BlEntityId::RoomGroups);
    AddDataSource<LevelGraphDataSource>(BlEntityId::LevelGraphs);
    AddDataSource<LevelGraphGroupDataSource>(BlEntityId::LevelGraphGroups);
    AddDataSource<MapTileDataSource>(BlEntityId::MapTiles);
    // Two sets of spawn points use one class; the key alone tells them apart.
    AddDataSource<SpawnPointDataSource>(BlEntityId::SpawnPoints);
    AddDataSource<SpawnPointDataSource>(BlEntityId::DestructibleSpawnPoints);
    AddDataSource<DropGroupDataSource>(BlEntityId::DropGroups);
    AddDataSource<EffectCalculatorDataSource>(BlEntityId::Calc);
    AddDataSource<GradesDataSource>(BlEntityId::Grades);
    AddDataSource<DesintegrationDataSource>(BlEntityId::Desintegrations);
    AddDataSource<GameStagesDescription>(BlEntityId::GameStages);
    AddDataSource<TutorialUIDataSource>(BlEntityId::TutorialUI);
    AddCollection<RandomCollection, RandomDataSource>(BlEntityId::Random);
    AddCollection<EffectCollection, EffectDataSource>(BlEntityId::Effects);
    AddCollection<FactionCollection, FactionDataSource>(BlEntityId::Factions);
    AddDataSource<EnchantTagDataSource>(BlEntityId::EnchantPrices);
    AddDataSource<EnchantProbabilityDescription>(BlEntityId::EnchantProbabilities);
    AddCollection<ItemCollection, ItemDataSource>(BlEntityId::Items);
    // A second, separate item collection with the same types as the one above, so a lookup must
    // use the right key.
    AddCollection<ItemCollection, ItemDataSource>(BlEntityId::Drop);
    AddCollection<HeroCollection, HeroDataSource>(BlEntityId::Heroes);
    AddCollection<EnemyCollection, EnemyDataSource>(BlEntityId::Enemies);
    AddCollection<SimpleResourceCollection, SimpleResourceDataSource>(BlEntityId::SimpleResources);
    AddCollection<RenewableResourceCollection, RenewableResourceDataSource>(BlEntityId::RenewableResources);
    AddCollection<TriggerCollection, TriggerDataSource>(BlEntityId::Triggers);
    // Added by hand, because ActiveTriggers takes no categories and does not fit AddModel.
    AddChild(New<ActiveTriggers>(initNode.GetNode(BlEntityId::ActiveTriggers), *this));
    AddCollection<QuestBoardCollection, QuestBoardDataSource>(BlEntityId::QuestBoards);
    AddCollection<DestructibleObjectCollection, DestructibleObjectDataSource>(BlEntityId::Destructibles);
    AddCollection<EncounterCollection, EncounterDataSource>(BlEntityId::Encounters);
    AddCollection<MapPointCollection, MapPointDataSource>(BlEntityId::MapPoints);
    AddCollection<ShipUpgradeCollection, ShipUpgradeDataSource>(BlEntityId::ShipUpgrades);
    AddCollection<ShipBuildingCollection, ShipBuildingDataSource>(BlEntityId::ShipBuilding);
    AddCollection<LocationCollection, LocationDataSource>(BlEntityId::Locations);
    AddCollection<WorkbenchCollection, WorkbenchDataSource>(BlEntityId::Workbenches);
    // HeroHospital wants its description before its categories, the reverse of AddModel, hence the
    // direct call.
    AddChild(New<HeroHospital>(initNode.GetNode(BlEntityId::Hospital),
                               *Describe<HeroHospitalDescription>(*this, BlEntityId::Hospital),
                               NewCategories<HeroHospitalCategories>(), *this));
    AddCollection<WorldDungeonCollection, WorldDungeonDataSource>(BlEntityId::WorldDungeons);
    AddCollection<HeroPartyCollection, HeroPartyDataSource>(BlEntityId::HeroParties);
    AddCollection<MarketCollection, MarketDataSource>(BlEntityId::Markets);
    AddCollection<JobCollection, JobDataSource>(BlEntityId::Jobs);
    AddDataSource<CurrentIAShop>(BlEntityId::CurrentIAShop);
    AddCollection<IAShopCollection, IAShopDataSource>(BlEntityId::IAShops);
    AddCollection<ComicsCollection, ComicsDataSource>(BlEntityId::Comics);
    // The inventory's description is made from an empty node: nothing for it is read from the game
    // data.
    AddChild(New<Inventory>(initNode.GetNode(BlEntityId::Inventory), NewCategories<InventoryCategories>(),
                            New<InventoryDescription>(RawNode::EmptyNode(), *this), *this));
    // CurrentHeroParty looks up the parties, the effects and the heroes when it initializes; all
    // three are registered above.
    AddModel<CurrentHeroParty, CurrentHeroPartyCategories>(*this, BlEntityId::CurrentParty);
    AddModel<CurrentLocation, CurrentLocationCategories>(*this, BlEntityId::CurrentLocation);
    AddModel<CurrentEncounter, CurrentEncounterCategories>(*this, BlEntityId::CurrentEncounter);
    AddChild(New<ActiveEncounters>(initNode.GetNode(BlEntityId::ActiveEncounters), *this));
    AddModel<CurrentMapPoint, CurrentMapPointCategories>(*this, BlEntityId::CurrentMapPoint);
    AddModel<Traveling, TravelingCategories>(*this, BlEntityId::Traveling,
                                             Describe<TravelingDescription>(*this, BlEntityId::Traveling));
    // PlayerSettings is also handed its own key, so AddModel does not fit here either.
    AddChild(New<PlayerSettings>(std::string(BlEntityId::Settings), initNode.GetNode(BlEntityId::Settings),
                                 NewCategories<SettingsCategories>(),
                                 *Describe<SettingsDescription>(*this, BlEntityId::Settings), *this));
    AddModel<ActiveJobs, ActiveJobsCategories>(
        *this, BlEntityId::ActiveJobs, Describe<ActiveJobsDescription>(*this, BlEntityId::ActiveJobs));
}

void Player::Initialize() {
    // Kept for UpdateNpcs and GetCurrentMapPoint, which dereference it without a check.
    _currentMapPoint = &GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint);
    _party = &GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
    auto& heroes = GetChild<HeroCollection>(BlEntityId::Heroes);
    auto& inventory = GetChild<Inventory>(BlEntityId::Inventory);
    // Heroes outside the current party are covered too, since the loop runs over the whole
    // collection.
    for (Hero& hero : heroes.GetSortedCollection()) inventory.AddDefaultItemsInInventory(hero);

    // The result is dropped here and in the similar calls below: the lookup is made for its own
    // effect, not for a pointer.
    GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding);
    _currentEncounter = &GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter);
    _currentLocation = &GetChild<CurrentLocation>(BlEntityId::CurrentLocation);
    _traveling = &GetChild<Traveling>(BlEntityId::Traveling);
    GetChild<ActiveTriggers>(BlEntityId::ActiveTriggers);
    GetChild<ActiveJobs>(BlEntityId::ActiveJobs);
    GetChild<ActiveEncounters>(BlEntityId::ActiveEncounters);
    GetChild<MarketCollection>(BlEntityId::Markets);

    // One reading of the clock serves the three updates, so that they agree on the moment. They
    // come after the lookups because they use the pointers set there.
    const int64_t now = UtcNow();
    UpdateNpcs(now);
    UpdateShipBuildings(now);
    UpdateHeroes(now);

    GetChild<QuestBoardCollection>(BlEntityId::QuestBoards);
    // ToVector walks the whole sequence and its result is dropped; the point is the walk itself,
    // which visits the offers of each shop once at the start.
    for (IAShop& shop : GetChild<IAShopCollection>(BlEntityId::IAShops).GetSortedCollection())
        shop.Offers().GetSortedCollection().ToVector();
    GetChild<WorldDungeonCollection>(BlEntityId::WorldDungeons).BuildAllSlots();
}

void Player::UpdateNpcs(int64_t unixTime) {
    // Time passes only for the place where the player is: the type of the current map point
    // decides whether the location or the encounter is ticked. With another type, neither is.
    const MapPointType type = Deref(_currentMapPoint->Current()).Description().Type;
    // Unlike the encounter below, the location is taken to be there.
    if (type == MapPointType::Location) Deref(_currentLocation->Current()).Tick(unixTime);
    // An encounter point has no encounter after an error in generating one.
    Encounter* encounter = _currentEncounter->Current();
    if (type == MapPointType::Encounter && encounter) encounter->Tick(unixTime);
}

// The slots of the buildings run wherever the player is, with no look at the map point.
void Player::UpdateShipBuildings(int64_t unixTime) {
    for (ShipBuilding& building :
         GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding).GetSortedCollection()) {
        for (auto& slot : building.Slots().GetSortedCollection()) slot.Tick(unixTime);
    }
}

void Player::UpdateHeroes(int64_t unixTime) {
    // Reaches the current party alone. The call from Initialize is the first tick after a load:
    // the party's last tick time is still 0 then, so the computed gain is far above 140 and
    // stamina ends up full.
    _party->Tick(unixTime);
}

void Player::DoClientShipLogic(bool shipPaused) {
    // A paused ship makes no progress in traveling here; the Update methods do not look at this
    // flag.
    if (!shipPaused) _traveling->DoOfflineTraveling();
}

Json Player::Serialize() {
    // The constructor reads `lts` back as the timestamp; SerializeChildren adds what the children
    // save.
    return SerializeChildren(SerializeUtil::SetArgs({{"lts", _lastTimestamp}}));
}

// The context must be a Player that has been through Initialize, since the pointer is set there.
CurrentMapPoint& Player::GetCurrentMapPoint(IContext& context) {
    return *CastTo<Player>(context)._currentMapPoint;
}

} // namespace Saltwake::Models
