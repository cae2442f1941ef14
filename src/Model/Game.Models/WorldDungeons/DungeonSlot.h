#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class EncounterMapPoint;

struct DungeonSlotDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    Ref<IRequirement> Requirement;
    /// Picks the slot's encounter map point.
    Ref<IPathChoice> Choice;
    /// While this passes, as an absent one does, the slot plays `QuestMapPoint` instead.
    Ref<IRequirement> QuestRequirement;
    const std::string QuestMapPoint = Node().GetString("questMapPoint");
};

struct DungeonSlotCategories {};

/// One door of a WorldDungeon. Its first entry picks an encounter map point, which it keeps until `Clear`.
class DungeonSlot final : public ReferentialModelBase<DungeonSlotCategories, DungeonSlotDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    EncounterMapPoint* GetEncounterMapPoint() const { return _encounterMapPoint; }
    using ReferentialModelBase::IsCreated;
    /// Whether a point has been picked.
    bool IsCreated() const { return _encounterMapPoint != nullptr; }
    /// Whether its encounter was ever fought to the end, won or lost. Outlasts `Clear`.
    bool IsCompleted() const { return _isCompleted; }

    void Enter();
    /// Forgets the point and destroys its encounter.
    void Clear();
    Json Serialize() override;

private:
    void OnInitialize() override;
    void OnEncounterFinish();

    std::optional<std::string> _mapPointPath = InitNode().GetOptionalString("mp");
    Link<EncounterMapPoint> _encounterMapPoint;
    bool _isCompleted = InitNode().GetBool("com");
};

struct DungeonSlotDataSource final : DataSourceOf<DungeonSlotDescription> {
    using DataSourceOf::DataSourceOf;
};

class DungeonSlotCollection final
    : public ReferentialCollectionOf<DungeonSlot, DungeonSlotCategories, DungeonSlotDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;
};

/// Met once the slot at "slotPath" is completed.
class DungeonSlotRequirement final : public Requirement {
public:
    static constexpr std::string_view StaticType = "dungeonSlot";
    using Requirement::Requirement;

    bool Check() override;

private:
    std::string _slotPath = Node().GetString("slotPath");
};

} // namespace Saltwake::Models
