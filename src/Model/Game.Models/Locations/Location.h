#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Levels/SpawnTablesDescription.h"

namespace Saltwake::Models {

class DestructibleObject;
class DropItem;
class Enemy;
class MapPoint;
struct CharacterHandlerArgs;

/// The keys of a level's spawn points, by the group whose choice fills them.
using SpawnPointGroups = OrderedMap<std::string, std::vector<std::string>>;

struct LocationDescription final : SpawnTablesDescription {
    LocationDescription(const RawNode& node, IContext& context);

    void Initialize() override;

    Ref<IRequirement> Requirement;
    /// Picks the map point that the level leads into.
    Ref<IPathChoice> Choice;
    const SpawnPointGroups SpawnPointsMapping;
    const SpawnPointGroups DestructibleSpawnPointsMapping;
};

/// A new drop, and the one of the two that left it.
struct LocationHandlerArgs {
    Link<Models::Enemy> Enemy = {};
    Link<Models::DestructibleObject> DestructibleObject = {};
    Link<DropItem> Item = {};
    int DestructibleKey = 0;
};

struct LocationCategories {
    EventCategoryOf<LocationHandlerArgs> ItemDropped;
};

/// The open-air level of an island. Its first `Start` fills it, and it stays as the party leaves it until
/// `Clean`. Unlike in an encounter, a drop is the player's as soon as it is picked up.
class Location final : public ReferentialModelBase<LocationCategories, LocationDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    /// The drops that lie in the level.
    const std::vector<Link<DropItem>>& Items() const { return _items; }
    /// Dead ones included.
    const std::vector<Link<Enemy>>& Enemies() const { return _enemies; }
    /// Broken ones included.
    const std::vector<Link<DestructibleObject>>& DestructibleObjects() const { return _destructibleObjects; }
    /// The point that the level leads into, as a rule an encounter; may be null.
    MapPoint* InnerMapPoint() const { return _innerMapPoint; }
    bool IsLocationCreated() const { return _isLocationCreated; }

    /// The number of this filling of the level; 0 until it is started.
    int Hash() const { return _hash; }
    void SetHash(int hash) { _hash = hash; }

    /// Picks the inner map point, and moves it to that cell of the chart.
    void ChooseEncounterMapPoint(int x, int y);
    /// Fills the level unless that is done, and heals its living enemies.
    void Start();
    void Tick(int64_t unixTime);
    /// Places the drops of an object that has just broken.
    void DestroyDestructibleObject(DestructibleObject& object);
    /// Destroys all that the level holds, its inner encounter included.
    void Clean();

    Json Serialize() override;

private:
    void OnInitialize() override;
    void CreateDestructibleObjects();
    void CreateEnemies();
    void Add(DestructibleObject& object);
    void Add(Enemy& enemy);
    void Add(DropItem& item);

    void OnEnemyDie(const CoreParams& params, const CharacterHandlerArgs& args);
    void OnDestroyDestructibleObject(const CoreParams& params);
    void OnPickUp(const CoreParams& params);
    void PlaceDrop(const LocationHandlerArgs& drop, const std::string& spawnPointKey);

    std::vector<Link<DropItem>> _items;
    std::vector<Link<Enemy>> _enemies;
    std::vector<Link<DestructibleObject>> _destructibleObjects;
    std::optional<std::string> _innerMapPointPath = InitNode().GetOptionalString("mp");
    Link<MapPoint> _innerMapPoint;
    bool _isLocationCreated = InitNode().GetBool("c");
    int _hash = InitNode().GetInt("hash");
};

struct LocationDataSource final : DataSourceOf<LocationDescription> {
    using DataSourceOf::DataSourceOf;
};

class LocationCollection final
    : public ReferentialCollectionOf<Location, LocationCategories, LocationDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;
};

} // namespace Saltwake::Models
