#pragma once

#include "Model/BLFrameworkV3/Core/DescriptionBase.h"
#include "Model/BLFrameworkV3/Core/ModelBase.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

struct HeroHospitalDescription final : DescriptionBase {
    HeroHospitalDescription(const RawNode& node, IContext& context);

    /// Milliseconds between two paid healings.
    const int Period = Node().GetInt("period");
    const Ref<IPrice> Price;
    const Ref<IRequirement> FreeRequirement;
};

struct HeroHospitalCategories {
    EventCategory Healed;
};

/// Heals all opened heroes at once: free while its requirement holds, otherwise for a price and once a
/// period.
class HeroHospital final : public ModelBase {
public:
    HeroHospital(const RawNode& initNode, HeroHospitalDescription& description,
                 HeroHospitalCategories& categories, IContext& context);

    HeroHospitalDescription& Description() const { return *_description; }
    HeroHospitalCategories& Categories() const { return _categories; }

    /// When healing was last paid for, in unix milliseconds.
    double Ts() const { return _ts; }
    void SetTs(double ts) { _ts = ts; }
    /// Milliseconds until a paid healing is possible again.
    int LastMs() const;

    /// A visit at which nobody needs healing costs nothing and starts no period.
    void Heal();
    /// Whether the last `Heal` healed anybody.
    bool LastHealingResult() const { return _lastHealingResult; }
    void SetLastHealingResult(bool healed) { _lastHealingResult = healed; }

    Json Serialize() override;

private:
    double Now() const;

    Ref<HeroHospitalDescription> _description;
    HeroHospitalCategories& _categories;
    double _ts = InitNode().GetDouble("ts");
    bool _lastHealingResult = false;
};

} // namespace Saltwake::Models
