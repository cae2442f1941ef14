#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class DropItem;

struct DestructibleObjectDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    const int Health = Node().GetInt("health");
    /// The paths of its drop groups.
    const std::vector<std::string> DropPath = Node().GetStringArray("drop");
    /// While this fails, the object cannot be harmed.
    Ref<IRequirement> DamageRequirement;
    /// A spawn point that draws this entry stays bare.
    const bool IsEmpty = Node().GetBool("empty");
};

struct DestructibleObjectCategories {
    /// It was hit, and still stands.
    EventCategory Damaged;
    /// It broke. The model stays, with no health, until its level is cleared.
    EventCategory Destroyed;
};

/// A barrel, a chest or the like on a spawn point. The encounter or location that made it places its drops.
class DestructibleObject final
    : public ReferentialModelBase<DestructibleObjectCategories, DestructibleObjectDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    const std::string& SpawnPointKey() const { return _spawnPointKey; }
    void SetSpawnPointKey(std::string key) { _spawnPointKey = std::move(key); }
    /// 0 once it is broken.
    int Health() const { return _health; }

    void Damage(int amount);
    /// Awards its drop groups for the current difficulty, and gives the drops that they made.
    std::vector<Ref<DropItem>> CalcDrop();
    Json Serialize() override;

private:
    std::string _spawnPointKey = InitNode().GetString("sp");
    int _health = InitNode().GetInt("h", Description().Health);
};

struct DestructibleObjectDataSource final : DataSourceOf<DestructibleObjectDescription> {
    using DataSourceOf::DataSourceOf;
};

/// The objects of one description. Its model path is the same text as that description's path.
class DestructibleObjectInstanceCollection final
    : public InstanceCollectionOf<DestructibleObject, DestructibleObjectCategories,
                                  DestructibleObjectDescription> {
public:
    using InstanceCollectionOf::InstanceCollectionOf;
};

class DestructibleObjectCollection final
    : public ReferentialCollectionOf<DestructibleObjectInstanceCollection, DestructibleObjectCategories,
                                     DestructibleObjectDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;
};

} // namespace Saltwake::Models
