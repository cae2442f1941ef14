#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/Items/ItemCategories.h"

namespace Saltwake::Models {

struct EffectDescription;

struct EquipItemGradeDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    /// Among which effects the grade's affix is drawn.
    Ref<IPathChoice> Choice;
    /// Of the upgrade to this grade.
    Ref<IPrice> Price;
};

struct EquipItemGradeDataSource final : DataSourceOf<EquipItemGradeDescription> {
    using DataSourceOf::DataSourceOf;
};

/// One grade of one piece of equipment. It holds the affix that was drawn, once and for good, when the item
/// reached that grade.
class EquipItemGrade final
    : public ReferentialModelBase<EquipItemGradeCategories, EquipItemGradeDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    // Null and empty until the affix is drawn.
    EffectDescription* GetEffectDescription() const { return _effectDescription; }
    const std::string& EffectPath() const { return _effectPath; }

    void Generate();

    Json Serialize() override;

private:
    void OnInitialize() override;

    EffectDescription* _effectDescription = nullptr;
    std::string _effectPath = InitNode().GetString("e");
};

class EquipItemGradeCollection final
    : public ReferentialCollectionOf<EquipItemGrade, EquipItemGradeCategories, EquipItemGradeDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;

    /// Nothing for an item without grades.
    Json Serialize() override;
};

} // namespace Saltwake::Models
