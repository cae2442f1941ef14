#pragma once

#include "Model/BLFrameworkV3/Core.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class Trigger;

/// The triggers that are activated, at every depth, in the order of their activation. Loading it builds them,
/// which is what makes their tasks count again after a restart.
class ActiveTriggers final : public ModelBase {
public:
    ActiveTriggers(const RawNode& initNode, IContext& context);

    const std::vector<Link<Trigger>>& Triggers() const { return _triggers; }

    Json Serialize() override;

private:
    void OnInitialize() override;
    void OnActivate(const CoreParams& params);
    void OnDeactivate(const CoreParams& params);

    std::vector<Link<Trigger>> _triggers;
};

} // namespace Saltwake::Models
