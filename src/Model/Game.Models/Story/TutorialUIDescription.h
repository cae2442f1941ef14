#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

/// An entry of "tutorial-ui". Its key names a flag that hides or highlights a part of the interface.
struct TutorialUIDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    /// The flag is set while this is met.
    Ref<IRequirement> Requirement;
};

struct TutorialUIDataSource final : DataSourceOf<TutorialUIDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
