#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace Saltwake::Engine {

/// Sets its members one after another. Stretched members share the spare room; where room is
/// short, those that follow their content give way.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }

    LayoutSize Measure(LayoutAxis axis) override;
    void Arrange(LayoutAxis axis) override;
    void Describe(Fields& fields) override;

protected:
    LineLayout(LayoutAxis direction, Alignment alignment) : LayoutGroup(alignment), _direction(direction) {}

private:
    float Gaps(size_t memberCount) const;
    void ArrangeAlong(const std::vector<UIRect*>& members);
    void ArrangeAcross(const std::vector<UIRect*>& members, LayoutAxis axis);

    LayoutAxis _direction;
    float _spacing = 0;
};

/// From left to right, centred in height.
class Row final : public LineLayout {
public:
    Row() : LineLayout(LayoutAxis::Horizontal, {0, 0.5f}) {}
};

/// From the top down, centred in width.
class Column final : public LineLayout {
public:
    Column() : LineLayout(LayoutAxis::Vertical, {0.5f, 0}) {}
};

} // namespace Saltwake::Engine
