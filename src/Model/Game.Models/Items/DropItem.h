#pragma once

#include "Model/Game.Models/Items/ItemBase.h"

namespace Saltwake::Models {

struct DropItemDescription final : ItemDescriptionBase {
    using ItemDescriptionBase::ItemDescriptionBase;

    void Initialize() override;

    /// What collecting the drop gives.
    Ref<IReward> Reward;
    /// Stands for "nothing dropped": its holder destroys it instead of placing it.
    const bool IsEmpty = Node().GetBool("empty");
    /// Is awarded when it is picked up, rather than kept as loot until the encounter is won.
    const bool UnpackImmediately = Node().GetBool("unpack");
};

/// Loot that lies in a level. The encounter or location that holds it places it, and ends it.
class DropItem final : public ReferentialModelBase<ItemCategories, DropItemDescription, ItemBase> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    // The room of an encounter that it lies in.
    int RoomX() const { return _roomX; }
    void SetRoomX(int x) { _roomX = x; }
    int RoomY() const { return _roomY; }
    void SetRoomY(int y) { _roomY = y; }

    /// The spawn point of a location that it lies at.
    const std::optional<std::string>& SpawnPointKey() const { return _spawnPointKey; }
    void SetSpawnPointKey(std::optional<std::string> key) { _spawnPointKey = std::move(key); }

    bool Picked() const { return _picked; }
    /// Does nothing the second time.
    void PickUp();
    /// Puts it back, as when the party runs away.
    void DropDown();

    /// Awards its reward and destroys it.
    void Unpack();
    void DestroyWithEvent();

    Json Serialize() override;

private:
    int _roomX = InitNode().GetInt("rX");
    int _roomY = InitNode().GetInt("rY");
    std::optional<std::string> _spawnPointKey = InitNode().GetString("sp");
    bool _picked = InitNode().GetBool("p");
};

} // namespace Saltwake::Models
