/*
 * Gives the text keys of the entities names that the compiler can check, so a caller writes
 * `BlEntityId::Heroes` where it would otherwise repeat the text. The associations pass these to
 * `GetChild` on the context, and characters also use one on the data sources. The text is what has
 * to agree with the data: renaming a constant touches only code, while changing its text changes
 * what is looked up.
 */
#pragma once

#include <string_view>

/// The entity keys. Each names at once a collection of the game data, a member of the player document and the
/// child or data source of the `Player` that is built from them.
namespace Saltwake::Models::BlEntityId {

constexpr std::string_view Choices = "choices";
constexpr std::string_view Surfaces = "surfaces";
constexpr std::string_view Emitters = "emitters";
constexpr std::string_view Projectiles = "projectiles";
constexpr std::string_view Rooms = "rooms";
constexpr std::string_view RoomGroups = "room-groups";
constexpr std::string_view LevelGraphs = "level-graphs";
constexpr std::string_view LevelGraphGroups = "level-graph-groups";
constexpr std::string_view MapTiles = "map-tiles";
constexpr std::string_view SpawnPoints = "spawn-points";
constexpr std::string_view DestructibleSpawnPoints = "destructible-spawn-points";
constexpr std::string_view DropGroups = "drop-groups";
// Characters take the data source for their effect calculators by this key.
constexpr std::string_view Calc = "calc";
constexpr std::string_view Grades = "grades";
constexpr std::string_view Desintegrations = "desintegrations";
constexpr std::string_view GameStages = "game-stages";
constexpr std::string_view TutorialUI = "tutorial-ui";
constexpr std::string_view Random = "random";
constexpr std::string_view Effects = "effects";
// Inside this namespace the name hides the enum `Factions` of the enclosing one, so the enum has
// to be qualified there.
constexpr std::string_view Factions = "factions";
constexpr std::string_view EnchantPrices = "enchant-prices";
constexpr std::string_view EnchantProbabilities = "enchant-probabilities";
constexpr std::string_view Items = "items";
// The key of the `ItemCollection` that raises `PickedUp`, distinct from `Items` above.
constexpr std::string_view Drop = "drop";
constexpr std::string_view Heroes = "heroes";
constexpr std::string_view Enemies = "enemies";
constexpr std::string_view SimpleResources = "simple-resources";
constexpr std::string_view RenewableResources = "renewable-resources";
constexpr std::string_view Triggers = "triggers";
constexpr std::string_view ActiveTriggers = "active-triggers";
constexpr std::string_view QuestBoards = "quest-boards";
constexpr std::string_view Destructibles = "destructibles";
constexpr std::string_view Encounters = "encounters";
// Stands for a separate model that raises `Finished`, not for an element of `Encounters`.
constexpr std::string_view CurrentEncounter = "current-encounter";
constexpr std::string_view ActiveEncounters = "active-encounters";
constexpr std::string_view MapPoints = "map-points";
// The model behind this key stays the same while the point it gives through `Current()` changes,
// so a watcher can hold on to it.
constexpr std::string_view CurrentMapPoint = "current-map-point";
constexpr std::string_view ShipUpgrades = "ship-upgrades";
// The constant is singular and its text plural; it leads to the whole `ShipBuildingCollection`,
// not to one building.
constexpr std::string_view ShipBuilding = "ship-buildings";
constexpr std::string_view Locations = "locations";
constexpr std::string_view CurrentLocation = "current-location";
constexpr std::string_view Workbenches = "workbenches";
constexpr std::string_view Hospital = "hospital";
constexpr std::string_view WorldDungeons = "world-dungeons";
constexpr std::string_view HeroParties = "hero-parties";
constexpr std::string_view CurrentParty = "current-party";
constexpr std::string_view Markets = "markets";
constexpr std::string_view Jobs = "jobs";
constexpr std::string_view ActiveJobs = "active-jobs";
// Name and text put the words in a different order here, so a search for one will not find the
// other.
constexpr std::string_view CurrentIAShop = "game-shops-current";
constexpr std::string_view IAShops = "game-shops";
constexpr std::string_view Comics = "comics";
constexpr std::string_view Inventory = "inventory";
constexpr std::string_view Traveling = "traveling";
constexpr std::string_view Settings = "settings";
constexpr std::string_view Funcs = "funcs";

// These name no child of the root, but something inside or beside one.
constexpr std::string_view Categories = "categories";
// In camel case, unlike the hyphenated keys of several words above, so the text cannot be worked
// out from the usual pattern.
constexpr std::string_view SubCategories = "subCategories";
constexpr std::string_view Offers = "offers";
constexpr std::string_view Map0 = "map0";
constexpr std::string_view Difficulty = "difficulty";
// This and the next two have the same text and compare equal. Only the place where they are looked
// up tells them apart, so they cannot serve as separate keys within one node or map.
constexpr std::string_view Slots = "slots";
constexpr std::string_view DungeonSlots = "slots";
constexpr std::string_view ConsumablesSlots = "slots";

} // namespace Saltwake::Models::BlEntityId
