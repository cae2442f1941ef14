#pragma once

#include "Engine/UI/UIElement.h"

namespace Saltwake::Engine {

/// Places the children of its object, and so overrules their anchors, positions and sizes. Widths
/// are settled first: `Measure` and `Arrange` run for the horizontal axis, then for the vertical.
class LayoutGroup : public UIElement {
public:
    const Insets& Padding() const { return _padding; }
    void SetAlignment(Alignment alignment) { Change(_alignment, alignment); }

    /// What the members need, padding included.
    LayoutSize Measure(LayoutAxis axis) override = 0;
    /// Calls `Place` for each member.
    virtual void Arrange(LayoutAxis axis) = 0;

    /// Declares "Padding" and "Align".
    void Describe(Fields& fields) override;
    void OnAttach() override;
    void OnElementFieldChanged(const void*) override { Invalidate(); }
    void OnElementEnabled() override { Invalidate(); }
    void OnElementDisabled() override { Invalidate(); }

protected:
    explicit LayoutGroup(Alignment alignment = {0, 0}) : _alignment(alignment) {}

    /// The active children that do not ignore layout, in their order.
    std::vector<UIRect*> Members() const;
    /// The length inside the padding.
    float Room(LayoutAxis axis) const;
    /// Where something of that length starts, from the left or the top, by padding and alignment.
    float StartOffset(LayoutAxis axis, float length) const;
    /// `offset` counts from the left or the top edge.
    static void Place(UIRect& member, LayoutAxis axis, float offset, float length);

    void Invalidate() { GetRect().InvalidateContent(); }
    template <class T>
    void Change(T& setting, const T& value) {
        if (std::exchange(setting, value) != value) Invalidate();
    }

private:
    Insets _padding;
    Alignment _alignment;
};

} // namespace Saltwake::Engine
