#pragma once

#include "Shell/Game/Services/Communication/Commands/CommandBase.h"

namespace Saltwake::Models {
struct HeroHandlerArgs;
} // namespace Saltwake::Models

/// How heroes grow.

namespace Saltwake::Game {

/// A hero was given items of experience: [path, key, uses as text] for each.
class LevelUpHeroCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "levelUpHero";

    LevelUpHeroCommand(const std::string& heroPath, const JsonArray& items)
        : CommandBase(Id, {{"heroPath", heroPath}, {"items", items}}) {}

    static Ref<ICommand> Handler(const CoreParams& params, const HeroHandlerArgs& args);
};

/// A hero rose by a grade.
class UpgradeHeroCommand final : public CommandBase {
public:
    static constexpr std::string_view Id = "upgradeHero";

    explicit UpgradeHeroCommand(const std::string& heroPath) : CommandBase(Id, {{"heroPath", heroPath}}) {}

    static Ref<ICommand> Handler(const CoreParams& params);
};

} // namespace Saltwake::Game
