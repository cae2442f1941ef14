#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Core/LazyCollections.h"
#include "Model/Game.Models/Library.h"

#include <limits>

namespace Saltwake::Models {

enum class SurfaceImpactType { Player, Enemy, Both };
SALTWAKE_ENUM_NAMES(SurfaceImpactType, Player, Enemy, Both)

/// The effects that a surface applies while a requirement holds.
struct SurfaceVariant final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    const std::vector<std::string> Effects = Node().GetStringArray("effects");
    Ref<IRequirement> Requirement;
};

/// An entry of "surfaces": a patch of ground that applies effects to whoever stands in it.
struct SurfaceDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    const LazyArray<SurfaceVariant> Variants{Node().GetNode("variants"), GetContext()};
    const int DurationMs = Node().GetInt("duration", std::numeric_limits<int>::max());
    /// The pause before the same character is affected again.
    const int UpdateTimeMs = Node().GetInt("updateTime", 1000);
    /// Exactly one of the names, or the number of one; anything else is `Both`.
    const SurfaceImpactType ImpactType = ReadImpactType(Node());
    /// It ends after its first application.
    const bool DestroyOnDone = Node().GetBool("destroyOnDone");
    /// The full width that it spreads to, and the seconds that this takes.
    const float MaxLength = Node().GetFloat("maxLength", 1);
    const float SpreadTime = Node().GetFloat("spreadTime");
    /// It stays where it was made instead of spreading along the ground.
    const bool Fixed = Node().GetBool("fixed");

private:
    static SurfaceImpactType ReadImpactType(const RawNode& node);
};

struct SurfaceDataSource final : DataSourceOf<SurfaceDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
