/*
 * A map point for keys without a place: it stays off the chart, and entering or leaving it throws.
 */
#pragma once

#include "Model/Game.Models/MapPoints/MapPoint.h"

namespace Saltwake::Models {

struct UndefinedMapPointDescription final : MapPointDescription {
    // Written out because the base constructor is protected, and inheriting it with a
    // using-declaration would keep it so.
    UndefinedMapPointDescription(const RawNode& node, IContext& context)
        : MapPointDescription(node, context) {}
};

/// Holds a key that names no place. It cannot be entered.
class UndefinedMapPoint final : public MapPoint {
public:
    using MapPoint::MapPoint;

    bool IsVisible() const override { return false; }
    bool IsMapObject() const override { return false; }
    void Enter() override { throw NotImplementedError("An undefined map point cannot be entered"); }
    void Exit() override { throw NotImplementedError("An undefined map point cannot be left"); }
};

} // namespace Saltwake::Models
