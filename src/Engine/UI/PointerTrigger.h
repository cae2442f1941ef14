#pragma once

#include "Base/Signal.h"
#include "Engine/UI/UIElement.h"

namespace Saltwake::Engine {

/// Hands the raw pointer events of its rectangle to code, whatever a button beside it makes of
/// them. It swallows drags and the wheel, unless "PassesDrags" leaves them to a scroll view.
class PointerTrigger final : public UIElement {
public:
    using Event = Signal<const PointerEvent&>;

    Event Down;
    Event Up;
    Event Clicked;
    Event DragBegan;
    Event Dragged;
    Event DragEnded;
    Event Scrolled;

    /// Raises `Clicked` with an empty event, whether or not the trigger is active.
    void Click() { Clicked({}); }

    bool BlocksPointer() const override { return true; }
    bool Takes(PointerEventKind kind) const override;
    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void OnDestroy() override;

private:
    /// In the order of `PointerEventKind`.
    std::array<Event*, 7> Events() {
        return {&Down, &Up, &Clicked, &DragBegan, &Dragged, &DragEnded, &Scrolled};
    }

    bool _passesDrags = false;
};

} // namespace Saltwake::Engine
