#pragma once

#include "Model/Game.Models/MapPoints/MapPoint.h"

namespace Saltwake::Models {

struct WarpMapPointDescription final : MapPointDescription {
    WarpMapPointDescription(const RawNode& node, IContext& context) : MapPointDescription(node, context) {}
};

/// A gate in the sea. Once activated it stays so, and `Traveling::Warp` carries the ship between such gates.
/// The party never enters one.
class WarpMapPoint final : public MapPoint {
public:
    WarpMapPoint(const RawNode& initNode, MapPointCategories& categories,
                 WarpMapPointDescription& description, IContext& context);

    bool IsActivated() const { return _isActivated; }

    bool IsVisible() const override { return Description().IsVisible(); }
    bool IsMapObject() const override { return true; }
    void Enter() override;
    void Exit() override;
    /// The ship must be on the gate's cell.
    void Activate() override;
    Json Serialize() override;

private:
    bool _isActivated = InitNode().GetBool("a");
};

} // namespace Saltwake::Models
