#pragma once

#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class UseItem;

struct ConsumableSlotDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    /// While it fails, nothing can be put into the slot.
    Ref<IRequirement> Requirement;
};

struct ConsumableSlotDataSource final : DataSourceOf<ConsumableSlotDescription> {
    using DataSourceOf::DataSourceOf;
};

struct ConsumableSlotCategories {
    EventCategory EquipItem;
    EventCategory UnEquipItem;
};

/// A party's quick-use place. It only points at an item of the inventory, and goes on naming it when it has
/// been used up.
class ConsumableSlot final
    : public ReferentialModelBase<ConsumableSlotCategories, ConsumableSlotDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    /// Null when the slot names none.
    UseItem* GetItem() const { return _item; }
    /// Also when its item is used up.
    bool IsEmpty() const;
    bool IsAvailable() const;

    /// Does nothing while the slot is unavailable.
    void EquipItem(UseItem& item);
    void UnEquipItem();

    Json Serialize() override;

private:
    void OnInitialize() override;

    Link<UseItem> _item;
};

class ConsumableSlotCollection final
    : public ReferentialCollectionOf<ConsumableSlot, ConsumableSlotCategories, ConsumableSlotDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;
};

} // namespace Saltwake::Models
