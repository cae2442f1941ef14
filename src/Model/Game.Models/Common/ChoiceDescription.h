#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Essentials/PathChoice.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

/// A path choice with a name, which other entries share by its path.
struct ChoiceDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override { Choice = ChoiceFactory::Create(Node(), GetContext()); }

    Ref<IPathChoice> Choice;
};

struct ChoiceDataSource final : DataSourceOf<ChoiceDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
