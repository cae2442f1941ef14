#pragma once

#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Common/CompareRequirement.h"

namespace Saltwake::Models {

class Hero;

struct HeroRewardResult final : RewardResult {
    HeroRewardResult(std::string type, Models::Hero& hero);

    Link<Models::Hero> Hero;
};

/// Opens the hero at "path". That happens as soon as it is calculated, as it does on the server; awarding the
/// result adds nothing.
class HeroReward final : public Reward {
public:
    static constexpr std::string_view StaticType = "hero";
    using Reward::Reward;

    const std::string& Path() const { return _path; }

    Ref<IRewardResult> Calculate() override;

private:
    std::string _path = Node().GetString("path");
};

/// Compares something about the hero at "heroPath".
class HeroRequirement : public CompareRequirement {
public:
    using CompareRequirement::CompareRequirement;

    Hero& GetHero() const;

private:
    std::string _heroPath = Node().GetString("heroPath");
};

class GradeRequirement final : public HeroRequirement {
public:
    static constexpr std::string_view StaticType = "grade";
    using HeroRequirement::HeroRequirement;

    int Grade() const { return _grade; }

    bool Check() override;

private:
    int _grade = Node().GetInt("grade");
};

class LevelRequirement final : public HeroRequirement {
public:
    static constexpr std::string_view StaticType = "level";
    using HeroRequirement::HeroRequirement;

    int Level() const { return _level; }

    bool Check() override;

private:
    int _level = Node().GetInt("level");
};

} // namespace Saltwake::Models
