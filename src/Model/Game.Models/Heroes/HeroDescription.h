#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/Game.Models/Characters/ICharacterDescription.h"

#include <unordered_set>

namespace Saltwake::Models {

/// One grade of a hero, keyed by its number: how far it lets the hero level up, and what reaching it takes.
struct GradesDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    const int LevelCap = Node().GetInt("levelCap");
    Ref<IRequirement> Requirement;
    Ref<IPrice> Price;
};

struct GradesDataSource final : DataSourceOf<GradesDescription> {
    using DataSourceOf::DataSourceOf;
};

/// An entry of "heroes". Only the world's hero controller reads the values for moving.
struct HeroDescription final : ICharacterDescription {
    HeroDescription(const RawNode& node, IContext& context);

    void Initialize() override;

    const int BaseHealth = Node().GetInt("health", 100);
    Ref<GradesDataSource> Grades;

    const float TurnTime = Node().GetFloat("turnTime", 0.5f);
    const float SlidingTime = Node().GetFloat("slidingTime", 0.5f);
    const float SlidingSpeed = Node().GetFloat("slidingSpeed", 10);
    const float ChaseJumpTime = Node().GetFloat("chaseJumpTime", 0.4f);
    const float ChaseJumpSpeed = Node().GetFloat("chaseJumpSpeed", 20);
    const float LadderSpeed = Node().GetFloat("ladderSpeed", 4);
    const float LongJumpSpeed = Node().GetFloat("longJumpSpeed", 10);
    const float DoubleJumpSpeed = Node().GetFloat("doubleJumpSpeed", 7);
    const float SoaringSpeed = Node().GetFloat("soaringSpeed", -5);
    const float ShortJumpFactor = Node().GetFloat("shortJumpFactor", 0.6f);
    const float SmallJumpSpeed = Node().GetFloat("smallJumpSpeed", 2);
    const float SwimmingSpeed = Node().GetFloat("swimmingSpeed", 4);
    const float PlatformSmallJumpDistance = Node().GetFloat("platformSmallJumpDistance", 2.7f);
    const int DoubleJumpCount = Node().GetInt("doubleJumpCount", 1);
    const int ChaseJumpCount = Node().GetInt("chaseJumpCount", 1);
    const float FallDistance = Node().GetFloat("fallDistance", 2);

    /// The `Strings::StableHash` of each name in "states".
    const std::unordered_set<int> AvailableStates;
};

struct HeroDataSource final : DataSourceOf<HeroDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
