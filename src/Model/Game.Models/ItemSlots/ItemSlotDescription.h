#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Core/LazyCollections.h"
#include "Model/Game.Models/Items/ItemTypes.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

/// One step of a slot that grows, such as a hero's passive skill.
struct ItemSlotGradeDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    Ref<IRequirement> Requirement;
    Ref<IPrice> Price;
    /// The path of the item that the grade comes with; may be empty.
    const std::string Default = Node().GetString("default");
};

struct ItemSlotDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    bool HasGrades() const { return Node().HasKey("grades"); }

    const LazyDictionary<ItemSlotGradeDescription> Grades{Node().GetNode("grades"), GetContext()};
    const Models::ItemSlotType ItemSlotType = ParseEnum<Models::ItemSlotType>(Node().GetString("slotType"));
    /// Empty when the slot takes an item of any tag.
    const std::vector<std::string> ItemTags = Node().GetStringArray("tags");
    /// The path of the item that a slot without grades opens with; may be empty.
    const std::string Default = Node().GetString("default");
    const int Priority = Node().GetInt("priority");
    /// The slot is locked until this is met.
    Ref<IRequirement> Requirement;
};

struct ItemSlotDataSource final : DataSourceOf<ItemSlotDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
