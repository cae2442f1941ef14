#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class Encounter;

/// The encounters that the party can come back to. Those whose time is up are destroyed whenever the party
/// moves to another map point.
class ActiveEncounters final : public ModelBase {
public:
    ActiveEncounters(const RawNode& initNode, IContext& context);

    /// Oldest first.
    const std::vector<Link<Encounter>>& Encounters() const { return _encounters; }
    bool Exists(const Encounter& encounter) const;

    Json Serialize() override;

private:
    void OnInitialize() override;
    void Add(Encounter& encounter);

    void OnPreEnter();
    void OnEnter(const CoreParams& params);
    void OnEncounterDestroy(IModel& encounter);

    std::vector<Link<Encounter>> _encounters;
};

} // namespace Saltwake::Models
