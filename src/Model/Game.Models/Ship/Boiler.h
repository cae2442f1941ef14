#pragma once

#include "Model/Game.Models/Ship/ShipUpgrade.h"

namespace Saltwake::Models {

struct RecipeDataSource;
struct RecipeDescription;

struct BoilerDescription final : ShipUpgradeDescription {
    using ShipUpgradeDescription::ShipUpgradeDescription;

    void Initialize() override;

    /// The fuels. A recipe's price is what one burn takes, and its time what it gives.
    Ref<RecipeDataSource> Recipes;
};

/// The fuel in milliseconds, before and after.
struct BoilerHandlerArgs {
    float OldTime = 0;
    float NewTime = 0;
};

struct BoilerCategories {
    EventCategoryOf<BoilerHandlerArgs> Consumed;
    EventCategory Empty;
};

/// The ship part with a store of fuel. Sailing burns it, and while there is any the wheel adds its speed.
class Boiler final : public ReferentialModelBase<ShipUpgradeCategories, BoilerDescription, ShipUpgrade> {
public:
    static constexpr std::string_view KeyName = "boiler";

    using ReferentialModelBase::ReferentialModelBase;

    BoilerCategories& GetBoilerCategories() const {
        return Categories().CategoryVariants.Get<BoilerCategories>();
    }

    /// The fuel left.
    int TimeMs() const { return _timeMs; }
    /// Checks nothing and raises no event.
    void SetTime(int timeMs) { _timeMs = timeMs; }

    /// Burns one of the boiler's own recipes `mult` times. Fuel beyond the capacity is lost.
    void Consume(RecipeDescription& recipe, int mult);
    /// Uses up `deltaTime` seconds of fuel, in whole milliseconds, as the server counts them.
    void Tick(float deltaTime);

    Json Serialize() override;

private:
    bool Owns(const RecipeDescription& recipe) const;

    int _timeMs = InitNode().GetInt("time");
};

} // namespace Saltwake::Models
